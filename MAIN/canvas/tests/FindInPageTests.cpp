#include "CanvasTestSupport.h"

#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/FindBar.h"
#include "MAIN/canvas/FindIndicatorView.h"
#include "MAIN/canvas/PageFinder.h"

#include "Trestle/tests/PictureContrast.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

namespace quillmark {

namespace {

using Action = TextFinder::Action;

class FindInPageTest : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        tab = std::make_unique<CanvasUnderTest>(services, QSize(800, 500));
        showPage(*tab, finderPage());
        finder()->refreshSearchableBlocks();
    }

    PageFinder *finder() { return tab->canvas.finder(); }

    CardView *card(const QString &anchorOrType)
    {
        for (CardVC *card : tab->canvas.canvasView()->cardVCs())
            if (card->type() == CardType::entry ? card->topic()->anchor() == anchorOrType : caseName(card->type()) == anchorOrType)
                return card->view();
        return nullptr;
    }

    // "alpha:Alpha" for a piece of a card's text, "snippet:Shape-stroke2" for a snippet.
    QString describe(const SearchableBlock &block)
    {
        const QString text = finder()->stringAt(block.globalRange.location, nullptr);
        for (CardVC *card : tab->canvas.canvasView()->cardVCs()) {
            if (card->view()->textView() == block.tv) {
                const QString name = card->topic()->anchor().value_or(caseName(card->type()));
                return name + QLatin1Char(':') + text.section(QRegularExpression(QStringLiteral("[^\\w]")), 0, 0);
            }
        }
        return QStringLiteral("snippet:") + text.section(QLatin1Char(' '), 2, 2);
    }

    QStringList describeBlocks()
    {
        QStringList list;
        for (const SearchableBlock &block : finder()->searchableBlocks())
            list.append(describe(block));
        return list;
    }

    // Where the current match lies.
    QString currentMatch()
    {
        const TextFinder &text = finder()->finder();
        if (!text.currentMatch())
            return QString();
        const std::optional<SearchableBlock> block = finder()->blockAt(text.matches().at(*text.currentMatch()).location);
        return block ? describe(*block) : QString();
    }

    SnippetExamples examples;
    std::unique_ptr<CanvasUnderTest> tab;
};

TEST_F(FindInPageTest, TheFindTextRunsThroughCardsAndSnippetsInPageOrder)
{
    // beta starts with an example (its empty first piece is dropped), and two of its
    // examples follow each other with nothing between them.
    EXPECT_EQ(describeBlocks(), (QStringList{"head:Finder", "alpha:Alpha", "snippet:Shape-stroke2", "beta:Beta", "snippet:Shape-stroke4",
                                             "snippet:InsettableShape-inset", "beta:The", "gamma:Gamma", "main:Main"}));
    qsizetype next = 0;
    for (const SearchableBlock &block : finder()->searchableBlocks()) {
        EXPECT_EQ(block.globalRange.location, next);
        EXPECT_EQ(block.globalRange.length, block.localRange.length);
        next = block.globalRange.end();
    }
    EXPECT_EQ(finder()->stringLength(), next);

    // Collapsed cards leave the find text only when the setting asks for it.
    card(QStringLiteral("alpha"))->setCollapsed(true, false, false);
    EXPECT_EQ(finder()->rebuildSearchableBlocks().size(), 9);
    settings().setExcludeCollapsedCardsFromFind(true);
    finder()->refreshSearchableBlocks();
    EXPECT_FALSE(describeBlocks().contains(QStringLiteral("alpha:Alpha")));
    EXPECT_EQ(describeBlocks().size(), 8);
    settings().setExcludeCollapsedCardsFromFind(false);
}

