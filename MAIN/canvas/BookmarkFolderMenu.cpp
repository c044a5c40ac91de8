#include "MAIN/canvas/BookmarkFolderMenu.h"

#include "MAIN/model/SystemColor.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"
#include "Trestle/ImageUtilities.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QMenu>

namespace quillmark {

namespace {

QIcon assetIcon(const QString &name, bool dark, const std::optional<QColor> &tint)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        QImage image = trestle::AssetCatalog::image(name, QSize(16, 16), dark, ratio);
        if (image.isNull())
            continue;
        if (tint)
            image = trestle::tinted(image, *tint);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return trestle::nonTemplateCopy(icon);
}

} // namespace

namespace BookmarkFolderMenu {

QIcon colorIcon(BookmarkFolder::Color color, bool dark)
{
    return assetIcon(QStringLiteral("bookmark-indicator-fill"), dark, systemColor(BookmarkFolder::systemColor(color), dark));
}

QMenu *buildBookmarksMenu(const BookmarkFolderPtr &folder, const TopicPtr &topic, const BookmarkManager &store, bool dark,
                          const std::function<void(const TopicPtr &, qint64)> &toggle,
                          const std::function<void(qint64, const TopicPtr &)> &newFolder, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QString fullcode = topic->fullcode();
    const bool topLevel = folder == store.rootFolder();
    for (const BookmarkFolderPtr &subfolder : folder->subfolders) {
        const QIcon icon = topLevel ? colorIcon(subfolder->color, dark) : assetIcon(trestle::folderIconName, dark, std::nullopt);
        const bool holds = subfolder->fullcodes.contains(fullcode);
        QMenu *submenu = buildBookmarksMenu(subfolder, topic, store, dark, toggle, newFolder, menu);
        // A menu item that opens a submenu cannot itself be chosen: the folder's own
        // toggle opens its submenu.
        QAction *self = new QAction(trestle::literalMenuText(subfolder->name), submenu);
        self->setObjectName(QStringLiteral("toggleBookmark:"));
        self->setData(subfolder->folderId);
        self->setCheckable(true);
        self->setChecked(holds);
        self->setIcon(icon);
        if (toggle)
            QObject::connect(self, &QAction::triggered, submenu, [toggle, topic, id = subfolder->folderId] { toggle(topic, id); });
        submenu->insertAction(submenu->actions().value(0), self);
        submenu->insertSeparator(submenu->actions().value(1));

        QAction *item = menu->addMenu(submenu);
        item->setText(trestle::literalMenuText(subfolder->name));
        item->setObjectName(QStringLiteral("folder"));
        item->setData(subfolder->folderId);
        item->setIcon(icon);
        item->setCheckable(true);
        item->setChecked(holds);
    }
    menu->addSeparator();
    QAction *create = menu->addAction(QStringLiteral("New Bookmark Folder..."));
    create->setObjectName(QStringLiteral("addToNewBookmarkFolder:"));
    if (newFolder)
        QObject::connect(create, &QAction::triggered, menu, [newFolder, id = folder->folderId, topic] { newFolder(id, topic); });
    create->setData(folder->folderId);
    return menu;
}

} // namespace BookmarkFolderMenu

} // namespace quillmark
