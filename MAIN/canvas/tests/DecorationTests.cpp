#include "CanvasTestSupport.h"

#include "MAIN/canvas/BadgeView.h"
#include "MAIN/canvas/BookmarkIndicatorsView.h"
#include "MAIN/canvas/CanvasAnimation.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CardCollapseBarView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/PageFinder.h"
#include "MAIN/canvas/PlatformIndicatorsView.h"

#include "MAIN/model/PlatformVersions.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/stores/state/TabContents.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/Markup.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QSet>
#include <QTextBlock>

namespace quillmark {

namespace {

using Configuration = BadgeView::Configuration;

PlatformVersion version(const char *introduced, const char *deprecated = nullptr, const char *obsoleted = nullptr)
{
    const auto text = [](const char *value) { return value ? std::optional<QString>(QString::fromLatin1(value)) : std::nullopt; };
    return {text(introduced), text(deprecated), text(obsoleted)};
}

QString backgroundName(const Configuration &configuration) { return configuration.backgroundColors.value(0).name; }

CardView *cardFor(CanvasUnderTest &tab, const QString &anchor)
{
    for (CardVC *card : tab.canvas.canvasView()->cardVCs())
        if (card->topic()->anchor() == anchor)
            return card->view();
    return nullptr;
}

CardView *cardOfType(CanvasUnderTest &tab, CardType type)
{
    for (CardVC *card : tab.canvas.canvasView()->cardVCs())
        if (card->type() == type)
            return card->view();
    return nullptr;
}

QStringList titles(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list.append(action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    return list;
}

qreal textAlphaOf(const CardView *card) { return CanvasAnimation::targetValue(card, "textAlpha").toDouble(); }

class DecorationTest : public CanvasTest {};

TEST_F(DecorationTest, BadgesShowTheAvailabilityInItsColours)
{
    struct Case {
        PlatformVersion versions;
        std::optional<QString> trailingText;
        QString trailingColour;
        bool unavailable;
    };
    const Case cases[] = {
        {version("13.0"), QStringLiteral("13.0+"), QStringLiteral("badge-available-background"), false},
        {version("10.15", "13.0"), QStringLiteral("10.15-13.0"), QStringLiteral("badge-deprecated-background"), false},
        {version("10.15", nullptr, "12.0"), QStringLiteral("10.15+, 12.0!"), QStringLiteral("badge-obsolete-background"), false},
        {version("10.15", "11.0", "12.0"), QStringLiteral("10.15-11.0, 12.0!"), QStringLiteral("badge-obsolete-background"), false},
        // Only deprecated: deprecated colours, but nothing to show on the right.
        {version(nullptr, "13.0"), std::nullopt, QStringLiteral("badge-deprecated-background"), false},
        // "!" in the table of contents: the struck-through name alone.
        {version(nullptr), std::nullopt, QStringLiteral("badge-available-background"), true},
    };
    trestle::DarkModeState appearance;
    for (const Case &c : cases) {
        PlatformVersions versions;
        versions.insert(Platform::macOS, c.versions);
        const std::unique_ptr<BadgeView> badge = makePlatformBadge(Platform::macOS, versions, appearance);
        ASSERT_TRUE(badge);
        SCOPED_TRACE(c.trailingText.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(badge->leadingText(), QStringLiteral("macOS"));
        EXPECT_EQ(badge->trailingText().has_value(), c.trailingText.has_value());
        if (c.trailingText && badge->trailingText()) {
            EXPECT_EQ(*badge->trailingText(), *c.trailingText);
        }
        EXPECT_EQ(backgroundName(badge->trailingConfiguration()), c.trailingColour);
        EXPECT_EQ(badge->isUnavailable(), c.unavailable);
        EXPECT_EQ(backgroundName(badge->leadingConfiguration()),
                  c.unavailable ? QStringLiteral("badge-disabled-background") : QStringLiteral("badge-label-background"));

        // Painted: each part in its background colour for the appearance, just inside its top edge.
        badge->resize(int(std::ceil(badge->intrinsicWidth())), 20);
        for (const bool dark : {false, true}) {
            appearance.setDark(dark);
            QImage picture(badge->size(), QImage::Format_ARGB32);
            picture.fill(Qt::white);
            badge->render(&picture);
            const auto colourOf = [dark](const Configuration &configuration) {
                return configuration.backgroundColors.first().resolved(dark).rgb();
            };
            EXPECT_EQ(picture.pixel(int(badge->leadingPartWidth() / 2), 1), colourOf(badge->leadingConfiguration())) << dark;
            if (badge->trailingText()) {
                EXPECT_EQ(picture.pixel(int(badge->leadingPartWidth() + badge->trailingPartWidth() / 2), 1),
                          colourOf(badge->trailingConfiguration()))
                    << dark;
            }
        }
        appearance.setDark(false);
    }
    EXPECT_FALSE(makePlatformBadge(Platform::iOS, PlatformVersions(), appearance));
}

TEST_F(DecorationTest, ABadgeIsAsWideAsItsTextsAndFillsItsHeight)
{
    const trestle::DarkModeState appearance;
    PlatformVersions versions;
    versions.insert(Platform::watchOS, version("6.0"));
    const std::unique_ptr<BadgeView> badge = makePlatformBadge(Platform::watchOS, versions, appearance);
    EXPECT_DOUBLE_EQ(badge->intrinsicWidth(), badge->leadingTextWidth() + badge->trailingTextWidth() + 20);
    badge->setTrailingText(std::nullopt);
    EXPECT_DOUBLE_EQ(badge->intrinsicWidth(), badge->leadingTextWidth() + 10);

    badge->resize(80, 20);
    EXPECT_DOUBLE_EQ(badge->cornerRadius(), 3.6);
    // The font whose line fills the 14 points between the vertical margins.
    const QFont font = badge->textAttributes(Qt::black, true).font;
    EXPECT_EQ(font.pixelSize(), qRound(14 * 12 / badge->unitFont()));
    EXPECT_NEAR(QFontMetricsF(font).height(), 14, 1.5);
}

TEST_F(DecorationTest, TheBadgeRowClosesUpOverHiddenPlatforms)
{
    TopicPtr topic = makeTopic(QStringLiteral("t"), QStringLiteral("T"));
    topic->versions().insert(Platform::macOS, version("13.0"));
    topic->versions().insert(Platform::iOS, version(nullptr));
    topic->versions().insert(Platform::tvOS, version("16.0"));
    for (const bool hideUnavailable : {false, true}) {
        settings().setCardHideUnavailablePlatforms(hideUnavailable);
        PlatformIndicatorsView row(topic, settings(), stores.darkMode());
        row.layoutBadges(false);
        ASSERT_EQ(row.badges().size(), 3);
        const int mac = row.macOS()->width();
        EXPECT_EQ(row.iOS()->x(), mac + 6);
        EXPECT_EQ(row.iOS()->width() == 0, hideUnavailable);
        EXPECT_EQ(row.iOS()->alpha(), hideUnavailable ? 0.0 : 1.0);
        EXPECT_EQ(row.tvOS()->x(), hideUnavailable ? mac + 6 : row.iOS()->geometry().right() + 1 + 6);
        EXPECT_EQ(row.rowWidth(), row.tvOS()->geometry().right() + 1);
    }
    settings().setCardHideUnavailablePlatforms(false);
}

TEST_F(DecorationTest, TheTextStartsBelowTheBadgeRow)
{
    struct Case {
        bool withVersions;
        bool hideAvailability;
        qreal textTop;
        qreal rowAlpha;
    };
    // Without badges the row keeps no room (and shows nothing, whatever its alpha).
    const Case cases[] = {{true, false, 45, 1.0}, {true, true, 20, 0.0}, {false, false, 20, 1.0}};
    for (const Case &c : cases) {
        settings().setCardHideAvailability(c.hideAvailability);
        CanvasUnderTest tab(services);
        TopicPtr page = finderPage();
        if (!c.withVersions)
            for (const TopicPtr &entry : page->subtopics())
                entry->setVersions(PlatformVersions());
        showPage(tab, page);
        CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
        EXPECT_EQ(alpha->indicatorRowHeight(), c.textTop);
        EXPECT_EQ(alpha->textView()->y(), int(c.textTop));
        EXPECT_EQ(alpha->platformIndicators()->alpha(), c.rowAlpha);
        EXPECT_EQ(alpha->hasBadges(), c.withVersions);
        if (c.withVersions && !c.hideAvailability) {
            // The row ends where the text does, 20 points below the card's top.
            const QRect row = alpha->platformIndicators()->geometry();
            EXPECT_EQ(row.top(), 20);
            EXPECT_EQ(row.right() + 1, alpha->width() - 10 - int(CanvasTextView::lineFragmentPadding));
        }
    }
    settings().setCardHideAvailability(false);
}

// A row of badges wider than its card goes on in further lines, each ending where the text does:
// every badge stays inside the card, and the text starts below the last line.
TEST_F(DecorationTest, ABadgeRowWiderThanItsCardWraps)
{
    const struct {
        int canvasWidth;
        int lines;
    } cases[] = {{800, 1}, {300, 2}, {190, 4}};
    for (const auto &c : cases) {
        CanvasUnderTest tab(services, QSize(c.canvasWidth, 600));
        const TopicPtr page = finderPage();
        for (const TopicPtr &entry : page->subtopics())
            for (const Platform platform : allPlatforms)
                entry->versions().insert(platform, version("13.0"));
        showPage(tab, page);
        CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
        const int textEnd = alpha->width() - 10 - int(CanvasTextView::lineFragmentPadding);
        QSet<int> lines;
        for (const BadgeView *badge : alpha->platformIndicators()->badges()) {
            const QRect place(badge->mapTo(alpha, QPoint()), badge->size());
            EXPECT_GE(place.left(), 10) << c.canvasWidth;
            EXPECT_LE(place.right() + 1, textEnd) << c.canvasWidth;
            EXPECT_LE(place.bottom() + 1 + settings().platformIndicatorSeparation(), alpha->textView()->y()) << c.canvasWidth;
            lines.insert(place.top());
        }
        EXPECT_EQ(lines.size(), c.lines) << c.canvasWidth;
        // Each line ends where the text does.
        for (const int top : std::as_const(lines)) {
            int right = 0;
            for (const BadgeView *badge : alpha->platformIndicators()->badges())
                if (badge->mapTo(alpha, QPoint()).y() == top)
                    right = std::max(right, badge->mapTo(alpha, QPoint(badge->width(), 0)).x());
            EXPECT_EQ(right, textEnd) << c.canvasWidth << " line at " << top;
        }
    }
}

TEST_F(DecorationTest, ACollapsedCardShowsTheTextUpToItsLimit)
{
    CanvasUnderTest tab(services, QSize(800, 2000));
    const TopicPtr page = finderPage();
    for (const TopicPtr &entry : page->subtopics())
        tab.host.history.current()->setCollapsed(entry, std::nullopt, true);
    showPage(tab, page);
    const auto bottomOf = [](CardView *card, const QList<trestle::TextRange> &found) {
        return card->textView()->glyphRect(found.first())->bottom();
    };
    CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
    CardView *beta = cardFor(tab, QStringLiteral("beta"));
    CardView *gamma = cardFor(tab, QStringLiteral("gamma"));
    const std::pair<CardView *, qreal> cases[] = {
        {alpha, bottomOf(alpha, trestle::rangesOfPattern(*alpha->textView()->document(), trestle::collapseLimitPattern))},
        // No limit and no definition.
        {beta, 100},
        // The definition and a collapse bar's height below it.
        {gamma, bottomOf(gamma, trestle::contentRanges(*gamma->textView()->document(), trestle::beginDefTag, trestle::endDefTag)) + 20},
    };
    for (const auto &[card, height] : cases) {
        EXPECT_TRUE(card->isCollapsed());
        EXPECT_NEAR(card->textView()->height(), height, 1);
        // No bottom margin while collapsed.
        EXPECT_NEAR(card->height(), card->textView()->height() + card->indicatorRowHeight(), 1);
        EXPECT_EQ(card->ellipsisView()->alpha(), 1.0);
        EXPECT_EQ(card->ellipsisView()->geometry().bottom() + 1, card->height() - 8);
        EXPECT_NEAR(textAlphaOf(card), 0.4, 0.001);
    }
    EXPECT_LT(gamma->textView()->height(), gamma->textView()->textHeight(gamma->textView()->width()));
}

TEST_F(DecorationTest, ACollapseBarCollapsesAndExpandsItsCard)
{
    CanvasUnderTest tab(services);
    // alpha's page is a bookmark folder whose code is the number 12.
    TopicPtr page = finderPage();
    page->setType(TopicType::bookmark);
    page->setCode(QStringLiteral("12"));
    showPage(tab, page);
    tab.canvas.finder()->refreshSearchableBlocks();
    CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
    const int expandedHeight = alpha->height();
    CardCollapseBarView *top = alpha->collapseTopView();
    ASSERT_TRUE(top && alpha->collapseBottomView());
    EXPECT_FALSE(top->showsChevronUp());
    EXPECT_TRUE(alpha->collapseBottomView()->showsChevronUp());

    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_TRUE(alpha->isCollapsed());
    EXPECT_TRUE(top->showsChevronUp());
    EXPECT_NEAR(textAlphaOf(alpha), 0.4, 0.001);
    EXPECT_EQ(CanvasAnimation::targetValue(alpha->ellipsisView(), "alpha").toDouble(), 1.0);
    EXPECT_EQ(CanvasAnimation::targetValue(alpha->platformIndicators(), "alpha").toDouble(), 0.4);
    EXPECT_LT(alpha->frame().height(), expandedHeight);
    EXPECT_TRUE(tab.host.history.current()->collapsedTopics.contains(QStringLiteral("12/Finder/alpha")));
    ASSERT_TRUE(waitUntil([&] { return alpha->height() == alpha->frame().height(); })) << "the relayout has moved the card";

    QTest::mouseClick(alpha->collapseBottomView(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    EXPECT_FALSE(alpha->isCollapsed());
    EXPECT_FALSE(top->showsChevronUp());
    EXPECT_EQ(CanvasAnimation::targetValue(alpha->ellipsisView(), "alpha").toDouble(), 0.0);
    EXPECT_EQ(alpha->frame().height(), expandedHeight);
    EXPECT_TRUE(tab.host.history.current()->collapsedTopics.isEmpty());
    EXPECT_NEAR(textAlphaOf(alpha), 1.0, 0.001);

    // Head, main and tail cards never collapse.
    CardView *head = cardOfType(tab, CardType::head);
    head->setCollapsed(true, true, true);
    EXPECT_FALSE(head->isCollapsed());
}

TEST_F(DecorationTest, CollapseBarsBelongToEntryCardsWithAnOutline)
{
    struct Case {
        bool hideShadow;
        bool drawBorder;
        bool entryBars;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        settings().setCardHideShadow(c.hideShadow);
        settings().setCardDrawBorder(c.drawBorder);
        CanvasUnderTest tab(services);
        showPage(tab, finderPage());
        EXPECT_EQ(cardFor(tab, QStringLiteral("alpha"))->collapseTopView()->isVisible(), c.entryBars);
        EXPECT_EQ(cardFor(tab, QStringLiteral("alpha"))->hasShadow(), !c.hideShadow);
        EXPECT_FALSE(cardOfType(tab, CardType::head)->collapseTopView()->isVisible());
    }
    settings().setCardHideShadow(false);
    settings().setCardDrawBorder(false);
}

TEST_F(DecorationTest, DecorationsAreMadeOncePerCard)
{
    CanvasUnderTest tab(services);
    showPage(tab, finderPage());
    CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
    const QList<QWidget *> before = {alpha->collapseTopView(), alpha->collapseBottomView(), alpha->platformIndicators(),
                                     alpha->bookmarkIndicators(), alpha->ellipsisView()};
    alpha->hide();
    alpha->show();
    alpha->setUpDecorations();
    tab.canvas.canvasView()->layoutCards(false);
    const QList<QWidget *> after = {alpha->collapseTopView(), alpha->collapseBottomView(), alpha->platformIndicators(),
                                    alpha->bookmarkIndicators(), alpha->ellipsisView()};
    EXPECT_EQ(after, before);
    EXPECT_EQ(alpha->findChildren<CardCollapseBarView *>().size(), 2);
    EXPECT_EQ(alpha->findChildren<BadgeView *>().size(), 2);
}

TEST_F(DecorationTest, BookmarkMarkersShowTheFoldersThatHoldTheTopic)
{
    BookmarkManager &store = stores.bookmarks();
    const QString fullcode = QStringLiteral("Finder/alpha");
    store.addFolder(std::make_shared<BookmarkFolder>(70, QStringLiteral("Work"), BookmarkFolder::Color::red, QStringList{fullcode}), 0,
                    false);
    store.addFolder(std::make_shared<BookmarkFolder>(71, QStringLiteral("Later"), BookmarkFolder::Color::blue, QStringList{fullcode}), 0,
                    false);
    CanvasUnderTest tab(services);
    showPage(tab, finderPage());
    CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
    BookmarkIndicatorsView *markers = alpha->bookmarkIndicators();
    ASSERT_EQ(markers->bookmarks().size(), 2);
    EXPECT_EQ(markers->bookmarks().at(0)->folderId, 70);
    EXPECT_EQ(markers->parentWidget(), tab.canvas.canvasView());
    EXPECT_EQ(markers->pos(), alpha->pos() + QPoint(10, -6));
    EXPECT_EQ(markers->width(), 2 * int(BookmarkIndicatorsView::slotWidth()));
    EXPECT_TRUE(cardFor(tab, QStringLiteral("beta"))->bookmarkIndicators()->bookmarks().isEmpty());

    // The top bar leaves the markers to themselves.
    const QList<QRectF> tracked = alpha->collapseTopView()->trackingRects();
    ASSERT_EQ(tracked.size(), 2);
    EXPECT_EQ(tracked.at(0).right(), 10);
    EXPECT_EQ(tracked.at(1).left(), 10 + markers->width());

    // A click in the gap after the second marker still picks its folder.
    QTest::mouseClick(markers, Qt::LeftButton, Qt::NoModifier, QPoint(markers->width() - 1, 5));
    ASSERT_TRUE(markers->menuPop());
    const QList<QAction *> items = markers->menuPop()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first()->text(), QStringLiteral("Remove bookmark from folder \"Later\""));
    items.first()->trigger();
    EXPECT_FALSE(store.folderWithId(71)->fullcodes.contains(fullcode));
    tab.canvas.cardSettings().refreshCards();
    EXPECT_EQ(markers->bookmarks().size(), 1);
    EXPECT_EQ(markers->width(), int(BookmarkIndicatorsView::slotWidth()));

    settings().setCardHideBookmarkIndicators(true);
    tab.canvas.cardSettings().refreshCards();
    EXPECT_FALSE(markers->isVisible());
    settings().setCardHideBookmarkIndicators(false);
    store.removeFolder(70);
    store.removeFolder(71);
}

TEST_F(DecorationTest, TheCardMenuOffersTheCardCommands)
{
    // Read once per run: set before the first menu.
    settings().defaults().setObject(QStringLiteral("DevelopmentMenuEnabled"), false);
    CanvasUnderTest tab(services);
    showPage(tab, finderPage());
    CardView *alpha = cardFor(tab, QStringLiteral("alpha"));
    CanvasTextView *text = alpha->textView();
    const qsizetype link = text->toPlainText().indexOf(QStringLiteral("beta"));
    const QRectF linkRect = *text->glyphRect({link, 2});
    std::unique_ptr<QMenu> menu(text->createStandardContextMenu(linkRect.center().toPoint()));
    alpha->controller()->fillContextMenu(menu.get(), link + 1);
    EXPECT_EQ(titles(*menu), (QStringList{"Bookmark", "Reveal in Sidebar", "Collapse", "-", "Copy", "Open Link in New Tab", "Select All"}));
    ASSERT_TRUE(menu->actions().first()->menu());
    for (QAction *item : menu->actions())
        if (item->text() == QLatin1String("Open Link in New Tab"))
            item->trigger();
    ASSERT_EQ(tab.host.loads.size(), 1);
    EXPECT_TRUE(tab.host.loads.last().newTab);
    EXPECT_EQ(tab.host.loads.last().topic->anchor(), QStringLiteral("beta"));

    alpha->controller()->copyFullcodeToClipboard();
    ASSERT_TRUE(services.clipboard);
    EXPECT_EQ(services.clipboard->text(), QStringLiteral("anchor://Finder/alpha"));

    // "Collapse" leaves nothing selected and the find text rebuilt.
    text->selectAll();
    alpha->controller()->collapse();
    EXPECT_TRUE(alpha->isCollapsed());
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_FALSE(tab.canvas.finder()->searchableBlocks().isEmpty());
}

TEST_F(DecorationTest, DevelopmentModePutsItsEntriesFirst)
{
    settings().defaults().setObject(QStringLiteral("DevelopmentMenuEnabled"), true);
    CanvasUnderTest tab(services);
    showPage(tab, finderPage());
    // The head card offers neither collapsing nor bookmarking.
    std::unique_ptr<QMenu> headMenu(cardOfType(tab, CardType::head)->textView()->createStandardContextMenu());
    cardOfType(tab, CardType::head)->controller()->fillContextMenu(headMenu.get(), 0);
    EXPECT_EQ(titles(*headMenu).mid(0, 7),
              (QStringList{"Copy 'Finder'", "-", "Open in Finder", "Open with TextEdit", "-", "Reveal in Sidebar", "-"}));
    std::unique_ptr<QMenu> alphaMenu(cardFor(tab, QStringLiteral("alpha"))->textView()->createStandardContextMenu());
    cardFor(tab, QStringLiteral("alpha"))->controller()->fillContextMenu(alphaMenu.get(), 0);
    EXPECT_EQ(titles(*alphaMenu).first(), QStringLiteral("Copy 'Finder/alpha'"));
}

TEST_F(DecorationTest, RevealInSidebarLooksInBothTreesAndBeepsWhenNeitherHasTheTopic)
{
    CanvasUnderTest tab(services);
    const TopicPtr page = finderPage();
    showPage(tab, page);
    CardVC *alpha = cardFor(tab, QStringLiteral("alpha"))->controller();

    alpha->revealInSidebar();
    EXPECT_EQ(services.beeps, 1) << "in no tree";

    tab.host.bookmarkTreeTopics = {makeTopic(QStringLiteral("folder"), QStringLiteral("5"), std::nullopt,
                                             {makeTopic(QStringLiteral("alpha"), QStringLiteral("Finder"), QStringLiteral("alpha"))})};
    alpha->revealInSidebar();
    ASSERT_EQ(tab.host.reveals.size(), 1);
    EXPECT_TRUE(tab.host.reveals.last().second) << "found by its full code among the bookmarks";

    tab.host.tocTreeTopics = {page};
    alpha->revealInSidebar();
    EXPECT_EQ(tab.host.reveals.last().first, alpha->topic()) << "the card's own topic comes first";
    EXPECT_FALSE(tab.host.reveals.last().second);

    tab.host.revealFindsRow = false;
    alpha->revealInSidebar();
    EXPECT_EQ(services.beeps, 2) << "no row for it";
}

} // namespace

} // namespace quillmark
