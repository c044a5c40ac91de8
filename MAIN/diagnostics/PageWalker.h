#pragma once

#include "MAIN/canvas/LoadSource.h"
#include "MAIN/diagnostics/DiagnosticConsole.h"
#include "MAIN/model/Topic.h"

#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class MainThreadBridge;

// What a page walk drives: the canvas of the main window. Both run on the GUI thread.
struct PageWalkTarget {
    // Hands a topic to the window's canvas (a queued load), when the window still has one.
    std::function<void(LoadSource source, const TopicPtr &topic)> loadTopic;
    // Whether a page load still waits or runs in the main operation queue.
    std::function<bool()> isLoading;
};

// Opens topics one after the other in the main window's canvas and times each load. The
// walk runs on a background thread that hands each topic to the GUI thread, then looks at
// the operation queue every 20 ms until the load has finished; the GUI thread never waits
// for it. Choosing a walk while one runs stops it.
//
// Each walk has a flag of its own and walks never overlap: a walk started while a stopped
// one still waits for its last load begins only after that one has ended, and the old walk
// can neither go on with the new walk's flag nor clear it.
class PageWalker {
public:
    explicit PageWalker(const DiagnosticConsole &console = DiagnosticConsole::standardOutput());
    // Stops the walk and waits for its thread, which leaves without touching the target.
    ~PageWalker();
    PageWalker(const PageWalker &) = delete;
    PageWalker &operator=(const PageWalker &) = delete;

    // GUI thread. Stops the running walk; or starts one over the topics (a flat list; only
    // those without anchor unless includeAnchors) in the target that findTarget gives, when
    // it gives one.
    void startPageWalk(LoadSource source, bool includeAnchors, const TopicList &topics,
                       const std::function<std::optional<PageWalkTarget>()> &findTarget);

    // Whether a walk runs and has not been told to stop.
    bool isRunning() const;
    // Tests: waits for every walk to end while serving its calls to the GUI thread.
    bool waitForWalks(int timeoutMs);

private:
    struct Walk;

    void runPageWalk(const std::shared_ptr<Walk> &walk) const;

    const DiagnosticConsole &m_console;
    std::shared_ptr<Walk> m_current;
    std::shared_ptr<MainThreadBridge> m_bridge;
    QThreadPool m_pool; // one thread: walks follow each other
};

} // namespace quillmark
