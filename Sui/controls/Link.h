#pragma once

#include "Sui/views/View.h"

#include <QString>
#include <QUrl>

namespace sui {

// A control that opens its destination with the environment's `openURL` when clicked (or when Space is
// pressed while it has the focus). Its label takes the accent colour unless a foreground is set above it.
View Link(const QString &title, const QUrl &destination);
View Link(const QUrl &destination, const View &label);

} // namespace sui
