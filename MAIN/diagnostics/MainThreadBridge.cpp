#include "MAIN/diagnostics/MainThreadBridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QThreadPool>

namespace quillmark {

struct MainThreadBridge::Job {
    std::mutex mutex;
    std::condition_variable settled;
    bool done = false;
    bool ran = false;
    std::function<void()> work;
};

namespace {

const QEvent::Type jobEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

// The event carries one job; it settles the job when it is destroyed, whether it ran or was
// dropped with its receiver, so the waiting thread always wakes up.
class JobEvent : public QEvent {
public:
    explicit JobEvent(std::function<void()> run) : QEvent(jobEventType), m_run(std::move(run)) {}
    ~JobEvent() override;
    void run() const { m_run(); }
    std::function<void()> settle;

private:
    std::function<void()> m_run;
};

JobEvent::~JobEvent()
{
    if (settle)
        settle();
}

class MainThreadBridge::Receiver : public QObject {
public:
    bool event(QEvent *event) override
    {
        if (event->type() != jobEventType)
            return QObject::event(event);
        static_cast<JobEvent *>(event)->run();
        return true;
    }
};

MainThreadBridge::MainThreadBridge() : m_receiver(new Receiver) {}

std::shared_ptr<MainThreadBridge> MainThreadBridge::create() { return std::shared_ptr<MainThreadBridge>(new MainThreadBridge); }

MainThreadBridge::~MainThreadBridge()
{
    // The last owner may be a background thread; the receiver is then left to the GUI
    // thread's event loop.
    std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return;
    if (QThread::currentThread() == m_receiver->thread())
        delete m_receiver;
    else
        m_receiver->deleteLater();
}

void MainThreadBridge::close()
{
    Receiver *receiver = nullptr;
    {
        std::lock_guard lock(m_mutex);
        receiver = std::exchange(m_receiver, nullptr);
    }
    // Deleting the receiver drops its pending jobs, which wakes their threads.
    delete receiver;
}

bool MainThreadBridge::run(const std::function<void()> &work)
{
    bool here = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_receiver)
            return false;
        here = QThread::currentThread() == m_receiver->thread();
    }
    if (here) {
        work();
        return true;
    }
    auto job = std::make_shared<Job>();
    job->work = work;
    auto *event = new JobEvent([job] {
        job->work();
        std::lock_guard lock(job->mutex);
        job->ran = true;
    });
    event->settle = [job] {
        std::lock_guard lock(job->mutex);
        job->done = true;
        job->settled.notify_all();
    };
    {
        std::lock_guard lock(m_mutex);
        if (!m_receiver) {
            delete event;
            return false;
        }
        QCoreApplication::postEvent(m_receiver, event);
    }
    std::unique_lock lock(job->mutex);
    job->settled.wait(lock, [&job] { return job->done; });
    return job->ran;
}

bool waitServingCalls(QThreadPool &pool, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (pool.activeThreadCount() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace quillmark
