#include "MAIN/AppDelegate/MenuWiring.h"

#include "MAIN/AppDelegate/AppCommands.h"
#include "MAIN/AppDelegate/MainMenu.h"
#include "MAIN/settings/shortcuts/MenuItemLookup.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/main-window/SidebarPane.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"

#include "Sui/environment/UndoManager.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace quillmark {

MenuWiring::MenuWiring(MainMenu &menu, AppCommands &commands, std::function<void()> quit)
    : m_menu(menu), m_commands(commands), m_quit(std::move(quit))
{
    connectApplicationItems();
    connectPageItems();
    connectWindowItems();
    for (QMenu *each : m_menu.menus())
        connect(each, &QMenu::aboutToShow, this, &MenuWiring::validateMenuItems);
}

void MenuWiring::connectCommand(QAction *action, void (AppCommands::*command)())
{
    AppCommands *commands = &m_commands;
    connect(action, &QAction::triggered, this, [commands, command] { (commands->*command)(); });
}

void MenuWiring::connectApplicationItems()
{
    MainMenu &m = m_menu;
    AppCommands *c = &m_commands;
    const auto toFocusWidget = [](QAction *action, const char *method) {
        QObject::connect(action, &QAction::triggered, action, [method] {
            if (QWidget *focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, method);
        });
    };

    connect(m.newTab, &QAction::triggered, this, [c] {
        if (MainWindowController *window = c->keyWindowController(); window && window->tabDelegate())
            window->newWindowForTab();
        else
            c->newWindowForTab();
    });
    connectCommand(m.newWindow, &AppCommands::newWindow);
    connectCommand(m.searchTopic, &AppCommands::searchTopic);
    connectCommand(m.appearanceAuto, &AppCommands::goAuto);
    connectCommand(m.appearanceLight, &AppCommands::goLight);
    connectCommand(m.appearanceDark, &AppCommands::goDark);
    connectCommand(m.toggleStyle, &AppCommands::toggleStyle);
    connectCommand(m.closeTab, &AppCommands::closeTab);
    connectCommand(m.closeWindow, &AppCommands::closeWindow);
    connect(m.quit, &QAction::triggered, this, [this] { m_quit(); });

    // A text being edited takes back its own typing (its keys reach it before the items); anywhere else the
    // key window's undo manager, where the live examples register their steps.
    const auto toUndoManager = [c](QAction *action, bool redo) {
        QObject::connect(action, &QAction::triggered, action, [c, redo] {
            QWidget *focus = QApplication::focusWidget();
            if (auto *line = qobject_cast<QLineEdit *>(focus); line && !line->isReadOnly())
                return redo ? line->redo() : line->undo();
            if (auto *edit = qobject_cast<QTextEdit *>(focus); edit && !edit->isReadOnly())
                return redo ? edit->redo() : edit->undo();
            // The focus's window, or the key tab when the focus is nowhere or on its group's own bar.
            MainWindowController *key = c->keyWindowController();
            QWidget *window = focus && !(key && focus->window() == key->tabGroup()) ? focus : key;
            if (sui::UndoManager *manager = sui::UndoManager::of(window))
                redo ? manager->redo() : manager->undo();
        });
    };
    toUndoManager(m.undo, false);
    toUndoManager(m.redo, true);
    toFocusWidget(m.cut, "cut");
    toFocusWidget(m.copy, "copy");
    toFocusWidget(m.paste, "paste");
    toFocusWidget(m.selectAll, "selectAll");
    connectCommand(m.preferences, &AppCommands::showPreferencesWindow);

    connectCommand(m.actualSize, &AppCommands::textNormal);
    connectCommand(m.zoomIn, &AppCommands::textBigger);
    connectCommand(m.zoomOut, &AppCommands::textSmaller);
    connectCommand(m.showHideLiveExamples, &AppCommands::toggleLiveExamples);
    connectCommand(m.toggleAvailabilityIndicators, &AppCommands::togglePlatformIndicators);
    connectCommand(m.toggleUnavailablePlatforms, &AppCommands::toggleUnavailablePlatformIndicators);

    connectCommand(m.privacyPolicy, &AppCommands::privacyPolicy);
    connectCommand(m.contactSupport, &AppCommands::contactSupport);
    connectCommand(m.about, &AppCommands::aboutWindow);
}

