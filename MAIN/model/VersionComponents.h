#pragma once

#include <QStringView>

#include <compare>

namespace quillmark {

// Major, minor and patch of a version text such as "10.15". Versions are ordered by these
// three numbers, so 13 equals 13.0 and 10.15 is above 10.9.
struct VersionComponents {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;

    auto operator<=>(const VersionComponents &) const = default;
};

// Splits at "."; each of the first three parts is read as a decimal integer (optional sign,
// digits only, 64-bit); a part that is missing, empty or not such a number counts as 0.
VersionComponents versionComponents(QStringView text);
// Negative, zero or positive as a orders before, with or after b.
int compareVersions(QStringView a, QStringView b);

} // namespace quillmark
