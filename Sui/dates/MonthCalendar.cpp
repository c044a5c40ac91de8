#include "Sui/dates/MonthCalendar.h"

#include "Sui/views/colors/Color.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/containers/Timer.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/controls/RepeatingPress.h"
#include "Sui/environment/Calendar.h"
#include "Sui/effects/DrawingModifiers.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/gestures/GestureModifiers.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/text/Text.h"

namespace sui {

namespace {

// AppKit's calendar (Sui/dates/README.md): days in cells 21 points wide and 18 high, the month's title in the
// bold system font of 13, weekdays and days in the system font of 11.
constexpr double cellWidth = 21;
constexpr double cellHeight = 18;
constexpr double dayDisc = 17;
constexpr double titleFontSize = 13;
constexpr double dayFontSize = 11;
constexpr double titleHeight = 22;
constexpr double buttonSize = 12;

// Qt's weekday of Foundation's (1 is Sunday in Foundation, 7 in Qt).
int qtWeekday(int foundationWeekday) { return (foundationWeekday + 5) % 7 + 1; }

// The selection moved to `day`, its time of day kept.
void choose(const Binding<QDateTime> &selection, const QDate &day)
{
    QDateTime changed = selection.get().toLocalTime();
    changed.setDate(day);
    if (changed.isValid() && changed != selection.get())
        selection.set(changed);
}

// A button of the title row: the whole square takes the press, and held it repeats as AppKit's arrows do.
View titleButton(const Shape &glyph, double lineWidth, std::function<void()> action)
{
    return RepeatingPress(glyph
                              .stroke(HierarchicalShapeStyle::secondary,
                                      StrokeStyle{.lineWidth = lineWidth, .lineCap = LineCap::round, .lineJoin = LineJoin::round})
                              .frame({.width = buttonSize, .height = buttonSize}),
                          std::move(action));
}

// The selection a month back or on, its day held inside that month.
void stepMonth(const Binding<QDateTime> &selection, int months)
{
    choose(selection, selection.get().toLocalTime().date().addMonths(months));
}

// A chevron 4 points wide and 8 high in the middle of its square, pointing back or on.
Shape chevron(bool back)
{
    return PathShape(Path([back](Path &p) {
        const double c = buttonSize / 2;
        const double tip = back ? c - 2 : c + 2;
        const double tail = back ? c + 2 : c - 2;
        p.move(Point(tail, c - 4));
        p.addLine(Point(tip, c));
        p.addLine(Point(tail, c + 4));
    }));
}

struct MonthCalendarBody {
    Binding<QDateTime> selection;
    Environment<QLocale> locale{env::locale};
    Environment<Calendar> calendar{env::calendar};
    Environment<ColorScheme> scheme{env::colorScheme};

    View title(const QDate &chosen) const
    {
        const Binding<QDateTime> sel = selection;
        const QString month =
            locale().standaloneMonthName(chosen.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(chosen.year());
        return HStack({.spacing = 0},
                      {Text(month).font(Font::system(titleFontSize, Font::Weight::bold)).lineLimit(1).layoutPriority(1),
                       Spacer({.minLength = 0}), titleButton(chevron(true), 1.5, [sel] { stepMonth(sel, -1); }),
                       titleButton(Circle().inset(buttonSize / 2 - 3), 1.2,
                                   [sel, services = currentPlatformServices()] { choose(sel, dateNow(services).toLocalTime().date()); }),
                       titleButton(chevron(false), 1.5, [sel] { stepMonth(sel, 1); })})
            .frame({.width = 7 * cellWidth, .height = titleHeight});
    }

    View weekdays() const
    {
        ViewList letters;
        for (const QString &initial : monthcalendar::weekdayInitials(locale(), calendar().firstWeekday()))
            letters.push_back(Text(initial)
                                  .font(Font::system(dayFontSize))
                                  .foregroundStyle(HierarchicalShapeStyle::secondary)
                                  .frame({.width = cellWidth, .height = cellHeight}));
        return HStack({.spacing = 0}, letters);
    }

    View dayCell(const QDate &day, const QDate &chosen, const QDate &today) const
    {
        const ControlColors &light = ControlColors::of(ColorScheme::light);
        const ControlColors &dark = ControlColors::of(ColorScheme::dark);
        const Color accent(light.accent, dark.accent);
        const bool isChosen = day == chosen;
        const bool inMonth = day.month() == chosen.month();
        ShapeStyle ink = HierarchicalShapeStyle::primary;
        if (isChosen)
            ink = Color(light.onAccent, dark.onAccent);
        else if (day == today)
            ink = accent;
        else if (!inMonth)
            ink = HierarchicalShapeStyle::tertiary;
        const Binding<QDateTime> sel = selection;
        return Text(QString::number(day.day()))
            .font(Font::system(dayFontSize, isChosen ? Font::Weight::semibold : Font::Weight::regular))
            .foregroundStyle(ink)
            .frame({.width = cellWidth, .height = cellHeight})
            .background(isChosen ? View(Circle().fill(accent).frame({.width = dayDisc, .height = dayDisc})) : View(EmptyView()))
            .contentShape(Rectangle())
            .onTapGesture([sel, day] { choose(sel, day); });
    }

    View body() const
    {
        const QDate chosen = selection.get().toLocalTime().date();
        if (!chosen.isValid())
            return EmptyView();
        const QDate today = dateNow().toLocalTime().date();
        const std::vector<QDate> days = monthcalendar::daysShown(chosen, calendar().firstWeekday());
        ViewList rows{title(chosen), weekdays()};
        for (std::size_t week = 0; week < days.size() / 7; ++week) {
            ViewList cells;
            for (std::size_t d = 0; d < 7; ++d)
                cells.push_back(dayCell(days[week * 7 + d], chosen, today));
            rows.push_back(HStack({.spacing = 0}, cells));
        }
        return VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, rows);
    }
};

} // namespace

namespace monthcalendar {

std::vector<QDate> daysShown(const QDate &day, int firstWeekday)
{
    const QDate first(day.year(), day.month(), 1);
    const int leading = (first.dayOfWeek() - qtWeekday(firstWeekday) + 7) % 7;
    std::vector<QDate> days;
    for (int i = 0; i < 42; ++i)
        days.push_back(first.addDays(i - leading));
    return days;
}

std::vector<QString> weekdayInitials(const QLocale &locale, int firstWeekday)
{
    std::vector<QString> initials;
    for (int i = 0; i < 7; ++i)
        initials.push_back(locale.standaloneDayName((qtWeekday(firstWeekday) + i - 1) % 7 + 1, QLocale::NarrowFormat));
    return initials;
}

} // namespace monthcalendar

View MonthCalendar(const Binding<QDateTime> &selection) { return MonthCalendarBody{.selection = selection}; }

} // namespace sui
