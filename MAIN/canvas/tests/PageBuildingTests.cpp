#include "CanvasTestSupport.h"

#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/canvas/PageFinder.h"

#include "MAIN/services/OperationQueue.h"

#include <QScrollArea>
#include <QScrollBar>

namespace quillmark {

namespace {

// A page planned the way a load plans it, next to the same page built at once, in views
// too short for the whole page: the cards in view come first, the rest on later turns.
class PageBuildingTest : public CanvasTest {
protected:
    static constexpr QSize viewSize{800, 110};

    void SetUp() override
    {
        CanvasTest::SetUp();
        whole = std::make_unique<CanvasUnderTest>(services, viewSize);
        showPage(*whole, finderPage());
        planned = std::make_unique<CanvasUnderTest>(services, viewSize);
        page = finderPage();
        planned->host.history.current()->setGroupTopic(page);
        canvas()->planCards(LoadSource::sidebarTOC, page, std::nullopt);
        canvas()->layoutCards(false);
    }

    CanvasView *canvas() { return planned->canvas.canvasView(); }
    QScrollBar *bar(CanvasUnderTest &tab) { return tab.canvas.scrollView()->verticalScrollBar(); }

    TopicPtr entry(const QString &anchor) const
    {
        for (const TopicPtr &topic : page->subtopics())
            if (topic->anchor() == anchor)
                return topic;
        return nullptr;
    }

    CardVC *builtCard(CanvasUnderTest &tab, const QString &description)
    {
        for (CardVC *card : tab.canvas.canvasView()->cardVCs())
            if (card->description() == description)
                return card;
        return nullptr;
    }

    void waitForWholePage()
    {
        ASSERT_TRUE(waitUntil([this] { return !canvas()->hasPendingCards(); }));
        ASSERT_FALSE(canvas()->hasPendingCards());
    }

    // "entry - gamma: Finder/gamma" and the frame of each card, in page order.
    static QStringList layoutOf(CanvasUnderTest &tab)
    {
        QStringList cards;
        for (CardVC *card : tab.canvas.canvasView()->cardVCs()) {
            const QRect frame = card->view()->frame();
            cards.append(QStringLiteral("%1 @%2,%3 %4x%5")
                             .arg(card->description())
                             .arg(frame.x())
                             .arg(frame.y())
                             .arg(frame.width())
                             .arg(frame.height()));
        }
        return cards;
    }