TEST_F(FindInPageTest, FindNextWalksThePageAndOpensTheCardOfAMatch)
{
    card(QStringLiteral("alpha"))->setCollapsed(true, true, true);
    finder()->performFindPanelAction(int(Action::showFindInterface));
    EXPECT_TRUE(tab->canvas.isFindBarVisible());
    finder()->finder().setSearchString(QStringLiteral("Needle"));
    // Collapsing moved the search start past alpha; the walk starts at the top.
    finder()->setFirstSelectedRange({0, 0});

    QStringList walked;
    for (int i = 0; i < 9; ++i) {
        finder()->performFindPanelAction(int(Action::nextMatch));
        walked.append(currentMatch());
        if (i == 1) {
            EXPECT_FALSE(card(QStringLiteral("alpha"))->isCollapsed()) << "a match in a collapsed card opens it";
            EXPECT_EQ(finder()->finder().findBar()->status(), QStringLiteral("2 of 8"));
        }
    }
    EXPECT_EQ(walked, (QStringList{"head:Finder", "alpha:Alpha", "alpha:Alpha", "snippet:Shape-stroke2", "beta:Beta",
                                   "snippet:Shape-stroke4", "snippet:InsettableShape-inset", "main:Main", "head:Finder"}));
    // Previous from the first match wraps to the last.
    finder()->performFindPanelAction(int(Action::previousMatch));
    EXPECT_EQ(currentMatch(), QStringLiteral("main:Main"));

    // The match lies in the visible area, and every match is marked.
    const trestle::TextRange match = finder()->finder().matches().at(*finder()->finder().currentMatch());
    const QRectF rect = finder()->rectsForCharacterRange(match).first();
    const int top = tab->canvas.scrollView()->verticalScrollBar()->value();
    EXPECT_GE(rect.top(), top);
    EXPECT_LE(rect.bottom(), top + tab->canvas.scrollView()->viewport()->height());
    EXPECT_EQ(FindIndicatorView::of(tab->canvas.canvasView())->rects(), finder()->rectsForCharacterRange(match));

    finder()->performFindPanelAction(int(Action::hideFindInterface));
    EXPECT_FALSE(tab->canvas.isFindBarVisible());
    EXPECT_TRUE(finder()->finder().matches().isEmpty());
}

// The places a title may break after a colon are no characters to search: a selector is found across them, and
// the match covers what the title shows.
TEST_F(FindInPageTest, ASelectorIsFoundAcrossTheTitlesBreakMarks)
{
    QTextDocument *gamma = card(QStringLiteral("gamma"))->textView()->document();
    QTextCursor(gamma).insertText(QStringLiteral("Gamma(first:") + lineBreakMark + QStringLiteral("second:)\n"));
    finder()->refreshSearchableBlocks();
    finder()->performFindPanelAction(int(Action::showFindInterface));
    finder()->finder().setSearchString(QStringLiteral("FIRST:SECOND"));
    finder()->setFirstSelectedRange({0, 0});
    finder()->performFindPanelAction(int(Action::nextMatch));
    ASSERT_EQ(finder()->finder().matches().size(), 1);
    const trestle::TextRange match = finder()->finder().matches().front();
    trestle::TextRange piece;
    const QString text = finder()->stringAt(match.location, &piece);
    EXPECT_EQ(text.mid(match.location - piece.location, match.length), QStringLiteral("first:") + lineBreakMark + QStringLiteral("second"));
}

