#include "MAIN/diagnostics/DevelopmentCommands.h"

#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "MAIN/diagnostics/ExampleInventory.h"
#include "MAIN/diagnostics/HistorySummary.h"
#include "MAIN/diagnostics/TopicTreeChecks.h"
#include "MAIN/model/TocStorage.h"

#include <QKeySequence>
#include <QMenu>

namespace quillmark {

DevelopmentCommands::DevelopmentCommands(const TocStorage &tableOfContents, const Settings &settings, DevelopmentHost host,
                                         const DiagnosticConsole &console, QObject *parent)
    : QObject(parent),
      m_tableOfContents(tableOfContents),
      m_settings(settings),
      m_host(std::move(host)),
      m_console(console),
      m_scanRunner(console, ExampleLookup::registries(settings)),
      m_pageWalker(console)
{
}

DevelopmentCommands::~DevelopmentCommands()
{
    if (m_scrollDemoRunning && m_scrollDemoList)
        m_scrollDemoList(false);
}

QMenu *DevelopmentCommands::buildDevelopmentMenu(QWidget *parent)
{
    struct Item {
        QString title;
        void (DevelopmentCommands::*command)();
        QKeySequence keys;
    };
    const QList<Item> items = {
        {tr("Open Every Topic"), &DevelopmentCommands::openEveryTopic, {}},
        {tr("Open Every Anchor"), &DevelopmentCommands::openEveryAnchor, {}},
        {},
        {tr("Log stuff"), &DevelopmentCommands::logStuff, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)},
        {},
        {tr("Log missing example views"), &DevelopmentCommands::logMissingExamples, {}},
        {tr("Log missing links"), &DevelopmentCommands::logMissingLinks, {}},
        {tr("Log ALL links"), &DevelopmentCommands::logAllLinks, {}},
        {tr("Log empty content"), &DevelopmentCommands::logEmptyContent, {}},
        {tr("Log topics without collapse marking"), &DevelopmentCommands::logNoCollapseMarking, {}},
        {tr("Log cards head with [DIVIDER]"), &DevelopmentCommands::logHeadWithDivider, {}},
        {tr("Log cards with [DIVIDER]"), &DevelopmentCommands::logCardsWithDivider, {}},
        {tr("Log wrong parent/child"), &DevelopmentCommands::logWrongParents, {}},
        {},
        {tr("Log leaf count"), &DevelopmentCommands::logCountLeafs, {}},
        {tr("History Summary"), &DevelopmentCommands::historySummary, {}},
        {},
        {QStringLiteral("Scroll Demo"), &DevelopmentCommands::doScrollDemo, QKeySequence(Qt::CTRL | Qt::Key_Slash)},
    };
    auto *menu = new QMenu(QStringLiteral("Development"), parent);
    for (const Item &item : items) {
        if (!item.command) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(item.title);
        action->setShortcut(item.keys);
        connect(action, &QAction::triggered, this, item.command);
    }
    return menu;
}

// --- page walks and scroll demo ---------------------------------------------------------------

void DevelopmentCommands::startPageWalk(LoadSource source, bool includeAnchors)
{
    m_pageWalker.startPageWalk(source, includeAnchors, everyTopic(), m_host.mainWindowCanvas);
}

TopicList DevelopmentCommands::everyTopic() const { return flattenTopics(m_tableOfContents.allTopics()); }

void DevelopmentCommands::openEveryTopic() { startPageWalk(LoadSource::debugEveryPage, false); }

void DevelopmentCommands::openEveryAnchor() { startPageWalk(LoadSource::debugEveryAnchor, true); }

void DevelopmentCommands::doScrollDemo()
{
    if (m_scrollDemoRunning) {
        m_scrollDemoRunning = false;
        if (m_scrollDemoList)
            m_scrollDemoList(false);
        m_scrollDemoList = {};
        return;
    }
    std::function<void(bool)> list = m_host.suggestionListDemo ? m_host.suggestionListDemo() : nullptr;
    if (!list)
        return;
    m_scrollDemoRunning = true;
    m_scrollDemoList = std::move(list);
    m_scrollDemoList(true);
}

// --- build and examples -----------------------------------------------------------------------

void DevelopmentCommands::logStuff()
{
    ExampleInventory::logToolchainConditions(ScanContext(m_console, ExampleLookup::registries(m_settings)));
}

void DevelopmentCommands::logStuffx()
{
    ExampleInventory::logAllExampleViewNames(ScanContext(m_console, ExampleLookup::registries(m_settings)));
}

// --- background scans ---------------------------------------------------------------------------

void DevelopmentCommands::logMissingExamples() { m_scanRunner.runScanInBackground(everyTopic(), &CardDocumentScans::scanMissingExamples); }

void DevelopmentCommands::logMissingLinks() { m_scanRunner.runScanInBackground(everyTopic(), &CardDocumentScans::scanMissingLinks); }

void DevelopmentCommands::logAllLinks() { m_scanRunner.runScanInBackground(everyTopic(), &CardDocumentScans::scanAllLinks); }

void DevelopmentCommands::logEmptyContent() { m_scanRunner.runScanInBackground(everyTopic(), &CardDocumentScans::scanMissingFiles); }

void DevelopmentCommands::logNoCollapseMarking()
{
    m_scanRunner.runScanInBackground(everyTopic(), &CardDocumentScans::scanCollapseMarkers);
}

void DevelopmentCommands::logHeadWithDivider()
{
    m_scanRunner.runScanInBackground(
        everyTopic(), [](const TopicList &topics, const ScanContext &context) { CardDocumentScans::scanDividers(topics, false, context); });
}

void DevelopmentCommands::logCardsWithDivider()
{
    m_scanRunner.runScanInBackground(
        everyTopic(), [](const TopicList &topics, const ScanContext &context) { CardDocumentScans::scanDividers(topics, true, context); });
}

void DevelopmentCommands::logWrongParents() { m_scanRunner.runScanInBackground(everyTopic(), &TopicTreeChecks::checkParents); }

void DevelopmentCommands::logCountLeafs() { m_scanRunner.runScanInBackground(everyTopic(), &TopicTreeChecks::countLeaves); }

void DevelopmentCommands::historySummary()
{
    m_console.print(QStringLiteral("Started creating history summary..."));
    m_scanRunner.runScanInBackground(everyTopic(), &HistorySummary::printHistorySummary);
}

} // namespace quillmark
