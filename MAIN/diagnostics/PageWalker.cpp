#include "MAIN/diagnostics/PageWalker.h"

#include "MAIN/diagnostics/MainThreadBridge.h"

#include <QElapsedTimer>
#include <QThread>

#include <limits>

namespace quillmark {

struct PageWalker::Walk {
    std::atomic<bool> running{true};
    LoadSource source = LoadSource::debugEveryPage;
    TopicList topics;
    PageWalkTarget target;
};

PageWalker::PageWalker(const DiagnosticConsole &console) : m_console(console), m_bridge(MainThreadBridge::create())
{
    m_pool.setMaxThreadCount(1);
}

PageWalker::~PageWalker()
{
    if (m_current)
        m_current->running = false;
    m_bridge->close();
    m_pool.waitForDone();
}

bool PageWalker::isRunning() const { return m_current && m_current->running; }

void PageWalker::startPageWalk(LoadSource source, bool includeAnchors, const TopicList &topics,
                               const std::function<std::optional<PageWalkTarget>()> &findTarget)
{
    if (isRunning()) {
        m_current->running = false;
        return;
    }
    m_console.print(QStringLiteral("Started opening every page..."));
    auto walk = std::make_shared<Walk>();
    walk->source = source;
    for (const TopicPtr &topic : topics)
        if (includeAnchors || !topic->anchor())
            walk->topics.append(topic);
    std::optional<PageWalkTarget> target = findTarget ? findTarget() : std::nullopt;
    if (!target)
        return;
    walk->target = std::move(*target);
    m_current = walk;
    m_pool.start([this, walk] { runPageWalk(walk); });
}

void PageWalker::runPageWalk(const std::shared_ptr<Walk> &walk) const
{
    qint64 count = 0;
    double total = 0;
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = 0;
    QElapsedTimer clock;
    for (const TopicPtr &topic : std::as_const(walk->topics)) {
        if (!walk->running)
            break;
        clock.start();
        // A closed bridge means the program is ending: leave without a word.
        if (!m_bridge->run([&] { walk->target.loadTopic(walk->source, topic); }))
            return;
        ++count;
        for (;;) {
            const std::optional<bool> loading = m_bridge->call<bool>([&] { return walk->target.isLoading(); });
            if (!loading)
                return;
            if (!*loading)
                break;
            QThread::usleep(20000);
        }
        const double elapsed = double(clock.nsecsElapsed()) / 1e9;
        minimum = std::min(minimum, elapsed);
        maximum = std::max(maximum, elapsed);
        total += elapsed;
    }
    m_console.print(QStringLiteral("Finished opening every page") +
                    (walk->running ? QStringLiteral(".") : QStringLiteral(" (cancelled).")));
    const double average = count >= 1 ? total / double(count) : 0;
    m_console.print(QStringLiteral("Opened every page in ") + secondsText(total) + QStringLiteral(" seconds (min ") + secondsText(minimum) +
                    QStringLiteral(", avg ") + secondsText(average) + QStringLiteral(", max ") + secondsText(maximum) + u')');
    walk->running = false;
}

bool PageWalker::waitForWalks(int timeoutMs) { return waitServingCalls(m_pool, timeoutMs); }

} // namespace quillmark
