#include "MAIN/model/PlatformVersions.h"

namespace quillmark {

std::optional<PlatformVersion> &PlatformVersions::entry(Platform platform)
{
    if (!m_shared)
        m_shared = new Entries;
    return m_shared->entries[static_cast<size_t>(platform)];
}

const std::optional<PlatformVersion> &PlatformVersions::entry(Platform platform) const
{
    static const std::optional<PlatformVersion> none;
    return m_shared ? m_shared->entries[static_cast<size_t>(platform)] : none;
}

bool PlatformVersions::isEmpty() const { return size() == 0; }

int PlatformVersions::size() const
{
    int count = 0;
    for (Platform platform : allPlatforms)
        count += contains(platform) ? 1 : 0;
    return count;
}

const PlatformVersion *PlatformVersions::find(Platform platform) const
{
    const auto &slot = entry(platform);
    return slot ? &*slot : nullptr;
}

QList<Platform> PlatformVersions::platforms() const
{
    QList<Platform> result;
    for (Platform platform : allPlatforms) {
        if (contains(platform))
            result.append(platform);
    }
    return result;
}

} // namespace quillmark
