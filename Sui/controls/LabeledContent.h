#pragma once

#include "Sui/formats/Formats.h"
#include "Sui/views/View.h"
#include "Sui/controls/LabeledContentStyle.h"

#include <QString>

namespace sui {

// A value with its label, drawn by the labeled-content style in the environment: a form puts the label
// in its label column and the content in its column of controls.
View LabeledContent(const View &content, const View &label);
// A title key and content of any views.
View LabeledContent(const QString &title, const View &content);
// A title key and a value shown as written.
View LabeledContent(const QString &title, const QString &value);
// A title and a number shown as the format style writes it.
View LabeledContent(const QString &title, double value, const FormatStyle &format);
View LabeledContent(const QString &title, int value, const FormatStyle &format);
View LabeledContent(const QString &title, const Measurement &value, const MeasurementFormatStyle &format);
// The platform's presentation of a style's configuration, for a style that decorates it.
View LabeledContent(const LabeledContentStyleConfiguration &configuration);

} // namespace sui
