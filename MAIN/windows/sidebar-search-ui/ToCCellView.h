#pragma once

#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/model/Topic.h"
#include "MAIN/stores/sidebar-search/Stores.h"

#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QVariantAnimation;

namespace quillmark {

class TopicOutlineModel;

// Draws every row of the sidebar's two outlines: the badge of the topic's kind, or for a
// bookmark folder its icon (a top-level folder's in the folder's colour), the name, and the
// flag of topics that satisfy the flag settings. A whole level keeps a 10-point flag column
// as soon as one of its topics is flagged; folder rows never show the flag. A folder's
// name is edited in place; the new name goes to the bookmark store. When the flag settings
// change, the rows already drawn move their flag and its column to the new state over 0.2 s.
class ToCCellView : public QStyledItemDelegate {
    Q_OBJECT

public:
    // stores: the bookmarks whose folders the rows show, the table of contents whose
    // versions the default flag settings name; not owned.
    ToCCellView(TopicOutlineModel *model, const Stores &stores, QObject *parent = nullptr);

    static constexpr int flagColumnWidth = 10;
    static constexpr int flagAnimationMs = 200;

    struct Flag {
        double alpha = 0;
        double width = 0;
        bool operator==(const Flag &) const = default;
    };
    // The flag of a row under these flag settings.
    static Flag flagFor(const Topic &topic, const FlagConfiguration &configuration);

    // The flag as the row shows it now: part of the way to flagFor while the flags move.
    Flag shownFlag(const Topic &topic) const;
    // Brings the flag of every row drawn so far up to the current settings: gradually over
    // flagAnimationMs when animated, else at once.
    void updateFlags(bool animated);
    bool isAnimatingFlags() const;

    // Gives a folder the name the user typed; false, leaving it as it was, for an empty
    // name, a name a sibling has (told to the user as a sheet on window) or any other
    // refusal of the store.
    static bool commitFolderName(BookmarkManager &store, AlertPresenter &alerts, const TopicPtr &topic, const QString &name,
                                 QWidget *window);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The flag of a row under the current flag settings.
    Flag currentFlag(const Topic &topic) const;
    QColor folderColor(const QString &code, bool dark) const;
    QRectF textRect(const QRectF &cell, const Flag &flag) const;
    // The names with arguments of the row's siblings, itself included, when it has arguments.
    QStringList namesBeside(const QModelIndex &index) const;
    void prepareTopLevelBadges() const;
    void repaintRows();

    struct ShownRow {
        std::weak_ptr<const Topic> topic;
        Flag flag;
    };
    struct FlagMove {
        Flag from;
        Flag to;
    };

    TopicOutlineModel *m_model;
    const Stores m_stores;
    // The rows drawn since the outline was last reloaded, with the flag each showed.
    mutable QHash<const Topic *, ShownRow> m_shown;
    QHash<const Topic *, FlagMove> m_moves;
    QVariantAnimation *m_flagAnimation;
};

} // namespace quillmark
