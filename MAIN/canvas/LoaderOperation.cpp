#include "MAIN/canvas/LoaderOperation.h"

#include "MAIN/canvas/CanvasHost.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/PageFinder.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/stores/state/History.h"

#include <QGraphicsEffect>
#include <QTimer>

namespace quillmark {

namespace {

std::optional<QString> filterName(const FilterManager &filters, std::optional<int> filterId)
{
    if (!filterId)
        return std::nullopt;
    if (const TopicFilterPtr filter = filters.filterWithId(*filterId))
        return filter->name();
    return std::nullopt;
}

std::optional<QString> code(const TopicPtr &topic) { return topic ? std::optional<QString>(topic->code()) : std::nullopt; }

} // namespace

LoaderOperation::LoaderOperation(CanvasVC *canvasViewController, LoadSource source, TopicPtr requestedTopic, bool force)
    : m_canvas(canvasViewController), m_source(source), m_requestedTopic(std::move(requestedTopic)), m_force(force)
{
}

LoaderOperation::~LoaderOperation() { releasePage(); }

CanvasVC *LoaderOperation::canvasViewController() const { return m_canvas; }

void LoaderOperation::main_logic()
{
    CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
    if (!host || !m_requestedTopic) {
        finish();
        return;
    }
    const TopicPtr shown = host->canvasHistory().current()->groupTopic();
    const bool boot = m_source == LoadSource::boot;
    if (m_requestedTopic->anchor()) {
        const TopicPtr parent = m_requestedTopic->parent();
        // No page shown and no parent count as the same page.
        if (m_force || code(shown) != code(parent) || boot) {
            reloadPage(parent ? parent : m_requestedTopic);
            return;
        }
    } else if (m_force || !shown || shown->code() != m_requestedTopic->code() || boot) {
        reloadPage(m_requestedTopic);
        return;
    }
    scrollInPage(m_requestedTopic->fullcode(), true, 0.3, 0);
}

void LoaderOperation::scrollInPage(const std::optional<QString> &fullcode, bool pushHistory, double duration, double percent)
{
    CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
    if (!host) {
        finish();
        return;
    }
    QPointer<LoaderOperation> self(this);
    m_canvas->pageScroller().scrollTo(fullcode, true, placePercent(percent), duration, [self, pushHistory]() {
        if (!self)
            return;
        CanvasHost *host = self->m_canvas ? self->m_canvas->host() : nullptr;
        if (!self->isCancelled() && host) {
            if (pushHistory && recordsHistory(self->m_source))
                host->canvasHistory().push();
            host->canvasSetPauseSidebarSync(false);
            self->m_canvas->pageScroller().visibleAreaDidChange();
            host->canvasUpdateHistorySegment();
        }
        self->finishWhenPageBuilt();
    });
}

void LoaderOperation::reloadPage(const TopicPtr &page)
{
    CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
    if (!host) {
        finish();
        return;
    }
    const std::optional<QString> filter = filterName(m_canvas->services().stores().filters, host->canvasHistory().current()->filterId);
    host->canvasSetWindowTitle(windowTitle(m_requestedTopic));
    CanvasView *canvas = m_canvas->canvasView();
    if (!isCancelled() && canvas) {
        canvas->clearCards();
        canvas->setGraphicsEffect(nullptr);
        // The cards in view are built as the page scrolls to its place; the rest follow.
        canvas->planCards(m_source, page, filter);
        canvas->layoutCards(false);
    }
    finishLoading(page);
}

void LoaderOperation::finishLoading(const TopicPtr &page)
{
    CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
    if (!isCancelled() && host) {
        History &history = host->canvasHistory();
        // The push copies the current entry; the page is written into the copy, so the
        // entry before keeps the page it showed. A tab's opening state shows no page: the
        // first page takes its place, so going back never lands on a state that is not shown.
        if (recordsHistory(m_source) && history.current()->requestedTopic())
            history.push();
        const TabContentsPtr entry = history.current();
        entry->setRequestedTopic(m_requestedTopic);
        entry->setGroupTopic(page);
        // Back and Forward follow the history now, as the page's title already shows it: its cards are built
        // over the next turns of the event loop, and a Back pressed meanwhile must find the command enabled.
        host->canvasUpdateHistorySegment();
        // A page without anchor opens at its top, also at start-up.
        const bool anchored = m_requestedTopic->anchor().has_value();
        const double percent = anchored && m_source == LoadSource::boot ? entry->location.percent : 0;
        m_canvas->holdPage(true);
        m_holdsPage = true;
        showPlace(anchored ? m_requestedTopic->fullcode() : std::optional<QString>(), percent);
        return;
    }
    finishWhenPageBuilt();
}

void LoaderOperation::showPlace(const std::optional<QString> &fullcode, double percent)
{
    if (!isCancelled() && m_canvas && m_canvas->pageScroller().buildNextCardFor(fullcode, placePercent(percent))) {
        QTimer::singleShot(0, this, [this, fullcode, percent] { showPlace(fullcode, percent); });
        return;
    }
    releasePage();
    if (!isCancelled()) {
        scrollInPage(fullcode, false, 0, percent);
        CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
        if (host) {
            m_canvas->finder()->refreshSearchableBlocks();
            host->canvasShowNothingSelectedPlaceholder();
        }
    }
    finishWhenPageBuilt();
}

void LoaderOperation::releasePage()
{
    if (m_holdsPage && m_canvas)
        m_canvas->holdPage(false);
    m_holdsPage = false;
}

double LoaderOperation::placePercent(double percent) const
{
    CanvasHost *host = m_canvas ? m_canvas->host() : nullptr;
    if (host && (m_source == LoadSource::backButton || m_source == LoadSource::forwardButton))
        return host->canvasHistory().current()->location.percent;
    return percent;
}

void LoaderOperation::finishWhenPageBuilt()
{
    CanvasView *canvas = m_canvas ? m_canvas->canvasView() : nullptr;
    if (!canvas || !canvas->hasPendingCards()) {
        finish();
        return;
    }
    if (m_waitsForCards)
        return;
    m_waitsForCards = true;
    QPointer<LoaderOperation> self(this);
    const auto pageBuilt = [self] {
        if (!self)
            return;
        if (!self->isCancelled() && self->m_canvas && self->m_canvas->host())
            self->m_canvas->finder()->refreshSearchableBlocks();
        self->finish();
    };
    connect(canvas, &CanvasView::pendingCardsBuilt, this, pageBuilt, Qt::QueuedConnection);
    connect(canvas, &QObject::destroyed, this, pageBuilt);
}

QString LoaderOperation::windowTitle(const TopicPtr &topic)
{
    if (!topic->anchor())
        return topic->name();
    const TopicPtr parent = topic->parent();
    return parent ? parent->name() : QStringLiteral("noname");
}

void LoaderOperation::finish()
{
    if (isFinished())
        return;
    // The loads of a restored session change no tab's record, which its files hold already: each saving
    // every tab made restoring many tabs take time growing with their square. The next save (the window
    // becoming key, the end of the run) writes what else changed.
    if (!isCancelled() && m_source != LoadSource::boot) {
        if (CanvasHost *host = m_canvas ? m_canvas->host() : nullptr)
            host->canvasSaveAllTabs();
    }
    CustomOperation::finish();
}

} // namespace quillmark
