#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace sui {

// The text of a compact date picker as AppKit draws it: the parts of `format` (day, month, year, hour,
// minute, AM/PM) in a rounded bezel 22 points high. A click chooses the part under the pointer and gives the
// field the keys: the arrows up and down step that part (it wraps round without carrying into the next),
// left and right choose the part before or after (Tab and Shift+Tab too, until they leave the field: Tab
// brings the keys to the first part, Shift+Tab to the last), digits type it. No part shows chosen until the field has
// the keys. A click on a part of the date runs `onDateClicked` (the picker opens its calendar).
struct DateFieldOptions {
    Binding<QDateTime> selection;
    QString format;
    std::function<void()> onDateClicked = {};
};
View DateField(const DateFieldOptions &options);

namespace datefield {

// A weekday's name is shown but not chosen or typed.
enum class Part { literal, weekday, day, month, year, hour, minute, second, amPm };
struct Section {
    Part part;
    QString pattern; // the format's letters for the part, or the literal text
    bool operator==(const Section &) const = default;
};
// The sections of a Qt date format, in order: "d MMM yyyy, HH:mm" gives day, " ", month, " ", year, ", ",
// hour, ":", minute.
std::vector<Section> sections(const QString &format);
// `date` with `part` stepped by `direction` (+1 or -1), wrapping round inside the part's range without
// carrying into the next part (the day held inside its month; the year neither wraps nor stops).
QDateTime stepped(const QDateTime &date, Part part, int direction);
// `date` with `part` set to `value` where that makes a valid date, otherwise unchanged.
QDateTime withValue(const QDateTime &date, Part part, int value);

} // namespace datefield

} // namespace sui
