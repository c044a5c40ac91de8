// The graphical date picker: AppKit's month grid and clock, drawn by Sui, answering clicks in its cells.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/dates/ClockFace.h"
#include "Sui/dates/MonthCalendar.h"
#include "Sui/hosting/HostingView.h"

#include <QCalendarWidget>

#include <gtest/gtest.h>

using namespace sui;

namespace {

const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale germany(QLocale::German, QLocale::Germany);

View inLocale(const View &view, const QLocale &locale)
{
    return view.environment(env::locale, locale)
        .environment(env::calendar, Calendar(QCalendar(QCalendar::System::Gregorian), locale, QTimeZone::systemTimeZone()));
}

// Where the day text `number` is drawn (the first one, or the `nth`), in root coordinates.
QRectF dayRect(ViewGraph &graph, const QString &number, int nth = 0)
{
    for (const DisplayItem &item : graph.render().items)
        if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == number && nth-- == 0)
            return item.rect;
    return {};
}

struct GraphicalPicker {
    State<QDateTime> when;
    QDateTime today = QDateTime::currentDateTimeUtc(); // the date the host's platform services give
    std::unique_ptr<HostingView> host;
    GraphicalPicker(const QDateTime &start, const QLocale &locale) : when(start)
    {
        auto services = std::make_shared<PlatformServices>();
        services->date = [this] { return today; };
        host =
            std::make_unique<HostingView>(inLocale(DatePicker("When", when.binding()).datePickerStyle(DatePickerStyle::graphical), locale)
                                              .environment(env::platformServices, std::shared_ptr<const PlatformServices>(services)));
        host->resize(500, 300);
        host->show();
        host->advance();
    }
    ViewGraph &graph() { return host->graph(); }
    void click(const QPointF &p)
    {
        graph().render();
        graph().input().press(p);
        graph().input().release(p);
        host->advance();
    }
};

} // namespace

TEST(GraphicalDatePicker, ShowsSixWeeksFromTheCalendarsFirstWeekday)
{
    struct Case {
        QDate day;
        int firstWeekday;
        QDate firstShown;
    };
    for (const Case &c : {Case{QDate(2026, 1, 5), 1, QDate(2025, 12, 28)}, Case{QDate(2026, 1, 31), 2, QDate(2025, 12, 29)},
                          // February 2026 begins on a Sunday: a Sunday-first grid begins with it, a Monday-first one
                          // with the Monday before.
                          Case{QDate(2026, 2, 14), 1, QDate(2026, 2, 1)}, Case{QDate(2026, 2, 14), 2, QDate(2026, 1, 26)}}) {
        const std::vector<QDate> days = monthcalendar::daysShown(c.day, c.firstWeekday);
        ASSERT_EQ(days.size(), 42u);
        EXPECT_EQ(days.front(), c.firstShown) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(days.back(), c.firstShown.addDays(41));
    }
    EXPECT_EQ(monthcalendar::weekdayInitials(unitedStates, 1), (std::vector<QString>{"S", "M", "T", "W", "T", "F", "S"}));
    EXPECT_EQ(monthcalendar::weekdayInitials(germany, 2), (std::vector<QString>{"M", "D", "M", "D", "F", "S", "S"}));
}

TEST(GraphicalDatePicker, TheClocksHandsPointAtTheTime)
{
    struct Case {
        QTime time;
        double hour, minute;
    };
    for (const Case &c :
         {Case{QTime(0, 0), 0, 0}, Case{QTime(9, 41), 290.5, 246}, Case{QTime(15, 30), 105, 180}, Case{QTime(23, 59), 359.5, 354}}) {
        EXPECT_DOUBLE_EQ(clockface::hourHandDegrees(c.time), c.hour) << c.time.toString().toStdString();
        EXPECT_DOUBLE_EQ(clockface::minuteHandDegrees(c.time), c.minute) << c.time.toString().toStdString();
    }
}

