#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QTreeView>

#include <functional>
#include <optional>

namespace quillmark {

class Topic;
class TopicOutlineModel;

// One of the sidebar's two outlines. A click with Ctrl (the Command key) held does not
// select: it asks for the row to open in a new tab.
class SidebarOutlineView : public QTreeView {
    Q_OBJECT

public:
    explicit SidebarOutlineView(QWidget *parent = nullptr);

    // Where a drop lands: between the children of parent before row, or onto parent itself
    // for row -1 (an invalid parent is the top level).
    struct DropPlace {
        QModelIndex parent;
        int row = -1;
    };
    // Where a drop proposed at (row, parent) really lands; none when it is refused. Once
    // set, the outline draws its drop indicator at that place rather than at the proposed one.
    using DropPlaceResolver = std::function<std::optional<DropPlace>(int row, const QModelIndex &parent)>;
    void setDropPlaceResolver(DropPlaceResolver resolver);
    // The drop indicator of the drag in progress, in viewport coordinates: a line of height
    // 0 between rows or a row's rectangle; none while nothing can be dropped.
    std::optional<QRect> dropIndicator() const { return m_dropIndicator; }
    QRect dropIndicatorRect(const DropPlace &place) const;
    // The place proposed for a drop at a point of the viewport, before any redirection.
    DropPlace proposedDropPlace(const QPoint &position) const;

    // Which rows are open and which is selected, by the full codes of their path from the
    // top, so that a tree rebuilt from new topic objects opens the same rows again.
    struct RowState {
        QHash<QString, bool> expanded; // every row with children
        QString selected;
    };
    RowState rowState() const;
    // Rows met in the state get it back; the others open when their topic is marked
    // expanded and newRowsFollowTheirTopic is set, else stay closed.
    void restoreRowState(const RowState &state, bool newRowsFollowTheirTopic);

signals:
    void commandClicked(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Every row, parents before their children, with its key.
    using RowVisitor = std::function<void(const QModelIndex &, const Topic &, const QString &key)>;
    void forEachRow(const RowVisitor &visit) const;
    TopicOutlineModel *topicModel() const;
    void setDropIndicator(std::optional<QRect> rect);

    DropPlaceResolver m_dropPlaceResolver;
    std::optional<QRect> m_dropIndicator;
};

} // namespace quillmark
