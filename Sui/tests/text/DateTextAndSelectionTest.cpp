// Texts of dates (Foundation's styles, ranges, intervals and timers kept current on the clock), the date
// field's format, and text that can be selected and copied.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/dates/DateFieldFormat.h"
#include "Sui/render/DisplayList.h"
#include "Sui/text/DateFormatting.h"
#include "Sui/hosting/HostingView.h"
#include "Sui/presentation/Presenter.h"
#include "Sui/text/DocumentText.h"
#include "Sui/text/TextSelection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace sui;
using suitest::Harness;

namespace {

const QDateTime origin = QDateTime(QDate(2026, 1, 5), QTime(9, 41), Qt::UTC);

// Locales write a narrow no-break space before the day period; compared as a plain one.
QString plain(QString text) { return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' '); }

QString format(const DateText &text, const QDateTime &now = origin)
{
    return plain(formatDateText(text, now, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc()));
}

DateText styled(const QDateTime &date, TextDateStyle style) { return DateText{.kind = DateText::Kind::date, .date = date, .style = style}; }

DateText timer(double span, std::optional<double> pauseAfter, bool countsDown, bool showsHours)
{
    TimerInterval t{.timerInterval = {origin, origin.addMSecs(qint64(span * 1000))}, .countsDown = countsDown, .showsHours = showsHours};
    if (pauseAfter)
        t.pauseTime = origin.addMSecs(qint64(*pauseAfter * 1000));
    return DateText{.kind = DateText::Kind::timer, .timer = t};
}

QStringList drawnPlainTexts(ViewGraph &graph)
{
    QStringList texts;
    for (const DisplayItem &item : graph.render().items)
        if (item.kind == DisplayItem::Kind::text)
            texts << plain(item.textLayout->text());
    return texts;
}

} // namespace