// The month as AppKit draws it (no Qt calendar), a click anywhere in a day's cell choosing it with the time
// kept, the arrows moving a month and the circle going to today.
TEST(GraphicalDatePicker, DrawsTheMonthAndAnswersClicksInItsCells)
{
    const QDateTime start(QDate(2026, 1, 5), QTime(9, 41));
    GraphicalPicker picker(start, unitedStates);
    EXPECT_TRUE(picker.host->findChildren<QCalendarWidget *>().isEmpty());
    const QStringList texts = suitest::drawnTexts(picker.graph());
    EXPECT_TRUE(texts.contains("January 2026"));
    EXPECT_EQ(texts.mid(texts.indexOf("January 2026") + 1, 7), (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
    // The clock's numerals are there.
    EXPECT_TRUE(texts.contains("12"));

    // The selected day stands on an accent disc: the pixel beside its numeral is the accent colour.
    const QRectF five = dayRect(picker.graph(), "5");
    QImage image(500, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        picker.graph().render().paint(painter);
    }
    const QColor beside = image.pixelColor(int(five.left()) - 1, int(five.center().y()));
    EXPECT_GT(beside.blue(), 200);
    EXPECT_LT(beside.red(), 60);

    // A click 8 points left of and 7 above the middle of "14" (inside its 21 x 18 cell, off its glyph's ink).
    const QRectF fourteen = dayRect(picker.graph(), "14");
    picker.click(fourteen.center() + QPointF(-8, -7));
    EXPECT_EQ(picker.when(), QDateTime(QDate(2026, 1, 14), QTime(9, 41)));
    // Days of the next month shown at the end choose that month ("1" is February's once January's is taken).
    picker.click(dayRect(picker.graph(), "1", 1).center());
    EXPECT_EQ(picker.when().date(), QDate(2026, 2, 1));

    const QRectF title = dayRect(picker.graph(), "February 2026");
    ASSERT_FALSE(title.isEmpty());
    const double row = title.center().y();
    const double right = title.left() + 147;
    picker.click(QPointF(right - 6, row));
    EXPECT_EQ(picker.when().date(), QDate(2026, 3, 1));
    EXPECT_TRUE(suitest::drawnTexts(picker.graph()).contains("March 2026"));
    picker.click(QPointF(right - 30, row));
    EXPECT_EQ(picker.when().date(), QDate(2026, 2, 1));
    picker.today = QDateTime(QDate(2026, 12, 17), QTime(10, 0));
    picker.click(QPointF(right - 18, row));
    EXPECT_EQ(picker.when(), QDateTime(QDate(2026, 12, 17), QTime(9, 41)));

    // A month on from the 31st holds the day inside the month, and the longest title is drawn whole.
    GraphicalPicker august(QDateTime(QDate(2026, 8, 31), QTime(9, 41)), unitedStates);
    const QRectF augustTitle = dayRect(august.graph(), "August 2026");
    ASSERT_FALSE(augustTitle.isEmpty());
    august.click(QPointF(augustTitle.left() + 147 - 6, augustTitle.center().y()));
    EXPECT_EQ(august.when().date(), QDate(2026, 9, 30));
    EXPECT_TRUE(suitest::drawnTexts(august.graph()).contains("September 2026"));
}

// Held down, a month arrow moves a month on the press, then from half a second on ten months a second, as
// AppKit's arrows repeat, and stops with the release.
TEST(GraphicalDatePicker, HeldMonthArrowRepeatsLikeAStepper)
{
    struct Sample {
        double at;
        QDate date;
    };
    State<QDateTime> when(QDateTime(QDate(2026, 1, 31), QTime(9, 41)));
    suitest::Harness h(inLocale(DatePicker("When", when.binding()).datePickerStyle(DatePickerStyle::graphical), unitedStates),
                       Size(500, 300));
    const QRectF title = dayRect(h.graph, "January 2026");
    ASSERT_FALSE(title.isEmpty());
    const QPointF next(title.left() + 147 - 6, title.center().y());
    h.graph.render();
    ASSERT_TRUE(h.graph.input().press(next));
    for (const Sample &s : {Sample{0, QDate(2026, 2, 28)}, Sample{0.45, QDate(2026, 2, 28)}, Sample{0.5, QDate(2026, 3, 28)},
                            Sample{1, QDate(2026, 8, 28)}}) {
        h.at(s.at);
        h.graph.render();
        EXPECT_EQ(when().date(), s.date) << "held " << s.at << " s";
    }
    h.graph.input().release(next);
    h.at(2);
    EXPECT_EQ(when().date(), QDate(2026, 8, 28));
    EXPECT_EQ(when().time(), QTime(9, 41));
}
