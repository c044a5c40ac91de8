#pragma once

#include <QString>

#include <optional>

// The code a page shows before a live example: the fenced code block that comes last before the example's
// marker in its card, with no other marker between them.
namespace PageCode {

// In one page's text; nothing when the page has no marker of the example or no such block before it.
std::optional<QString> beforeMarker(const QString &page, const QString &identifier);

// In the first page under folder that has the example's code.
std::optional<QString> findBeforeMarker(const QString &folder, const QString &identifier);

} // namespace PageCode
