#pragma once

#include "Sui/views/View.h"

#include <QTime>

namespace sui {

// The clock of the graphical date picker as AppKit draws it: a round face with the hours' marks and numerals,
// the hour and minute hands at `time`, and AM or PM on the face where the locale's time has them.
View ClockFace(const QTime &time);

namespace clockface {
// The angles of the hour and the minute hand, in degrees clockwise from twelve.
double hourHandDegrees(const QTime &time);
double minuteHandDegrees(const QTime &time);
} // namespace clockface

} // namespace sui
