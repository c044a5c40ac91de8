#pragma once

#include "MAIN/model/PlatformVersion.h"

#include <QSharedData>
#include <QSharedDataPointer>

#include <array>

namespace quillmark {

// A topic's availability: at most one PlatformVersion per platform. A platform without an
// entry has no information. Iterates in platform order.
class PlatformVersions {
public:
    bool isEmpty() const;
    int size() const;
    bool contains(Platform platform) const { return entry(platform).has_value(); }
    // nullptr when the platform has no entry.
    const PlatformVersion *find(Platform platform) const;
    std::optional<PlatformVersion> value(Platform platform) const { return entry(platform); }
    void insert(Platform platform, const PlatformVersion &version) { entry(platform) = version; }
    void remove(Platform platform) { entry(platform).reset(); }
    // The platforms that have an entry, in platform order.
    QList<Platform> platforms() const;

private:
    // Shared by copies until one of them changes: most topics have the availability of many others, and
    // the table of contents holds thousands.
    struct Entries : QSharedData {
        std::array<std::optional<PlatformVersion>, 4> entries;
    };

    std::optional<PlatformVersion> &entry(Platform platform);
    const std::optional<PlatformVersion> &entry(Platform platform) const;

    QSharedDataPointer<Entries> m_shared; // none: no entries
};

} // namespace quillmark
