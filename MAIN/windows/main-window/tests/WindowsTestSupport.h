#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quillmark {

class MainWindowController;
class MainViewController;
class TabGroupWindow;
class TabService;
struct WindowParts;

} // namespace quillmark

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out);
QT_END_NAMESPACE

namespace quillmark {

// A clean shell for one test: stores of its own over the fixture table of contents, fresh
// settings, a tab service of its own with no windows, no tab files, launch finished
// (nothing is booting), alerts answered by a recorder.
class ShellFixture {
public:
    ShellFixture();
    // Over the table of contents under resourceRoot (its DOCS folder) instead.
    explicit ShellFixture(const QString &resourceRoot);
    ~ShellFixture();

    // Runs the event loop until the main operation queue is empty (page loads done).
    static void drainQueue();
    // Every open tab-group window, closed and gone.
    static void closeAllWindows();
    // A topic of the fixture table of contents by code and anchor.
    TopicPtr topic(const QString &code, const std::optional<QString> &anchor = std::nullopt) const;

    const Stores &stores() const { return m_stores.stores(); }
    FilterManager &filters() { return m_stores.filters(); }
    BookmarkManager &bookmarks() { return m_stores.bookmarks(); }
    Settings &settings() { return m_stores.settings(); }
    UserDefaults &defaults() { return m_stores.defaults(); }
    trestle::DarkModeState &darkMode() { return m_stores.darkMode(); }
    // What the windows' alerts were; each is answered with its response.
    RecordingAlertPresenter &alerts() { return m_stores.alerts(); }
    // The service the test opens its windows in.
    TabService &tabs() const { return *m_tabs; }
    // From now on the windows open in a new service made with these parts; without canvas
    // services, with the desktop's over this fixture's stores.
    void useWindowParts(WindowParts parts);

    // The titles of a group's tabs, in tab order.
    static QStringList tabTitles(const TabGroupWindow *group);

private:
    TestStores m_stores;
    std::unique_ptr<TabService> m_tabs;
};

} // namespace quillmark
