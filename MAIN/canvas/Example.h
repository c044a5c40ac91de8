#pragma once

#include "Vivantry/runtime/AnyViewWithModel.h"

#include <QString>

namespace quillmark {

// One live example placed in a card: the name its marker gives and what the example
// runtime returned for it.
struct Example {
    QString name;
    vivantry::AnyViewWithModel viewAndSnippet;
};

} // namespace quillmark
