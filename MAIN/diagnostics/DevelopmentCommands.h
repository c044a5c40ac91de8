#pragma once

#include "MAIN/diagnostics/DiagnosticConsole.h"
#include "MAIN/diagnostics/PageWalker.h"
#include "MAIN/diagnostics/ScanRunner.h"

#include <QObject>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace quillmark {

class Settings;
class TocStorage;

// What the development commands need of the program's windows; the application delegate
// fills it in. Either member may be empty.
struct DevelopmentHost {
    // The main window's canvas, for the page walks; nothing without a main window controller.
    std::function<std::optional<PageWalkTarget>()> mainWindowCanvas;
    // A switch for the scroll demonstration of the main window's suggestion list; an empty
    // function when there is no list.
    std::function<std::function<void(bool running)>()> suggestionListDemo;
};

// The commands of the development menu: they walk the table of contents, open every page,
// read every card document and print what they find on the standard output. Nothing is
// shown, written or kept beyond the run.
class DevelopmentCommands : public QObject {
    Q_OBJECT

public:
    // tableOfContents: what the walks and scans go through; settings: the emulated system
    // whose registries the example commands ask. Neither is owned.
    DevelopmentCommands(const TocStorage &tableOfContents, const Settings &settings, DevelopmentHost host,
                        const DiagnosticConsole &console = DiagnosticConsole::standardOutput(), QObject *parent = nullptr);
    ~DevelopmentCommands() override;

    // The "Development" menu with its 14 commands and 4 separators, owned by parent.
    QMenu *buildDevelopmentMenu(QWidget *parent = nullptr);

    // --- page walks and scroll demo ---------------------------------------------------------
    void openEveryTopic();
    void openEveryAnchor();
    void doScrollDemo();
    bool isScrollDemoRunning() const { return m_scrollDemoRunning; }
    PageWalker &pageWalker() { return m_pageWalker; }

    // --- build and examples (GUI thread throughout) ------------------------------------------
    void logStuff();
    // The example inventory; no item of the menu sends it.
    void logStuffx();

    // --- background scans ---------------------------------------------------------------------
    void logMissingExamples();
    void logMissingLinks();
    void logAllLinks();
    void logEmptyContent();
    void logNoCollapseMarking();
    void logHeadWithDivider();
    void logCardsWithDivider();
    void logWrongParents();
    void logCountLeafs();
    void historySummary();
    ScanRunner &scanRunner() { return m_scanRunner; }

private:
    void startPageWalk(LoadSource source, bool includeAnchors);
    // Every topic of the table of contents, the subtopics after their parents.
    TopicList everyTopic() const;

    const TocStorage &m_tableOfContents;
    const Settings &m_settings;
    DevelopmentHost m_host;
    const DiagnosticConsole &m_console;
    ScanRunner m_scanRunner;
    PageWalker m_pageWalker;
    bool m_scrollDemoRunning = false;
    std::function<void(bool)> m_scrollDemoList;
};

} // namespace quillmark