TEST_F(FindInPageTest, ARangeFromAnEarlierPageIsNeverActedOn)
{
    finder()->finder().setSearchString(QStringLiteral("needle"));
    finder()->performFindPanelAction(int(Action::previousMatch));
    const trestle::TextRange stale = finder()->finder().matches().last();

    // A shorter page replaces this one; the finder still holds the old range.
    tab->canvas.canvasView()->clearCards();
    showPage(*tab, makeTopic(QStringLiteral("Finder"), QStringLiteral("Finder")));
    finder()->refreshSearchableBlocks();
    ASSERT_LT(finder()->stringLength(), stale.location);

    trestle::TextRange effective{-1, -1};
    EXPECT_TRUE(finder()->stringAt(stale.location, &effective).isEmpty());
    EXPECT_EQ(effective.length, 0);
    EXPECT_TRUE(finder()->rectsForCharacterRange(stale).isEmpty());
    QImage canvas(100, 100, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    finder()->drawCharactersInRange(stale, painter);
    finder()->scrollRangeToVisible(stale);
    EXPECT_TRUE(services.consoleLines.contains(QStringLiteral("bad characterIndex")));
    // The search goes on over the new page.
    finder()->performFindPanelAction(int(Action::nextMatch));
    EXPECT_EQ(currentMatch(), QStringLiteral("head:Finder"));
}

TEST_F(FindInPageTest, TheEmphasizedIndicatorComesBackFourTimes)
{
    for (const bool emphasize : {false, true}) {
        settings().setEmphasizeFindIndicator(emphasize);
        finder()->finder().setSearchString(QStringLiteral("needle"));
        finder()->setFirstSelectedRange({0, 0});
        delete FindIndicatorView::of(tab->canvas.canvasView());
        finder()->performFindPanelAction(int(Action::nextMatch));
        EXPECT_EQ(FindIndicatorView::of(tab->canvas.canvasView())->timesShown(), 1);
        if (emphasize)
            ASSERT_TRUE(waitUntil([&] { return FindIndicatorView::of(tab->canvas.canvasView())->timesShown() == 5; }));
        else
            animationClock().step(600); // longer than the four repeats would take
        EXPECT_EQ(FindIndicatorView::of(tab->canvas.canvasView())->timesShown(), emphasize ? 5 : 1);
    }
    settings().setEmphasizeFindIndicator(false);
}

TEST_F(FindInPageTest, SelectingAndCollapsingMoveWhereTheSearchStarts)
{
    // A selection after beta's first example maps through the piece that holds it.
    CanvasTextView *beta = card(QStringLiteral("beta"))->textView();
    const qsizetype local = beta->toPlainText().indexOf(QStringLiteral("needle"));
    QTextCursor cursor(beta->document());
    cursor.setPosition(int(local));
    cursor.setPosition(int(local + 6), QTextCursor::KeepAnchor);
    beta->setTextCursor(cursor);
    const trestle::TextRange selected = finder()->firstSelectedRange();
    EXPECT_EQ(selected.length, 6);
    const SearchableBlock block = *finder()->blockAt(selected.location);
    EXPECT_EQ(block.tv, beta);
    EXPECT_EQ(block.toLocal(selected.location), local);

    const auto startOf = [this](const QString &name) {
        for (const SearchableBlock &block : finder()->searchableBlocks())
            if (block.tv == card(name)->textView() && block.holdsLocal(0))
                return block.globalRange.location;
        return qsizetype(-1);
    };
    // Collapsing alpha: beta's text has no start (it begins with an example), so gamma's.
    card(QStringLiteral("alpha"))->controller()->collapse();
    EXPECT_EQ(finder()->firstSelectedRange(), (trestle::TextRange{startOf(QStringLiteral("gamma")), 0}));
    card(QStringLiteral("alpha"))->controller()->expand();
    EXPECT_EQ(finder()->firstSelectedRange(), (trestle::TextRange{startOf(QStringLiteral("alpha")), 0}));

    tab->canvas.canvasView()->clearCards();
    EXPECT_EQ(finder()->firstSelectedRange(), (trestle::TextRange{0, 0}));
}

// Every match is marked so that its characters read, 4.5:1 from the mark, in either appearance:
// the current one while the indicator pops up over it and after it has gone, the others too,
// whatever colour their text has (the page's label colour, or a code colour that reads on the
// card but not on a yellow wash).
TEST_F(FindInPageTest, EveryMatchReadsInBothAppearances)
{
    struct TextColours {
        const char *what;
        QColor light;
        QColor dark;
    };
    const TextColours colours[] = {
        {"label", QColor(0x1D, 0x1D, 0x1F), QColor(0xE8, 0xE8, 0xEA)},
        {"code keyword", QColor(0x9B, 0x23, 0x93), QColor(0xFD, 0x8C, 0x69)},
    };
    for (const bool dark : {false, true}) {
        stores.darkMode().setDark(dark);
        for (const TextColours &colour : colours) {
            const std::string what = std::string(colour.what) + (dark ? ", dark" : ", light");
            for (CardVC *card : tab->canvas.canvasView()->cardVCs()) {
                QTextCursor all(card->view()->textView()->document());
                all.select(QTextCursor::Document);
                QTextCharFormat text;
                text.setForeground(dark ? colour.dark : colour.light);
                all.mergeCharFormat(text);
            }
            finder()->finder().setSearchString(QStringLiteral("needle"));
            finder()->setFirstSelectedRange({0, 0});
            finder()->performFindPanelAction(int(Action::nextMatch));
            CanvasView *canvas = tab->canvas.canvasView();
            const TextFinder &text = finder()->finder();
            ASSERT_GE(text.matches().size(), 2);
            // The characters alone, clear of the mark's rounded ends.
            const auto boxOf = [&](qsizetype index) {
                return finder()->rectsForCharacterRange(text.matches().at(index)).first().toAlignedRect().adjusted(1, 1, -1, -1);
            };
            const qsizetype current = *text.currentMatch();
            const QRect currentBox = boxOf(current);
            const QRect otherBox = boxOf(current == 0 ? 1 : 0);
            FindIndicatorView *indicator = FindIndicatorView::of(canvas);
            ASSERT_TRUE(indicator && indicator->isVisible());
            animationClock().step(600); // past its pop, at its full size
            EXPECT_GE(trestle::contrastIn(canvas->grab().toImage(), currentBox).strongest, 4.5) << "indicator, " << what;
            indicator->dismiss();
            const QImage page = canvas->grab().toImage();
            EXPECT_GE(trestle::contrastIn(page, currentBox).strongest, 4.5) << "current match, " << what;
            EXPECT_GE(trestle::contrastIn(page, otherBox).strongest, 4.5) << "other match, " << what;
            // The current match stands apart from the others.
            EXPECT_NE(trestle::contrastIn(page, currentBox).ground, trestle::contrastIn(page, otherBox).ground) << what;
        }
    }
    stores.darkMode().setDark(false);
}

} // namespace

} // namespace quillmark
