#include "MAIN/windows/main-window/tests/WindowsTestSupport.h"

#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/services/OperationQueue.h"
#include "MAIN/stores/state/TabFiles.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/WindowParts.h"
#include "Trestle/Bundle.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace quillmark {

namespace {

// Never QDir("") (the working folder), should the tabs folder be blocked.
void removeTabsFolder()
{
    if (const QString folder = tabsFolder(); !folder.isEmpty())
        QDir(folder).removeRecursively();
}

} // namespace

ShellFixture::ShellFixture() : ShellFixture(QStringLiteral(QM_WINDOWS_FIXTURES)) {}

ShellFixture::ShellFixture(const QString &resourceRoot) : m_stores(resourceRoot)
{
    useWindowParts({});
    closeAllWindows();
    removeTabsFolder();
}

ShellFixture::~ShellFixture()
{
    closeAllWindows();
    drainQueue();
    removeTabsFolder();
}

void ShellFixture::drainQueue()
{
    const QDeadlineTimer deadline(10000);
    while (OperationQueue::main().operationCount() > 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
}

void ShellFixture::closeAllWindows()
{
    for (TabGroupWindow *group : TabGroupWindow::inOpeningOrder()) {
        group->close();
        delete group;
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ShellFixture::useWindowParts(WindowParts parts)
{
    if (!parts.canvasServices)
        parts.canvasServices = std::make_shared<CanvasServices>(stores());
    m_tabs = std::make_unique<TabService>(std::make_shared<const WindowParts>(std::move(parts)));
}

TopicPtr ShellFixture::topic(const QString &code, const std::optional<QString> &anchor) const
{
    return findTopicByCodeAndAnchor(code, anchor, m_stores.tableOfContents().allTopics());
}

QStringList ShellFixture::tabTitles(const TabGroupWindow *group)
{
    QStringList titles;
    for (const MainWindowController *window : group->windows())
        titles.append(window->windowTitle());
    return titles;
}

} // namespace quillmark
