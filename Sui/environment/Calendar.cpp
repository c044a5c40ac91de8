#include "Sui/environment/Calendar.h"

namespace sui {

namespace {
// Qt counts Monday as 1 and Sunday as 7; Foundation counts Sunday as 1 and Saturday as 7.
int foundationWeekday(int isoDay) { return isoDay % 7 + 1; }
} // namespace

Calendar::Calendar() : Calendar(QCalendar(QCalendar::System::Gregorian), QLocale(), QTimeZone::systemTimeZone()) {}

Calendar::Calendar(QCalendar system, QLocale locale, QTimeZone timeZone)
    : m_system(system), m_locale(std::move(locale)), m_timeZone(std::move(timeZone))
{
}

std::optional<int> Calendar::weekday(const QDateTime &date) const
{
    if (!m_system.isValid() || !date.isValid())
        return std::nullopt;
    const QDateTime local = m_timeZone.isValid() ? date.toTimeZone(m_timeZone) : date;
    const int day = m_system.dayOfWeek(local.date());
    if (day < 1 || day > 7)
        return std::nullopt;
    return foundationWeekday(day);
}

QStringList Calendar::weekdaySymbols() const
{
    QStringList names;
    for (int day : {7, 1, 2, 3, 4, 5, 6})
        names << m_locale.dayName(day, QLocale::LongFormat);
    return names;
}

int Calendar::firstWeekday() const { return foundationWeekday(int(m_locale.firstDayOfWeek())); }

bool Calendar::operator==(const Calendar &other) const
{
    return m_system.name() == other.m_system.name() && m_locale == other.m_locale && m_timeZone == other.m_timeZone;
}

} // namespace sui
