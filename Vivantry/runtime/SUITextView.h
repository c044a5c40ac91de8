#pragma once

#include "Sui/views/View.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

class QFont;
class QTextDocument;

namespace vivantry {

class SnippetTextView;

// A model's placeholder table, in the model's own order: each key names a placeholder
// written in the snippet between square brackets, each value is its current text.
using SnippetSubstitutions = QList<std::pair<QString, QString>>;

// Puts an example model's current code into its snippet text view: the snippet in the
// fixed-pitch code font, every line indented by three blanks and wrapping under its own
// indentation, every placeholder filled in.
// The model's snippet itself is never changed; each update starts again from it.
struct SUITextView {
    QPointer<SnippetTextView> textView;
    // The size factor of snippet text (FontObservable), used when the code font is missing.
    double factor = 1.0;
    std::shared_ptr<const QTextDocument> astring;
    SnippetSubstitutions substitutions;

    // An example's snippet view from its snippet text view and what its model holds (the text view's
    // type need not be complete where this is called).
    static SUITextView of(SnippetTextView *textView, double factor, std::shared_ptr<const QTextDocument> astring,
                          SnippetSubstitutions substitutions);

    // The text view itself, placed in the example's layout and updated on every evaluation.
    sui::View body() const;

    // Once, when the view is first shown: read-only on the "code-background" colour.
    static void makeView(SnippetTextView &textView);
    // On every update of the example.
    void updateView() const;

    // "Menlo" at 14 points (through the font substitution table); the system font at
    // factor × 10 points when that face is not installed. A point is a pixel at scale 1.
    static QFont snippetFont(double factor);
    // The text updateView shows for snippet, in the appearance given.
    static std::unique_ptr<QTextDocument> presentedSnippet(const QTextDocument &snippet, const SnippetSubstitutions &substitutions,
                                                           double factor, bool dark);
    // Fills every placeholder "[key]" (any letter case) of document with its value, key by key in
    // the table's order, each key's occurrences from the last to the first; the inserted text
    // takes the look of the placeholder it replaces. Unknown placeholders stay as written.
    static void substitutePlaceholders(QTextDocument &document, const SnippetSubstitutions &substitutions);
};

} // namespace vivantry
