#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QDateTime>
#include <QString>

namespace sui {

// The parts of a date a picker edits: `DatePickerComponents::hourAndMinute | DatePickerComponents::date`.
struct DatePickerComponents {
    unsigned bits = 0;
    static const DatePickerComponents hourAndMinute, date;
    DatePickerComponents operator|(DatePickerComponents other) const { return {bits | other.bits}; }
    bool contains(DatePickerComponents other) const { return (bits & other.bits) == other.bits && other.bits; }
    bool operator==(const DatePickerComponents &) const = default;
};

// The looks of a date picker on macOS. The automatic style is the text field with a stepper.
enum class DatePickerStyle { automatic, field, stepperField, compact, graphical };
inline DatePickerStyle DefaultDatePickerStyle() { return DatePickerStyle::automatic; }
inline DatePickerStyle FieldDatePickerStyle() { return DatePickerStyle::field; }
inline DatePickerStyle StepperFieldDatePickerStyle() { return DatePickerStyle::stepperField; }
inline DatePickerStyle CompactDatePickerStyle() { return DatePickerStyle::compact; }
inline DatePickerStyle GraphicalDatePickerStyle() { return DatePickerStyle::graphical; }

namespace env {
inline const EnvironmentKey<DatePickerStyle> datePickerStyle{"datePickerStyle", DatePickerStyle::automatic};
} // namespace env

// A date picker: the label, then the date's parts as the style shows them, editing the selection in the
// calendar, locale and time zone of the environment. A change writes the selection at once.
View DatePicker(const Binding<QDateTime> &selection, DatePickerComponents displayedComponents, const View &label);
View DatePicker(const QString &title, const Binding<QDateTime> &selection,
                DatePickerComponents displayedComponents = DatePickerComponents::hourAndMinute | DatePickerComponents::date);

} // namespace sui
