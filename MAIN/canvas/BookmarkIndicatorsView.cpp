#include "MAIN/canvas/BookmarkIndicatorsView.h"

#include "MAIN/model/SystemColor.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/ImageUtilities.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quillmark {

BookmarkIndicatorsView::BookmarkIndicatorsView(BookmarkManager &bookmarks, const TopicPtr &topic, const trestle::DarkModeState &darkMode,
                                               QWidget *parent)
    : QWidget(parent), m_store(bookmarks), m_darkMode(darkMode), m_topic(topic)
{
    setCursor(Qt::ArrowCursor);
    refresh();
}

void BookmarkIndicatorsView::refresh()
{
    m_bookmarks.clear();
    if (m_topic)
        BookmarkManager::collectFolders(m_bookmarks, m_store.rootFolders(), m_topic->fullcode());
    resize(sizeHint());
    update();
}

QSize BookmarkIndicatorsView::sizeHint() const { return QSize(int(slotWidth() * m_bookmarks.size()), markerImageSize.height()); }

QColor BookmarkIndicatorsView::markerColor(BookmarkFolder::Color color, bool dark)
{
    return systemColor(BookmarkFolder::systemColor(color), dark);
}

QImage BookmarkIndicatorsView::markerImage(const QColor &color, bool dark, qreal ratio)
{
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1:%2:%3").arg(color.rgba()).arg(dark).arg(ratio);
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    // The picture fills the middle of a square; the marker is that middle.
    const int side = markerImageSize.height();
    const QImage square = trestle::AssetCatalog::image(QStringLiteral("bookmark-indicator-fill"), QSize(side, side), dark, ratio);
    if (square.isNull())
        return {};
    const int left = (side - markerImageSize.width()) / 2;
    QImage marker = square.copy(QRect(QPoint(int(left * ratio), 0), markerImageSize * ratio));
    marker.setDevicePixelRatio(ratio);
    marker = trestle::tinted(marker, color);
    cache.insert(key, marker);
    return marker;
}

void BookmarkIndicatorsView::paintEvent(QPaintEvent *)
{
    if (m_bookmarks.isEmpty())
        return;
    QPainter painter(this);
    const bool dark = m_darkMode.isDark();
    for (qsizetype i = 0; i < m_bookmarks.size(); ++i) {
        const QImage image = markerImage(markerColor(m_bookmarks.at(i)->color, dark), dark, devicePixelRatioF());
        painter.drawImage(QRectF(QPointF(slotWidth() * qreal(i) + markerSpacing * 0.5, 0), QSizeF(markerImageSize)), image);
    }
}

void BookmarkIndicatorsView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const qreal x = event->position().x();
    const qsizetype index = qsizetype(std::trunc(x / slotWidth()));
    if (x < 0 || index < 0 || index >= m_bookmarks.size())
        return;
    const BookmarkFolderPtr folder = m_bookmarks.at(index);
    delete m_menuPop.data();
    auto *menu = new QMenu(QStringLiteral("Bookmark"), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *remove =
        menu->addAction(QStringLiteral("Remove bookmark from folder \"") + trestle::literalMenuText(folder->name) + QLatin1Char('"'));
    remove->setData(folder->folderId);
    const qint64 folderId = folder->folderId;
    connect(remove, &QAction::triggered, this, [this, folderId] { removeFromBookmarkFolder(folderId); });
    m_menuPop = menu;
    menu->popup(mapToGlobal(QPointF((qreal(index) + 0.5) * slotWidth(), 0).toPoint()));
}

void BookmarkIndicatorsView::removeFromBookmarkFolder(qint64 folderId)
{
    if (m_topic)
        m_store.removeBookmark(m_topic->fullcode(), folderId);
}

} // namespace quillmark
