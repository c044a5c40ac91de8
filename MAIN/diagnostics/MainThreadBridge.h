#pragma once

#include <QObject>

class QThreadPool;

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quillmark {

// Lets a background thread run work on the GUI thread and wait for it, while the GUI
// thread never waits for the background thread. Once closed (on the GUI thread), calls
// that are still waiting and every later call return nothing at once, so a background
// command never keeps the program from ending. Shared by the commands' threads.
class MainThreadBridge {
public:
    // On the GUI thread.
    static std::shared_ptr<MainThreadBridge> create();
    ~MainThreadBridge();

    // GUI thread. Idempotent.
    void close();

    // Runs work on the GUI thread and returns when it has run: true; false when the
    // bridge was closed before it could run. On the GUI thread itself work runs at once.
    bool run(const std::function<void()> &work);

    template <typename T>
    std::optional<T> call(const std::function<T()> &work)
    {
        std::optional<T> result;
        if (!run([&result, &work] { result = work(); }))
            return std::nullopt;
        return result;
    }

private:
    class Receiver;
    struct Job;

    MainThreadBridge();

    mutable std::mutex m_mutex;
    Receiver *m_receiver = nullptr; // owned; deleted by close()
};

// Waits for the pool's threads to end while the GUI thread keeps serving their calls
// (tests); false when they are still busy after timeoutMs.
bool waitServingCalls(QThreadPool &pool, int timeoutMs);

} // namespace quillmark
