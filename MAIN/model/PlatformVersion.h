#pragma once

#include "MAIN/model/Platform.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

class PlatformVersions;

// The availability of an API on one platform. All three absent is "unavailable" (written
// "!" in the table of contents); a text may be present and empty.
struct PlatformVersion {
    std::optional<QString> introduced;
    std::optional<QString> deprecated;
    std::optional<QString> obsoleted;

    bool operator==(const PlatformVersion &) const = default;

    // The badge text: "13.0+", "10.15-13.0", "10.15+, 12.0!", "12.0!", or none.
    std::optional<QString> availabilityText() const;

    // Folds per-platform maps into one holding, per platform, the entry with the lowest
    // introduced (or deprecated) version; on equal versions the first one seen stays.
    static PlatformVersions earliestIntroduced(const QList<PlatformVersions> &maps);
    static PlatformVersions earliestDeprecated(const QList<PlatformVersions> &maps);
};

} // namespace quillmark
