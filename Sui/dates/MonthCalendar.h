#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <vector>

namespace sui {

// The month grid of the graphical date picker as AppKit draws it: the month and year in bold with the
// previous-month, today and next-month buttons at the right, the weekdays' initials, and six weeks of days
// from the calendar's first weekday, the chosen day on an accent disc and today in the accent colour.
// A click on a day chooses it, the arrows move the choice a month back or on, the circle to today; the time of
// day stays as it was.
View MonthCalendar(const Binding<QDateTime> &selection);

namespace monthcalendar {
// The 42 days the grid shows for the month of `day`, six weeks from the week that holds the first of the month;
// `firstWeekday` is Foundation's (1 is Sunday).
std::vector<QDate> daysShown(const QDate &day, int firstWeekday);
// The weekdays' initials from `firstWeekday` on.
std::vector<QString> weekdayInitials(const QLocale &locale, int firstWeekday);
} // namespace monthcalendar

} // namespace sui
