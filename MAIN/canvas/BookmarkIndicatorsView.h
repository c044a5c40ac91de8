#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/stores/sidebar-search/BookmarkFolder.h"

#include <QPointer>
#include <QWidget>

#include <QMenu>

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class BookmarkManager;

// One coloured marker for each bookmark folder that holds a card's topic, lying across the
// card's top edge (it is a view of the canvas, beside the card). A click on a marker
// offers to remove the bookmark from that folder.
class BookmarkIndicatorsView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize markerImageSize{12, 20};
    static constexpr qreal markerSpacing = 8.0;

    // bookmarks: the store the markers show and change; darkMode: the appearance they are drawn
    // for. Not owned.
    BookmarkIndicatorsView(BookmarkManager &bookmarks, const TopicPtr &topic, const trestle::DarkModeState &darkMode,
                           QWidget *parent = nullptr);

    const QList<BookmarkFolderPtr> &bookmarks() const { return m_bookmarks; }
    const TopicPtr &topic() const { return m_topic; }
    // The menu the last click showed.
    QMenu *menuPop() const { return m_menuPop; }

    // Looks the folders up again and redraws.
    void refresh();
    void removeFromBookmarkFolder(qint64 folderId);

    // Each marker sits in the middle of a slot this wide.
    static qreal slotWidth() { return markerImageSize.width() + markerSpacing; }
    static QColor markerColor(BookmarkFolder::Color color, bool dark);
    // The marker picture in a colour.
    static QImage markerImage(const QColor &color, bool dark, qreal devicePixelRatio);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    BookmarkManager &m_store;
    const trestle::DarkModeState &m_darkMode;
    QList<BookmarkFolderPtr> m_bookmarks;
    TopicPtr m_topic;
    QPointer<QMenu> m_menuPop;
};

} // namespace quillmark