// The outputs Apple documents for each date style ("June 3, 2019", "11:23 PM", "2 hours, 23 minutes",
// "+2 hours", "2:32", "36:59:01"), ranges and intervals in the short styles, and the timers of a count-down
// that pauses with a minute left and of a count-up.
TEST(DateText, EachKindWritesFoundationsCharacters)
{
    const QDateTime june3 = QDateTime(QDate(2019, 6, 3), QTime(23, 23), Qt::UTC);
    struct Case {
        DateText text;
        double at; // seconds after the origin
        QString expected;
    };
    const std::vector<Case> cases{
        {styled(june3, TextDateStyle::date), 0, "June 3, 2019"},
        {styled(june3, TextDateStyle::time), 0, "11:23 PM"},
        {styled(origin.addSecs(2 * 3600 + 23 * 60), TextDateStyle::relative), 0, "2 hours, 23 minutes"},
        {styled(origin, TextDateStyle::relative), 20.7, "20 seconds"},
        {styled(origin, TextDateStyle::relative), 0, "0 seconds"},
        {styled(origin, TextDateStyle::relative), 3600, "1 hour"},
        {styled(origin.addSecs(2 * 3600), TextDateStyle::offset), 0, "+2 hours"},
        {styled(origin, TextDateStyle::offset), 95, "-1 minute"},
        {styled(origin, TextDateStyle::timer), 152, "2:32"},
        {styled(origin.addSecs(36 * 3600 + 59 * 60 + 1), TextDateStyle::timer), 0, "36:59:01"},
        {DateText{.kind = DateText::Kind::range, .range = {origin.addDays(-1), origin.addDays(1)}}, 0,
         QString::fromUtf8("1/4/26, 9:41 AM \u2013 1/6/26, 9:41 AM")},
        {DateText{.kind = DateText::Kind::range, .range = {origin.addSecs(-3600), origin}}, 0,
         QString::fromUtf8("1/5/26, 8:41 \u2013 9:41 AM")},
        {DateText{.kind = DateText::Kind::interval, .interval = {origin, 120}}, 0, QString::fromUtf8("1/5/26, 9:41 \u2013 9:43 AM")},
        {timer(3630, 3570, true, false), 0, "60:30"},
        {timer(3630, 3570, true, true), 0, "1:00:30"},
        {timer(3630, 3570, true, true), 0.4, "1:00:30"},
        {timer(3630, 3570, true, true), 3000, "10:30"},
        {timer(3630, 3570, true, true), 3600, "1:00"},
        {timer(3600, 15, false, true), 20, "0:15"},
        {timer(3600, std::nullopt, false, true), 20.9, "0:20"},
        {timer(3600, std::nullopt, false, true), 7200, "1:00:00"},
        {timer(-5, std::nullopt, true, true), 1, "0:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(format(c.text, origin.addMSecs(qint64(c.at * 1000))), c.expected) << c.expected.toStdString();
}

// Relative and timer texts change on each whole second of the clock; a paused timer asks for no more
// updates, and fixed styles never do.
TEST(DateText, RunningTextsFollowTheClockAndStop)
{
    Harness h{Text("Running ") + Text(origin, Text::DateStyle::relative)};
    h.graph.setEnvironment(suitest::datedOn(h.clock, origin));
    h.at(0);
    EXPECT_EQ(drawnPlainTexts(h.graph), QStringList{"Running 0 seconds"});
    h.at(1.0);
    EXPECT_EQ(drawnPlainTexts(h.graph), QStringList{"Running 1 second"});
    h.at(61.5);
    EXPECT_EQ(drawnPlainTexts(h.graph), QStringList{"Running 1 minute, 1 second"});
    ASSERT_TRUE(h.graph.nextAlarm());
    EXPECT_DOUBLE_EQ(*h.graph.nextAlarm(), 62.0);

    EXPECT_FALSE(nextDateTextChange(timer(60, 15, true, true), origin.addSecs(15)));
    EXPECT_TRUE(nextDateTextChange(timer(60, 15, true, true), origin.addSecs(14)));
    EXPECT_FALSE(nextDateTextChange(styled(origin, TextDateStyle::time), origin));
}

TEST(DateText, FieldFormatFollowsTheLocaleWithTheWholeYear)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(dateFieldFormat(us, true, true), "M/d/yyyy, h:mm AP");
    EXPECT_EQ(dateFieldFormat(us, true, false), "M/d/yyyy");
    EXPECT_EQ(dateFieldFormat(de, false, true), "HH:mm");
    EXPECT_EQ(dateFieldFormat(de, true, false), "dd.MM.yyyy");
    // Hours and minutes only, where the locale's short time has seconds.
    EXPECT_EQ(dateFieldFormat(QLocale::c(), false, true), "HH:mm");
    EXPECT_EQ(dateFieldFormat(QLocale(QLocale::Finnish, QLocale::Finland), false, true), "H.mm");
}

// A press and drag over selectable text chooses characters, Control-C copies them; text whose selection is
// disabled takes no press and copies nothing.
TEST(TextSelection, DragSelectsAndTheCopyKeyCopies)
{
    for (const TextSelectability selectability : {TextSelectability::enabled, TextSelectability::disabled}) {
        QGuiApplication::clipboard()->setText("before");
        Harness h{Text("You may select this text.").font(Font::system(20)).textSelection(selectability)};
        h.graph.render();
        const Rect frame = h.frameInRoot("Text");
        const double y = frame.center().y();
        const bool pressed = h.graph.input().press(Point(frame.left() + 1, y));
        h.graph.input().drag(Point(frame.center().x(), y));
        h.graph.input().release(Point(frame.center().x(), y));
        h.graph.render();
        const bool copied = h.graph.keyboard().keyPress(Qt::Key_C, Qt::ControlModifier);
        if (selectability == TextSelectability::disabled) {
            EXPECT_FALSE(pressed);
            EXPECT_FALSE(copied);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
            continue;
        }
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(copied);
        const QString chosen = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(QString("You may select this text.").startsWith(chosen)) << chosen.toStdString();
        EXPECT_GE(chosen.size(), 8);
        EXPECT_LE(chosen.size(), 18);
    }
}

// A right click offers the text's menu with Copy: outside the selection it selects the word under the
// pointer first; inside it Copy copies the selection. Text that cannot be selected offers no menu.
TEST(TextSelection, RightClickOffersCopyOfTheWordOrTheSelection)
{
    struct Case {
        double from, to; // the drag before the right click, as fractions of the text's width (none: equal)
        double at; // the right click
        QString copied;
    };
    const QString sentence = "You may select this text.";
    for (const Case &c : {Case{0, 0, 0.45, "select"}, Case{0, 0, 0.02, "You"}, Case{0, 0, 0.99, ""}, Case{0.01, 0.45, 0.2, "You may se"}}) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        QGuiApplication::clipboard()->setText("before");
        Harness h{Text(sentence).font(Font::system(20)).textSelection(TextSelectability::enabled), Size(400, 300),
                  suitest::presentingTo(presenter)};
        h.graph.render();
        const Rect frame = h.frameInRoot("Text");
        const auto x = [&](double fraction) { return frame.left() + frame.width() * fraction; };
        const double y = frame.center().y();
        if (c.to > c.from) {
            h.graph.input().press(Point(x(c.from), y));
            h.graph.input().drag(Point(x(c.to), y));
            h.graph.input().release(Point(x(c.to), y));
        }
        h.graph.render();
        ASSERT_TRUE(h.graph.input().openContextMenu(Point(x(c.at), y))) << c.at;
        ASSERT_EQ(presenter->menus().size(), 1u);
        const MenuItem &copy = presenter->menus().back().items.at(0);
        EXPECT_EQ(copy.title, "Copy");
        EXPECT_EQ(copy.enabled, !c.copied.isEmpty()) << c.at;
        if (!copy.enabled)
            continue;
        EXPECT_TRUE(presenter->chooseMenuItem("Copy"));
        if (c.to > c.from) // the drag's characters, whichever the layout
            EXPECT_TRUE(sentence.startsWith(QGuiApplication::clipboard()->text()));
        else
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied.toStdString()) << c.at;
    }
    Harness plain{Text(sentence).textSelection(TextSelectability::disabled)};
    plain.graph.render();
    EXPECT_FALSE(plain.graph.input().openContextMenu(plain.frameInRoot("Text").center()));
}

