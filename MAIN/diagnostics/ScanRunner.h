#pragma once

#include "MAIN/diagnostics/DiagnosticConsole.h"
#include "MAIN/diagnostics/ExampleLookup.h"
#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace quillmark {

class MainThreadBridge;

// The frame of the development menu's background commands. Each command gets the flat list
// of all topics, taken on the GUI thread, and runs on a background thread while the GUI
// thread goes on at once; two commands chosen one after the other run side by side. The
// scans ask the example registries on the GUI thread and wait for the answer; the GUI
// thread never waits for a scan, except when the runner is destroyed: running scans are
// then told to stop and waited for.
class ScanRunner {
public:
    using Scan = std::function<void(const TopicList &topics, const ScanContext &context)>;

    // Made on the GUI thread. examples answers on the GUI thread (the program's registries,
    // in the program).
    ScanRunner(const DiagnosticConsole &console, ExampleLookup examples);
    ~ScanRunner();
    ScanRunner(const ScanRunner &) = delete;
    ScanRunner &operator=(const ScanRunner &) = delete;

    // Runs the scan over these topics on a thread of the runner's pool.
    void runScanInBackground(const TopicList &topics, Scan scan);

    const DiagnosticConsole &console() const { return m_console; }
    // Waits for the scans started so far (tests; the GUI thread goes on serving the
    // scans' registry questions meanwhile).
    bool waitForScans(int timeoutMs);

private:
    const DiagnosticConsole &m_console;
    ExampleLookup m_examples;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::shared_ptr<MainThreadBridge> m_bridge;
    QThreadPool m_pool;
};

} // namespace quillmark
