#pragma once

#include <QUrl>

#include <functional>

// Opens web pages and mail links outside the program. Only https and mailto addresses
// leave it; anything else is refused with a console line. Tests replace the handler so
// that nothing is opened for real.
namespace UrlOpener {

using Handler = std::function<bool(const QUrl &)>;

// Returns whether the address was handed on.
bool open(const QUrl &url);

// Whether open() would hand the address on.
bool isAllowed(const QUrl &url);

// Replaces the handler (an empty one restores the desktop's).
void setHandler(Handler handler);

} // namespace UrlOpener
