#pragma once

#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <optional>

class QWidget;

namespace quillmark {

class AlertPresenter;
class BookmarkManager;

// The Bookmarks outline's items: rows can be dragged within the outline (the drag carries
// only a marker; the dragged topic is remembered in the process), dropped by the rules of
// BookmarkDragAndDrop, and folder names edited in place.
class BookmarkOutlineModel : public TopicOutlineModel {
    Q_OBJECT

public:
    // bookmarks: the store a drop changes; alerts, window: how and where the drop's messages
    // are shown.
    BookmarkOutlineModel(ChildrenSource children, BookmarkManager &bookmarks, AlertPresenter &alerts, QWidget *window,
                         QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) override;

    // The proposed place as the drop rules name it: the row's topic (none for the top
    // level) and the child index (-1 onto the row itself). A drop on the empty space below
    // the rows goes after the last top-level row.
    std::pair<TopicPtr, int> proposal(int row, const QModelIndex &parent) const;
    // Where the dragged topic lands when dropped at (row, parent): the folder (none: the
    // top level) and the child index the store is given; none when the drop is refused.
    std::optional<BookmarkDragAndDrop::DropValidation> landing(int row, const QModelIndex &parent) const;

private:
    BookmarkManager &m_bookmarks;
    AlertPresenter &m_alerts;
    QWidget *m_window;
};

} // namespace quillmark