// Two clicks in a row on selectable text choose the word under the pointer, as a Mac's text does; two clicks
// further apart in time leave nothing chosen.
TEST(TextSelection, ADoubleClickSelectsTheWord)
{
    struct Case {
        double at; // as a fraction of the text's width
        double pause; // seconds between the clicks
        QString copied; // empty: nothing chosen to copy
    };
    for (const Case &c : {Case{0.45, 0.1, "select"}, Case{0.02, 0.1, "You"}, Case{0.45, 2.0, ""}}) {
        QGuiApplication::clipboard()->setText("before");
        Harness h{Text("You may select this text.").font(Font::system(20)).textSelection(TextSelectability::enabled)};
        h.graph.render();
        const Rect frame = h.frameInRoot("Text");
        const Point point(frame.left() + frame.width() * c.at, frame.center().y());
        h.at(1);
        h.graph.input().press(point);
        h.graph.input().release(point);
        h.at(1 + c.pause);
        h.graph.input().press(point);
        h.graph.input().release(point);
        h.graph.render();
        const bool copied = h.graph.keyboard().keyPress(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(copied, !c.copied.isEmpty()) << c.at << " " << c.pause;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied ? c.copied : QString("before")) << c.at << " " << c.pause;
    }
}

// Three clicks in a row choose the whole paragraph under the pointer, its line break included, and not only the
// line it wraps onto, as AppKit's text does; a drag from there chooses whole paragraphs.
TEST(TextSelection, ATripleClickSelectsTheParagraph)
{
    struct Case {
        double at; // the clicks, as a fraction of the text's height
        std::optional<double> dragTo; // then a drag to there
        QString copied;
    };
    const QString first = "The first paragraph wraps onto more than one line here.";
    const QString second = "A second one.";
    for (const Case &c : {Case{0.1, std::nullopt, first + "\n"}, Case{0.5, std::nullopt, first + "\n"}, Case{0.95, std::nullopt, second},
                          Case{0.1, 0.95, first + "\n" + second}}) {
        QGuiApplication::clipboard()->setText("before");
        Harness h{Text(first + "\n" + second).font(Font::system(20)).textSelection(TextSelectability::enabled).frame({.width = 200})};
        h.graph.render();
        const Rect frame = h.frameInRoot("Text");
        ASSERT_GT(frame.height(), 80); // the first paragraph takes more than one line
        const Point point(frame.left() + 30, frame.top() + frame.height() * c.at);
        for (int click = 0; click < 3; ++click) {
            h.at(1 + 0.1 * click);
            h.graph.input().press(point);
            if (click < 2 || !c.dragTo)
                h.graph.input().release(point);
        }
        if (c.dragTo) {
            const Point to(frame.left() + 30, frame.top() + frame.height() * *c.dragTo);
            h.graph.input().drag(to);
            h.graph.input().release(to);
        }
        h.graph.render();
        EXPECT_TRUE(h.graph.keyboard().keyPress(Qt::Key_C, Qt::ControlModifier)) << c.at;
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied.toStdString()) << c.at;
    }
}

// Rich text a document lays out is drawn where its view stands in the tree: the selected characters on the
// selection colour, and a view drawn after it over it.
TEST(DocumentText, DrawsTheSelectionAndLiesUnderTheViewsAfterIt)
{
    auto document = std::make_shared<QTextDocument>();
    document->setDocumentMargin(0);
    QFont font;
    font.setPixelSize(20);
    document->setDefaultFont(font);
    document->setPlainText("          MMMM          ");
    document->setTextWidth(400);
    const auto shown = [document](const Size &) { return ShownDocument{document, QPointF(0, 0), 0, 5, 1}; };
    const QImage image = renderView(DocumentText(shown)
                                        .overlay(Color::red.frame(FrameOptions{.width = 6, .height = 30}), Alignment::leading)
                                        .frame(FrameOptions{.width = 300, .height = 30}),
                                    Size(300, 30));
    const QColor selection = selectedTextBackground(ColorScheme::light);
    const double blank = QFontMetricsF(font).horizontalAdvance(' ');
    EXPECT_EQ(image.pixelColor(3, 10), Color::red.resolve(ColorScheme::light));
    EXPECT_EQ(image.pixelColor(int(blank * 3), 10), selection);
    EXPECT_NE(image.pixelColor(int(blank * 7), 10), selection);
}
