#include "MAIN/AppDelegate/ApplicationContext.h"

#include "MAIN/AppDelegate/AppDelegate.h"
#include "MAIN/AppDelegate/ExampleStorage.h"
#include "MAIN/model/ApplicationSupport.h"
#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/services/UrlOpener.h"
#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/shortcuts/ShortcutSettings.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/windows/main-window/Appearance.h"
#include "MAIN/windows/main-window/MessageBoxAlertPresenter.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/windows/sidebar-search-ui/MenuBarPopover.h"
#include "MAIN/windows/sidebar-search-ui/SidebarExtensions.h"

namespace quillmark {

// The table of contents is read on another core while the rest is made and the first window is
// built; whoever needs the topics first waits.
ApplicationContext::ApplicationContext(std::unique_ptr<TocStorage> tableOfContents)
    : m_alertPresenter(std::make_unique<MessageBoxAlertPresenter>()),
      m_notifications(std::make_unique<NotificationCenter>()),
      m_userDefaults(std::make_unique<UserDefaults>(UserDefaults::standardPath(), *m_alertPresenter)),
      m_settings(std::make_unique<Settings>(*m_userDefaults, *m_notifications)),
      m_tableOfContents(std::move(tableOfContents)),
      m_filters(std::make_unique<FilterManager>(applicationSupportDirectoryTellingUser(*m_alertPresenter), false, *m_notifications,
                                                *m_alertPresenter, FilterManager::FirstFile::writeWhenAsked)),
      m_bookmarks(std::make_unique<BookmarkManager>(applicationSupportDirectoryTellingUser(*m_alertPresenter), *m_notifications,
                                                    *m_alertPresenter)),
      m_appearance(std::make_unique<Appearance>()),
      m_stores{*m_tableOfContents, *m_filters, *m_bookmarks, *m_settings, *m_notifications, *m_alertPresenter, m_appearance->darkMode()},
      m_exampleStorage(std::make_unique<ExampleStorage>(*m_settings)),
      m_urls(std::make_unique<UrlOpener>(UrlOpener::Handler(), m_alertPresenter.get()))
{
    // The parts are complete before the first window is made: the delegate adds its own
    // once it exists.
    const auto parts = std::make_shared<WindowParts>(SidebarExtensions::windowParts(m_stores));
    m_tabService = std::make_unique<TabService>(parts);
    m_hotKeys = std::make_unique<GlobalHotKeys>();
    m_shortcuts = std::make_unique<KeyboardSetup>(ShortcutSettings::storage(*m_userDefaults, *m_notifications), *m_hotKeys);
    m_menuBarPopover = std::make_unique<MenuBarPopover>(*m_tabService, m_stores);
    m_delegate = std::make_unique<AppDelegate>(m_stores, *m_tabService, *m_shortcuts, *m_urls, *m_appearance, m_menuBarPopover.get());
    m_delegate->addWindowParts(*parts);
}

ApplicationContext::~ApplicationContext() = default;

} // namespace quillmark
