#include "MAIN/windows/main-window/FilterMenu.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/windows/filter-editor/FilterViewController.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace quillmark {

namespace {

std::optional<int> tabFilterId(MainViewController *controller) { return controller->history().current()->filterId; }

void setTabFilterId(MainViewController *controller, std::optional<int> filterId) { controller->history().current()->filterId = filterId; }

// The main view controllers of every main window that controller's tab service manages.
QList<MainViewController *> allControllers(const MainViewController *controller)
{
    QList<MainViewController *> controllers;
    if (TabService *service = controller->tabService()) {
        for (MainWindowController *window : service->windowControllers()) {
            if (MainViewController *content = window ? window->contentViewController() : nullptr)
                controllers.append(content);
        }
    }
    return controllers;
}

} // namespace

void FilterMenu::install(MainViewController *controller)
{
    QToolButton *button = controller->tabFilter().filterToolbarItem();
    if (!button || button->menu())
        return;
    auto *menu = new QMenu(QStringLiteral("Filters"), button);
    QPointer<MainViewController> guard(controller);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [guard, menu] {
        if (guard)
            buildFilterMenu(guard, menu);
    });
    button->setMenu(menu);
}

void FilterMenu::buildFilterMenu(MainViewController *controller, QMenu *menu)
{
    menu->clear();
    menu->setTitle(QStringLiteral("Filters"));
    QFont font = menu->font();
    font.setPointSize(11);
    menu->setFont(font);
    menu->setMinimumWidth(200);

    const FilterManager &store = controller->stores().filters;
    const QList<TopicFilterPtr> &filters = store.filters();
    const std::optional<int> active = tabFilterId(controller);
    const bool hasActive = active && store.filterWithId(*active);
    QPointer<MainViewController> guard(controller);

    QAction *none = menu->addAction(QStringLiteral("No Filters"));
    none->setData(noFiltersTag);
    QObject::connect(none, &QAction::triggered, menu, [guard] {
        if (guard)
            disableFilter(guard);
    });
    menu->addSeparator();
    QList<QAction *> items{none};
    for (const TopicFilterPtr &filter : filters) {
        QAction *item = menu->addAction(trestle::literalMenuText(filter->name()));
        const int tag = int(filter->id());
        item->setData(tag);
        QObject::connect(item, &QAction::triggered, menu, [guard, tag] {
            if (guard)
                selectFilter(guard, tag);
        });
        items.append(item);
    }
    if (!filters.isEmpty())
        menu->addSeparator();
    QAction *edit = menu->addAction(QStringLiteral("Edit Filter..."));
    edit->setData(editFilterTag);
    edit->setEnabled(hasActive);
    QObject::connect(edit, &QAction::triggered, menu, [guard] {
        if (guard)
            editFilter(guard);
    });
    QAction *create = menu->addAction(QStringLiteral("New Filter..."));
    create->setData(newFilterTag);
    QObject::connect(create, &QAction::triggered, menu, [guard] {
        if (guard)
            newFilter(guard);
    });

    const int checkedTag = active ? *active : noFiltersTag;
    for (QAction *item : std::as_const(items)) {
        item->setCheckable(true);
        item->setChecked(item->data().toInt() == checkedTag);
    }
}

void FilterMenu::disableFilter(MainViewController *controller)
{
    setTabFilterId(controller, std::nullopt);
    controller->tabFilter().updateFilterToolbarItem();
    controller->tabFilter().apply(true);
}

void FilterMenu::selectFilter(MainViewController *controller, int tag)
{
    setTabFilterId(controller, tag >= 0 ? std::optional<int>(tag) : std::nullopt);
    applyFilterChange(controller, true);
}

void FilterMenu::editFilter(MainViewController *controller) { presentSheet(controller, true); }

void FilterMenu::newFilter(MainViewController *controller) { presentSheet(controller, false); }

FilterViewController *FilterMenu::filterSheetController(const MainViewController *controller)
{
    return controller->findChild<FilterViewController *>(QString(), Qt::FindDirectChildrenOnly);
}

void FilterMenu::presentSheet(MainViewController *controller, bool editActive)
{
    if (FilterViewController *open = filterSheetController(controller)) {
        open->raise();
        return;
    }
    const std::optional<int> active = tabFilterId(controller);
    const Stores &stores = controller->stores();
    const TopicFilterPtr filter = editActive && active ? stores.filters.filterWithId(*active) : nullptr;
    auto *sheet =
        new FilterViewController(stores.filters, stores.alerts, stores.tableOfContents.knownVersions(), stores.darkMode, controller);
    sheet->setWindowFlag(Qt::Sheet);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->configure(filter ? filter->copy() : nullptr);
    QPointer<MainViewController> guard(controller);
    QObject::connect(sheet, &FilterViewController::sheetDidFinish, controller, [guard](const FilterSheetResult &result) {
        if (guard)
            filterSheetDidFinish(guard, result);
    });
    QObject::connect(sheet, &FilterViewController::cancelled, sheet, [sheet] {
        sheet->hide();
        sheet->deleteLater();
    });
    sheet->open();
}

void FilterMenu::filterSheetDidFinish(MainViewController *controller, const FilterSheetResult &result)
{
    if (FilterViewController *sheet = filterSheetController(controller)) {
        sheet->hide();
        sheet->setParent(nullptr);
        sheet->deleteLater();
    }
    if (!result.success)
        return;
    switch (result.kind) {
    case FilterSheetResult::Kind::deleted:
        for (MainViewController *tab : allControllers(controller)) {
            if (tabFilterId(tab) == result.filterId) {
                setTabFilterId(tab, std::nullopt);
                applyFilterChange(tab, true);
            }
        }
        break;
    case FilterSheetResult::Kind::created:
        setTabFilterId(controller, int(result.filterId));
        applyFilterChange(controller, true);
        break;
    case FilterSheetResult::Kind::updated:
        for (MainViewController *tab : allControllers(controller)) {
            if (tabFilterId(tab) == result.filterId)
                applyFilterChange(tab, true);
        }
        break;
    }
}

void FilterMenu::setTabFilter(MainViewController *controller, std::optional<int> filterId, bool force)
{
    if (!force && tabFilterId(controller) == filterId)
        return;
    setTabFilterId(controller, filterId);
    applyFilterChange(controller, true);
}

void FilterMenu::applyFilterChange(MainViewController *controller, bool save)
{
    controller->tabFilter().updateFilterToolbarItem();
    controller->tabFilter().apply(true);
    TabService *service = controller->tabService();
    if (save && service)
        TabSession::saveAllTabs(*service);
}

} // namespace quillmark
