#pragma once

#include <QVariantMap>

#include <optional>

namespace quillmark {

// Four margins in points, stored in the settings as a dictionary with the keys "top",
// "bottom", "leading" and "trailing".
struct DocMargins {
    double top = 0;
    double bottom = 0;
    double leading = 0;
    double trailing = 0;

    bool operator==(const DocMargins &) const = default;

    // Present only when all four keys hold numbers.
    static std::optional<DocMargins> fromDictionary(const QVariantMap &dictionary);
    QVariantMap dictionary() const;
    // Each margin within 0 and maximum.
    DocMargins clamped(double maximum) const;
};

} // namespace quillmark
