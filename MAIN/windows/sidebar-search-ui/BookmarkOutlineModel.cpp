#include "MAIN/windows/sidebar-search-ui/BookmarkOutlineModel.h"

#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include <QMimeData>
#include <QWidget>
#include <QPointer>

namespace quillmark {

namespace {

// Forgets the dragged topic when the drag is over, whatever became of it: the drag owns
// its data and lets it go when it ends.
class BookmarkDragData : public QMimeData {
public:
    ~BookmarkDragData() override { BookmarkDragAndDrop::setDraggedBookmarkTopic(nullptr); }
};

} // namespace

BookmarkOutlineModel::BookmarkOutlineModel(ChildrenSource children, BookmarkManager &bookmarks, AlertPresenter &alerts, QWidget *window,
                                           QObject *parent)
    : TopicOutlineModel(std::move(children), parent), m_bookmarks(bookmarks), m_alerts(alerts), m_window(window)
{
}

Qt::ItemFlags BookmarkOutlineModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = TopicOutlineModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (const TopicPtr item = topic(index); item && item->type() == TopicType::bookmark)
        flags |= Qt::ItemIsEditable;
    return flags;
}

Qt::DropActions BookmarkOutlineModel::supportedDragActions() const { return Qt::MoveAction; }

Qt::DropActions BookmarkOutlineModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList BookmarkOutlineModel::mimeTypes() const { return {BookmarkDragAndDrop::bookmarkDragType()}; }

QMimeData *BookmarkOutlineModel::mimeData(const QModelIndexList &indexes) const
{
    TopicPtr dragged;
    for (const QModelIndex &index : indexes) {
        if (TopicPtr item = topic(index))
            dragged = item; // of several rows, the last one moves
    }
    if (!dragged)
        return nullptr;
    BookmarkDragAndDrop::setDraggedBookmarkTopic(dragged);
    auto *data = new BookmarkDragData;
    data->setData(BookmarkDragAndDrop::bookmarkDragType(), QByteArray());
    return data;
}

std::pair<TopicPtr, int> BookmarkOutlineModel::proposal(int row, const QModelIndex &parent) const
{
    if (!parent.isValid() && row < 0)
        return {nullptr, rowCount()};
    return {topic(parent), row};
}

std::optional<BookmarkDragAndDrop::DropValidation> BookmarkOutlineModel::landing(int row, const QModelIndex &parent) const
{
    const auto [item, index] = proposal(row, parent);
    const BookmarkDragAndDrop::DropValidation drop =
        BookmarkDragAndDrop::validateDrop(m_bookmarks, BookmarkDragAndDrop::draggedBookmarkTopic(), item, index);
    if (!drop.move)
        return std::nullopt;
    return drop;
}

bool BookmarkOutlineModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int, const QModelIndex &parent) const
{
    if (!data || !data->hasFormat(BookmarkDragAndDrop::bookmarkDragType()))
        return false;
    return landing(row, parent).has_value();
}

bool BookmarkOutlineModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const TopicPtr dragged = BookmarkDragAndDrop::draggedBookmarkTopic();
    const std::optional<BookmarkDragAndDrop::DropValidation> drop = landing(row, parent);
    // The store's change rebuilds this model: it runs once the view has finished the drop.
    QPointer<QWidget> window = m_window;
    QMetaObject::invokeMethod(
        this,
        [&bookmarks = m_bookmarks, &alerts = m_alerts, dragged, drop = *drop, window] {
            BookmarkDragAndDrop::acceptDrop(bookmarks, alerts, dragged, drop.item, drop.childIndex, window);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace quillmark