// The items that act on the key window's page.
void MenuWiring::connectPageItems()
{
    MainMenu &m = m_menu;
    AppCommands *c = &m_commands;
    const auto toKeyViewFunction = [this, c](QAction *action, void (*command)(MainViewController *)) {
        connect(action, &QAction::triggered, this, [c, command] {
            if (MainViewController *view = c->keyViewController())
                command(view);
        });
    };
    toKeyViewFunction(m.showHideSidebar, [](MainViewController *view) { view->sidebarPane()->sidebarToggle(); });
    toKeyViewFunction(m.showTOC, [](MainViewController *view) { view->sidebarPane()->showTableOfContents(); });
    toKeyViewFunction(m.showBookmarks, [](MainViewController *view) { view->sidebarPane()->showBookmarks(); });
    toKeyViewFunction(m.scrollToTop, [](MainViewController *view) { view->scrollPageToTop(); });
    toKeyViewFunction(m.scrollToBottom, [](MainViewController *view) { view->scrollPageToBottom(); });
    toKeyViewFunction(m.scrollToNextItem, [](MainViewController *view) { view->scrollPageToNextItem(); });
    toKeyViewFunction(m.scrollToPrevItem, [](MainViewController *view) { view->scrollPageToPreviousItem(); });
    for (QAction *item : {m.find, m.findNext, m.findPrevious, m.useSelectionForFind}) {
        connect(item, &QAction::triggered, this, [c, item] {
            if (MainViewController *view = c->keyViewController())
                view->performFindPanelAction(menuItemTag(item));
        });
    }
    toKeyViewFunction(m.collapseAllCards, [](MainViewController *view) { view->setAllCardsCollapsed(true); });
    toKeyViewFunction(m.expandAllCards, [](MainViewController *view) { view->setAllCardsCollapsed(false); });
}

// The items that act on the key window and its tabs.
void MenuWiring::connectWindowItems()
{
    MainMenu &m = m_menu;
    AppCommands *c = &m_commands;
    const auto toKeyWindow = [this, c](QAction *action, void (MainWindowController::*command)()) {
        connect(action, &QAction::triggered, this, [c, command] {
            if (MainWindowController *window = c->keyWindowController())
                (window->*command)();
        });
    };
    toKeyWindow(m.historyBack, &MainWindowController::goHistoryBack);
    toKeyWindow(m.historyForward, &MainWindowController::goHistoryForward);
    connectCommand(m.minimize, &AppCommands::minimize);
    connectCommand(m.previousTab, &AppCommands::selectPreviousTab);
    connectCommand(m.nextTab, &AppCommands::selectNextTab);
    connectCommand(m.moveTabToNewWindow, &AppCommands::moveTabToNewWindow);
    connectCommand(m.mergeAllWindows, &AppCommands::mergeAllWindows);
}

void MenuWiring::validateMenuItems()
{
    MainMenu &m = m_menu;
    MainWindowController *window = m_commands.keyWindowController();
    MainViewController *view = window ? window->contentViewController() : nullptr;
    TabGroupWindow *group = m_commands.keyGroup();

    m.historyBack->setEnabled(window && window->canGoBack());
    m.historyForward->setEnabled(window && window->canGoForward());
    m.toggleUnavailablePlatforms->setEnabled(!m_commands.settings().cardHideAvailability());
    for (QAction *a : {m.showHideSidebar, m.showTOC, m.showBookmarks, m.closeTab, m.searchTopic})
        a->setEnabled(view != nullptr);
    m.showHideSidebar->setText(view && view->sidebarPane()->isSidebarHidden() ? tr("Show Sidebar") : tr("Hide Sidebar"));
    m.closeWindow->setEnabled(group != nullptr);
    m.minimize->setEnabled(group != nullptr);
    const bool severalTabs = group && group->count() > 1;
    m.previousTab->setEnabled(severalTabs);
    m.nextTab->setEnabled(severalTabs);
    m.moveTabToNewWindow->setEnabled(severalTabs);
    m.mergeAllWindows->setEnabled(TabGroupWindow::inOpeningOrder().size() > 1);
    for (QAction *a : {m.scrollToPrevItem, m.scrollToNextItem, m.scrollToTop, m.scrollToBottom, m.find, m.findNext, m.findPrevious,
                       m.useSelectionForFind, m.collapseAllCards, m.expandAllCards})
        a->setEnabled(view != nullptr);
    const std::optional<bool> dark = m_commands.settings().darkMode();
    m.appearanceAuto->setChecked(!dark);
    m.appearanceLight->setChecked(dark == false);
    m.appearanceDark->setChecked(dark == true);
    m.showHideLiveExamples->setChecked(!m_commands.settings().liveExamplesOff());
}

} // namespace quillmark
