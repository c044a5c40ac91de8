#pragma once

#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QImage>

#include <optional>

namespace vivantry {

// What the four examples keep: the pasted image and the identity of the paste button.
struct PasteExampleState {
    sui::State<std::optional<QImage>> image{std::nullopt};
    sui::State<int> buttonId{0};
};

struct SV_PasteButton1 : PasteExampleState {
    sui::View body() const;
};

struct SV_PasteButton2 : PasteExampleState {
    sui::View body() const;
};

struct SV_PasteButton3 : PasteExampleState {
    sui::View body() const;
};

struct SV_PasteButton4 : PasteExampleState {
    sui::View body() const;
};

} // namespace vivantry
