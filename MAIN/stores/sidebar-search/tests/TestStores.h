#pragma once

#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/stores/sidebar-search/Stores.h"
#include "Trestle/Bundle.h"
#include "Trestle/DarkModeState.h"

#include <QTemporaryDir>

#include <memory>

namespace quillmark {

// The stores of one test: the table of contents read from a resource root (which stays
// set), and the filters, bookmarks and settings kept in a folder of their own that goes with
// them, announcing their changes on a notification centre of their own, telling the user
// through an alert presenter that records what it is asked, and an appearance of their own (light).
class TestStores {
public:
    explicit TestStores(const QString &resourceRoot) : m_tableOfContents(readFrom(resourceRoot)) {}

    TestStores(const TestStores &) = delete;
    TestStores &operator=(const TestStores &) = delete;

    const Stores &stores() const { return m_stores; }
    const TocStorage &tableOfContents() const { return *m_tableOfContents; }
    FilterManager &filters() { return m_filters; }
    BookmarkManager &bookmarks() { return m_bookmarks; }
    Settings &settings() { return m_settings; }
    UserDefaults &defaults() { return m_defaults; }
    NotificationCenter &notifications() { return m_notifications; }
    RecordingAlertPresenter &alerts() { return m_alerts; }
    trestle::DarkModeState &darkMode() { return m_darkMode; }

private:
    static std::unique_ptr<TocStorage> readFrom(const QString &resourceRoot)
    {
        trestle::setResourceRoot(resourceRoot);
        return std::make_unique<TocStorage>();
    }

    std::unique_ptr<TocStorage> m_tableOfContents;
    QTemporaryDir m_folder;
    NotificationCenter m_notifications;
    RecordingAlertPresenter m_alerts;
    trestle::DarkModeState m_darkMode;
    FilterManager m_filters{m_folder.path(), false, m_notifications, m_alerts};
    BookmarkManager m_bookmarks{m_folder.path(), m_notifications, m_alerts};
    UserDefaults m_defaults{m_folder.filePath(QStringLiteral("settings.json")), m_alerts};
    Settings m_settings{m_defaults, m_notifications};
    const Stores m_stores{*m_tableOfContents, m_filters, m_bookmarks, m_settings, m_notifications, m_alerts, m_darkMode};
};

} // namespace quillmark
