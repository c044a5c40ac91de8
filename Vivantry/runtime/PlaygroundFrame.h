#pragma once

#include "Vivantry/runtime/SUITextView.h"

#include "Sui/views/View.h"

#include <QString>

#include <memory>
#include <optional>

class QTextDocument;

namespace vivantry {

// The page of an example with editable code: its snippet across the top and, below it, the
// running view and the form of controls side by side, each centred in half the width (the
// form held at 300 points), all on the "code-background" colour.
struct PlaygroundFrame {
    SUITextView snippet;
    sui::View running;
    // The controls, usually a Form; framed 300 points wide here.
    sui::View form;
    // The height of the running view's column; free when not given.
    std::optional<double> runningHeight = {};
    // Given, the snippet comes before the views after it that reach into it in the order of drawing.
    std::optional<double> snippetZIndex = {};
    // The height the controls are framed to; free when not given.
    std::optional<double> formHeight = {};

    sui::View body() const;

    // A model's snippet: "DOCS/SNIPPETS/<name>.rtfd" in the code look (empty when missing).
    static std::shared_ptr<const QTextDocument> loadStyledSnippet(const QString &name);
    // A placeholder value: two decimals with a point, as 0.50 and 180.00.
    static QString formatted(double value);
};

} // namespace vivantry
