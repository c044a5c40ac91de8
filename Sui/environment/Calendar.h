#pragma once

#include <QCalendar>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace sui {

// Foundation's Calendar as the environment hands it to views: a calendar system with the locale that
// names its days and the time zone in which dates are read.
class Calendar {
public:
    // The current calendar: Gregorian, in the system's locale and time zone.
    Calendar();
    Calendar(QCalendar system, QLocale locale, QTimeZone timeZone);

    // Foundation's weekday number of the date, 1 for Sunday to 7 for Saturday; nothing for a date the
    // calendar cannot place.
    std::optional<int> weekday(const QDateTime &date) const;
    // The names of the days, Sunday first.
    QStringList weekdaySymbols() const;
    // The first day of the week in Foundation's numbering (1 is Sunday).
    int firstWeekday() const;

    const QCalendar &system() const { return m_system; }
    const QLocale &locale() const { return m_locale; }
    const QTimeZone &timeZone() const { return m_timeZone; }
    bool operator==(const Calendar &other) const;

private:
    QCalendar m_system;
    QLocale m_locale;
    QTimeZone m_timeZone;
};

} // namespace sui
