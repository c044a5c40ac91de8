#include "MAIN/diagnostics/ScanRunner.h"

#include "MAIN/diagnostics/DocumentLabel.h"
#include "MAIN/diagnostics/MainThreadBridge.h"

#include <QThread>

namespace quillmark {

ScanRunner::ScanRunner(const DiagnosticConsole &console, ExampleLookup examples)
    : m_console(console),
      m_examples(std::move(examples)),
      m_cancelled(std::make_shared<std::atomic<bool>>(false)),
      m_bridge(MainThreadBridge::create())
{
    // Every scan reads documents on its own thread; there is nothing to share.
    m_pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

ScanRunner::~ScanRunner()
{
    m_cancelled->store(true);
    m_bridge->close();
    m_pool.waitForDone();
}

void ScanRunner::runScanInBackground(const TopicList &topics, Scan scan)
{
    const std::shared_ptr<MainThreadBridge> bridge = m_bridge;
    ExampleLookup onGuiThread([bridge, examples = m_examples](const QString &identifier) {
        std::optional<QString> answer;
        bridge->run([&] { answer = examples.exampleTypeName(identifier); });
        return answer;
    });
    ScanContext context(m_console, std::move(onGuiThread), m_cancelled);
    m_pool.start([topics, scan = std::move(scan), context = std::move(context)] { scan(topics, context); });
}

bool ScanRunner::waitForScans(int timeoutMs) { return waitServingCalls(m_pool, timeoutMs); }

} // namespace quillmark
