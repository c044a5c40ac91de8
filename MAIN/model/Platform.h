#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillmark {

// Stored in saved files as its raw value.
enum class Platform : int { macOS = 0, iOS = 1, tvOS = 2, watchOS = 3 };

inline constexpr std::array<Platform, 4> allPlatforms = {Platform::macOS, Platform::iOS, Platform::tvOS, Platform::watchOS};

std::optional<Platform> platformFromRawValue(int rawValue);
QString platformName(Platform platform);

} // namespace quillmark
