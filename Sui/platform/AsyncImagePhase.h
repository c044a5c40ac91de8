#pragma once

#include "Sui/Sui.h"

#include <QString>

#include <optional>

namespace sui::platform {

// Where an asynchronous image is: still loading, loaded (an image to show), or failed with a reason.
struct AsyncImagePhase {
    enum class Kind { empty, success, failure };
    Kind kind = Kind::empty;
    // The loaded image's name among the images Image(name) finds (see PlatformImages.h).
    QString imageName;
    // The failure's description, the way the network layer words it.
    QString error;

    static AsyncImagePhase empty() { return {}; }
    static AsyncImagePhase success(const QString &imageName) { return {Kind::success, imageName, {}}; }
    static AsyncImagePhase failure(const QString &error) { return {Kind::failure, {}, error}; }

    // The loaded image as a view, when there is one.
    std::optional<Image> image() const
    {
        if (kind != Kind::success)
            return std::nullopt;
        return Image(imageName);
    }
    bool operator==(const AsyncImagePhase &) const = default;
};

} // namespace sui::platform