    SnippetExamples examples;
    std::unique_ptr<CanvasUnderTest> whole;
    std::unique_ptr<CanvasUnderTest> planned;
    TopicPtr page;
};

TEST_F(PageBuildingTest, TheTopComesFirstAndThePageEndsAsIfBuiltAtOnce)
{
    planned->canvas.pageScroller().scrollTo(std::nullopt, std::nullopt, 0, 0, {});
    const qsizetype firstView = canvas()->cardVCs().size();
    EXPECT_GE(firstView, 1);
    EXPECT_LT(firstView, whole->canvas.canvasView()->cardVCs().size());
    ASSERT_TRUE(canvas()->hasPendingCards());
    // The built cards reach past the bottom of the view.
    const QRect last = canvas()->cardVCs().last()->view()->frame();
    EXPECT_GE(last.bottom() + settings().canvasMargins().bottom, planned->canvas.scrollView()->viewport()->height());

    waitForWholePage();
    EXPECT_EQ(layoutOf(*planned), layoutOf(*whole));
    EXPECT_EQ(canvas()->height(), whole->canvas.canvasView()->height());
    EXPECT_EQ(bar(*planned)->value(), 0);
}

TEST_F(PageBuildingTest, AReadingPositionFarDownIsRestoredAndKeptWhileTheRestIsBuilt)
{
    const QString gamma = entry(QStringLiteral("gamma"))->fullcode();
    planned->canvas.pageScroller().scrollTo(gamma, std::nullopt, 0.5, 0, {});
    ASSERT_TRUE(canvas()->hasPendingCards());
    ScrollLocation location = planned->canvas.pageScroller().currentScrollLocation();
    ASSERT_NE(location.card, nullptr);
    EXPECT_EQ(location.card->topic()->anchor(), QStringLiteral("gamma"));
    EXPECT_NEAR(location.percent, 0.5, 0.02);
    // The cards above the place were not needed for it.
    EXPECT_EQ(builtCard(*planned, QStringLiteral("head - Finder: Finder")), nullptr);

    // Cards built above the place move the page with them: the reader stays where they were,
    // exactly where a page built at once puts them.
    waitForWholePage();
    location = planned->canvas.pageScroller().currentScrollLocation();

    ASSERT_NE(location.card, nullptr);
    EXPECT_EQ(location.card->topic()->anchor(), QStringLiteral("gamma"));
    whole->canvas.pageScroller().scrollTo(gamma, std::nullopt, 0.5, 0, {});
    EXPECT_NEAR(bar(*planned)->value(), bar(*whole)->value(), 1);
}

TEST_F(PageBuildingTest, ScrollingIntoPlacesNotBuiltBuildsThemBeforeTheyArePainted)
{
    planned->canvas.pageScroller().scrollTo(std::nullopt, std::nullopt, 0, 0, {});
    ASSERT_TRUE(canvas()->hasPendingCards());
    QScrollBar *scroll = bar(*planned);
    scroll->setValue(scroll->maximum());
    // No turn of the event loop yet: every line of the visible area lies in a built card's
    // reading span.
    // The page's last card can be scrolled to the top: below it the view shows no card.
    const int height = planned->canvas.scrollView()->viewport()->height();
    const int end = std::min(scroll->value() + height,
                             int(planned->canvas.pageScroller().readingSpan(canvas()->cardVCs().last()->view()->frame()).second));
    for (int y = scroll->value(); y < end; y += 5) {
        const QList<CardVC *> cards = canvas()->cardVCs();
        EXPECT_TRUE(std::any_of(cards.cbegin(), cards.cend(),
                                [this, y](CardVC *card) {
                                    const auto [start, end] = planned->canvas.pageScroller().readingSpan(card->view()->frame());
                                    return start <= y && y <= end;
                                }))
            << "line " << y << " of the view shows no card";
    }
    EXPECT_NE(builtCard(*planned, QStringLiteral("main - Finder: Finder")), nullptr);
}

TEST_F(PageBuildingTest, FindSearchesCardsNotBuiltYet)
{
    planned->canvas.pageScroller().scrollTo(std::nullopt, std::nullopt, 0, 0, {});
    ASSERT_EQ(builtCard(*planned, QStringLiteral("entry - gamma: Finder/gamma")), nullptr);
    planned->canvas.finder()->refreshSearchableBlocks();
    TextFinder &finder = planned->canvas.finder()->finder();
    finder.setSearchString(QStringLiteral("later lines"));
    planned->canvas.finder()->performFindPanelAction(int(TextFinder::Action::nextMatch));

    ASSERT_EQ(finder.matches().size(), 1);
    CardVC *gamma = builtCard(*planned, QStringLiteral("entry - gamma: Finder/gamma"));
    ASSERT_NE(gamma, nullptr);
    const std::optional<SearchableBlock> block = planned->canvas.finder()->blockAt(finder.matches().first().location);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->tv.data(), static_cast<QTextEdit *>(gamma->view()->textView()));
    // The match was brought into view.
    const QRectF rect = planned->canvas.finder()->rectsForCharacterRange(finder.matches().first()).first();
    EXPECT_GE(rect.top(), bar(*planned)->value());
    EXPECT_LE(rect.bottom(), bar(*planned)->value() + planned->canvas.scrollView()->viewport()->height());
}

// Loads through the operation queue, as a tab does: a link or the sidebar naming an entry
// far down the page, and a tab restored at start-up with its reading position. The place
// shown is the one the page built at once gives.
TEST_F(PageBuildingTest, ALoadOfAFarEntryShowsItAndFinishesWithTheWholePage)
{
    const struct {
        LoadSource source;
        double storedPercent;
        double placePercent;
    } cases[] = {{LoadSource::sidebarTOC, 0.7, 0.0}, {LoadSource::boot, 0.7, 0.7}};
    for (const auto &test : cases) {
        CanvasUnderTest tab(services, viewSize);
        const TopicPtr target = entry(QStringLiteral("gamma"));
        tab.host.history.current()->location.percent = test.storedPercent;
        auto load = std::make_shared<LoaderOperation>(&tab.canvas, test.source, target, false);
        OperationQueue::main().addOperation(load);
        ASSERT_TRUE(waitUntil([&load] { return load->isFinished(); }));
        ASSERT_TRUE(load->isFinished());

        EXPECT_FALSE(tab.canvas.canvasView()->hasPendingCards());
        EXPECT_EQ(layoutOf(tab), layoutOf(*whole));
        whole->canvas.pageScroller().scrollTo(target->fullcode(), std::nullopt, test.placePercent, 0, {});
        // Within the pixel the place was rounded to where the card first stood.
        EXPECT_NEAR(bar(tab)->value(), bar(*whole)->value(), 1) << int(test.source);
        const ScrollLocation location = tab.canvas.pageScroller().currentScrollLocation();
        ASSERT_NE(location.card, nullptr) << int(test.source);
        EXPECT_EQ(location.card->description(), whole->canvas.pageScroller().currentScrollLocation().card->description());
        // The find text is that of the whole page.
        EXPECT_EQ(tab.canvas.finder()->searchableBlocks().size(), tab.canvas.finder()->rebuildSearchableBlocks().size());
        // A restored session's loads save nothing: the tab files hold what they show.
        EXPECT_EQ(tab.host.saves, test.source == LoadSource::boot ? 0 : 1);
    }
}

// Cards' frames are rounded to whole pixels one by one, so each card built above moves the entry a load opened by
// a pixel more or less than the card before it: the reader stays at the start of that entry whatever the text
// size makes of the heights, on a page of a dozen entries of one to four lines under an example 40.3 points tall.
TEST_F(PageBuildingTest, ALoadedEntryStaysAtTheTopWhileTheCardsAboveAreBuilt)
{
    TopicList entries;
    for (int i = 1; i <= 12; ++i)
        entries.append(makeTopic(QStringLiteral("shelf-%1").arg(i), QStringLiteral("Shelf"), QStringLiteral("shelf-%1").arg(i)));
    const TopicPtr shelf = makeTopic(QStringLiteral("Shelf"), QStringLiteral("Shelf"), std::nullopt, entries);
    for (const double zoom : {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9}) {
        settings().setTextZoomLevel(zoom);
        for (const int index : {7, 11}) {
            CanvasUnderTest tab(services, viewSize);
            const TopicPtr &target = entries[index];
            auto load = std::make_shared<LoaderOperation>(&tab.canvas, LoadSource::sidebarTOC, target, false);
            OperationQueue::main().addOperation(load);
            ASSERT_TRUE(waitUntil([&load] { return load->isFinished(); }));
            ASSERT_TRUE(load->isFinished());
            const ScrollLocation location = tab.canvas.pageScroller().currentScrollLocation();
            ASSERT_NE(location.card, nullptr) << index << " " << zoom;
            EXPECT_EQ(location.card->topic()->anchor(), target->anchor()) << zoom;
            EXPECT_EQ(location.percent, 0) << index << " " << zoom;
        }
    }
}

// A load builds the cards its place shows one per turn of the event loop, so that no turn
// holds the program for a whole view of cards, and paints none of them until all are built.
// A load cancelled on the way gives the page back to painting.
TEST_F(PageBuildingTest, ALoadBuildsTheViewACardPerTurnAndPaintsItWhole)
{
    for (const bool cancelled : {false, true}) {
        CanvasUnderTest tab(services, QSize(800, 400));
        QWidget *viewport = tab.canvas.scrollView()->viewport();
        const TopicPtr beta = entry(QStringLiteral("beta"));
        auto load = std::make_shared<LoaderOperation>(&tab.canvas, LoadSource::sidebarTOC, beta, false);
        OperationQueue::main().addOperation(load);
        qsizetype built = 0;
        int heldTurns = 0;
        while (!load->isFinished() && heldTurns < 100) {
            QCoreApplication::processEvents();
            const qsizetype now = tab.canvas.canvasView()->cardVCs().size();
            if (!viewport->updatesEnabled()) {
                ++heldTurns;
                EXPECT_LE(now - built, 1) << "turn " << heldTurns;
                if (cancelled && now > 0)
                    load->cancel();
            }
            built = now;
            if (viewport->updatesEnabled() && heldTurns > 0)
                break;
        }
        EXPECT_GE(heldTurns, cancelled ? 1 : 2);
        ASSERT_TRUE(waitUntil([&load] { return load->isFinished(); }));
        EXPECT_TRUE(viewport->updatesEnabled());
        if (cancelled)
            continue;
        // The place is where the page built at once has it.
        const QScrollBar *scroll = bar(tab);
        whole->canvas.pageScroller().scrollTo(beta->fullcode(), std::nullopt, 0, 0, {});
        EXPECT_NEAR(scroll->value(), bar(*whole)->value(), 1);
    }
}

// A page given back to painting stacks the card built last, as a load cut short between a card and
// its stacking leaves it.
TEST_F(PageBuildingTest, APageGivenBackToPaintingHasItsCardsStacked)
{
    planned->canvas.holdPage(true);
    ASSERT_TRUE(canvas()->buildNextCardIn(QRectF(QPointF(0, 0), viewSize)));
    planned->canvas.holdPage(false);
    ASSERT_EQ(canvas()->cardVCs().size(), 1);
    EXPECT_EQ(layoutOf(*planned).first(), layoutOf(*whole).first());
}

// The cards of a page left disappear at once, and are deleted one per turn of the event loop.
TEST_F(PageBuildingTest, APageLeftIsHiddenAtOnceAndDeletedACardPerTurn)
{
    QList<QPointer<QWidget>> views;
    for (CardVC *card : whole->canvas.canvasView()->cardVCs())
        views.append(card->view());
    ASSERT_GE(views.size(), 3);
    whole->canvas.canvasView()->clearCards();
    EXPECT_TRUE(whole->canvas.canvasView()->cardVCs().isEmpty());
    const auto alive = [&views] { return std::count_if(views.cbegin(), views.cend(), [](const auto &view) { return !view.isNull(); }); };
    EXPECT_EQ(alive(), views.size());
    for (const QPointer<QWidget> &view : std::as_const(views))
        EXPECT_FALSE(view->isVisible());
    for (int turn = 0; turn < 100 && alive() > 0; ++turn) {
        const auto before = alive();
        QCoreApplication::processEvents();
        EXPECT_GE(alive(), before - 1) << "turn " << turn;
    }
    EXPECT_EQ(alive(), 0);
}

// The sidebar follows the card at the top only as the reader scrolls: the entry a load opens
// stays chosen while the rest of the page is built around it, whether the page was new or
// already shown (and then scrolled to the entry).
TEST_F(PageBuildingTest, TheSidebarStaysOnTheEntryALoadOpened)
{
    for (const char *anchor : {"alpha", "beta", "gamma"}) {
        for (const bool pageShownFirst : {false, true}) {
            CanvasUnderTest tab(services, viewSize);
            if (pageShownFirst) {
                auto open = std::make_shared<LoaderOperation>(&tab.canvas, LoadSource::sidebarTOC, page, false);
                OperationQueue::main().addOperation(open);
                ASSERT_TRUE(waitUntil([&open] { return open->isFinished(); }));
                tab.host.sidebarCards.clear();
            }
            const TopicPtr target = entry(QString::fromLatin1(anchor));
            // As a tab starts a load: the scroll to the entry is not the reader's.
            tab.host.pauseSidebarSync = true;
            auto load = std::make_shared<LoaderOperation>(&tab.canvas, LoadSource::sidebarTOC, target, false);
            OperationQueue::main().addOperation(load);
            ASSERT_TRUE(waitUntil([&load] { return load->isFinished(); }));
            ASSERT_TRUE(load->isFinished());
            QCoreApplication::processEvents(); // the last reports of scrolls

            const std::string what = std::string(anchor) + (pageShownFirst ? " in the page shown" : " on a new page");
            ASSERT_FALSE(tab.host.sidebarCards.isEmpty()) << what;
            for (CardVC *card : std::as_const(tab.host.sidebarCards))
                EXPECT_EQ(card ? card->topic() : nullptr, target) << what;
            ASSERT_NE(tab.canvas.pageScroller().currentScrollLocation().card, nullptr) << what;
            EXPECT_EQ(tab.canvas.pageScroller().currentScrollLocation().card->topic(), target) << what;
        }
    }
}

} // namespace

} // namespace quillmark
