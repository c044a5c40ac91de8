#include "MAIN/stores/state/TextSizeRelayouts.h"

#include <algorithm>

namespace quillmark {

namespace {

int &counter()
{
    static int value = 0;
    return value;
}

} // namespace

int TextSizeRelayouts::count() { return counter(); }

void TextSizeRelayouts::raise() { ++counter(); }

void TextSizeRelayouts::lower() { counter() = std::max(counter() - 1, 0); }

void TextSizeRelayouts::limitTo(int unfinished) { counter() = std::clamp(counter(), 0, std::max(unfinished, 0)); }

} // namespace quillmark
