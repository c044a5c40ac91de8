#pragma once

#include <QString>

namespace sui::platform {

// A uniform type identifier, the way platform views name kinds of content.
struct UTType {
    QString identifier;
    static const UTType image;     // "public.image"
    static const UTType plainText; // "public.plain-text"
    bool operator==(const UTType &) const = default;
};

} // namespace sui::platform
