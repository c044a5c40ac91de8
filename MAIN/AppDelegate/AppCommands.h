#pragma once

#include "MAIN/stores/sidebar-search/Stores.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace quillmark {

class Appearance;
class CanvasVC;
class DirectAboutWindow;
class KeyboardSetup;
class MainViewController;
class MainWindowController;
struct PreferencePaneActions;
class SoftwareUpdater;
class TabGroupWindow;
class TabService;
class UrlOpener;

// The application-wide commands of the menus: appearance, text size, what the pages show,
// windows and tabs, help. Each acts on the key window's tab or on every open canvas of the
// tab service it was given.
class AppCommands : public QObject {
    Q_OBJECT

public:
    // stores: the settings the commands change and the table of contents whose versions the
    // preferences' flag settings offer; urls: where the help pages open; appearance: what the
    // appearance commands apply. What is given is not owned.
    AppCommands(const Stores &stores, TabService &tabs, KeyboardSetup &shortcuts, const UrlOpener &urls, Appearance &appearance);
    ~AppCommands() override;

    TabService &tabService() const { return m_tabs; }
    Settings &settings() const { return m_stores.settings; }

    // Run after a command changed what the menus show (ticks, enabled items).
    void setMenuStateChanged(std::function<void()> menuStateChanged);
    void setUpdater(SoftwareUpdater *updater) { m_updater = updater; }

    // The tab the commands act on: the selected tab of the active window, else the main
    // window.
    TabGroupWindow *keyGroup() const;
    MainWindowController *keyWindowController() const;
    MainViewController *keyViewController() const;

    // One empty window, key and in front.
    void newWindow();
    void newWindowForTab();
    void goAuto();
    void goLight();
    void goDark();
    void toggleStyle();
    void applyAppearance();
    void searchTopic();
    void focusSearchField();
    void showPreferencesWindow();
    // What the preference panes ask of the open windows: these commands.
    PreferencePaneActions paneActions();
    void privacyPolicy();
    void contactSupport();
    static QString appDisplayName();
    static QString privacyPolicyAddress();
    static QString supportAddress();
    // The support e-mail link for a name, a version and a system description.
    static QUrl contactSupportUrl(const QString &name, const QString &version, const QString &system);

    void toggleLiveExamples();
    void textBigger();
    void textSmaller();
    void textNormal();
    void setTextSizeFactor(double factor);
    void togglePlatformIndicators();
    void toggleUnavailablePlatformIndicators();
    void refreshAllCanvases(bool animated);
    // Lays every canvas's cards out again at once (after the margins were reset).
    void relayoutAllCanvases();
    void rebuildLiveExamples();
    void excludeCollapsedCardsChanged();
    void checkUpdates();
    // Shows the About window, made on first use and shown again by later calls.
    void aboutWindow();

    void closeTab();
    void closeWindow();
    void minimize();
    void selectNextTab();
    void selectPreviousTab();
    void moveTabToNewWindow();
    void mergeAllWindows();

private:
    // Runs `action` on every open tab's page and its canvas, in every window.
    void forEachCanvas(const std::function<void(MainViewController *, CanvasVC *)> &action) const;
    void menuStateChanged() const;

    const Stores m_stores;
    TabService &m_tabs;
    KeyboardSetup &m_shortcuts;
    const UrlOpener &m_urls;
    Appearance &m_appearance;
    std::function<void()> m_menuStateChanged;
    QPointer<QWidget> m_preferencesWindowController;
    QPointer<DirectAboutWindow> m_aboutWindow;
    SoftwareUpdater *m_updater = nullptr;
    int m_unfinishedTextSizeRelayouts = 0;
};

} // namespace quillmark
