#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

namespace quillmark {

// A topic's name cut to the width of its row so that rows of one name still tell apart: the
// overloads of a method differ only in their argument labels, which a cut at the end takes away
// ("onLongPressG…" four times over). A name that does not fit gives up the middle of its base
// name first, keeping all the labels ("onLong…(minimumDuration:pressing:perform:)"); then the
// labels that every overload shown with it has ("onLo…(…pressing:)"); then the ends of the other
// labels, alike ("on…(…pr…:)"); where two overloads would then read the same ("Path(r…:c…:s…:)"),
// only the labels the overload most like it lacks, with the letters that tell them apart
// ("Path(…cornerS…:)"); where the labels are one label again and again, that label and how many
// ("buildBlock(_:×9)"). Labels left out leave an ellipsis after "(". The base name keeps what
// tells it from the other names beside it. Names without labels, and rows too narrow for that,
// are cut at the end.
struct ElidedName {
    QString text;
    // The parts of the name the text keeps, in order: where each begins in the name, where in
    // the text, and how long it is. Ellipses stand between them.
    struct Piece {
        int inName;
        int inText;
        int length;
    };
    QList<Piece> pieces;
    // Whether whole labels were left out (an ellipsis after "(" marks where).
    bool labelsLeftOut = false;

    // Ranges of the name (start, length) as far as the text shows them, in the text's positions.
    QList<std::pair<int, int>> shownRanges(const QList<std::pair<int, int>> &ranges) const;
};

// beside: the names shown beside this one, itself among them or not. Those with the same base
// name (before "(") are its overloads, whose shared labels give way first; the base name keeps
// the letters that tell it from the others' base names ("addRect…" and "addRects…" both read
// "addR…" when cut to four letters).
ElidedName elideName(const QString &name, const QFontMetricsF &metrics, qreal width, const QStringList &beside = {});

// The base name of a name with arguments (before "("); the whole name without.
QStringView baseName(const QString &name);

} // namespace quillmark
