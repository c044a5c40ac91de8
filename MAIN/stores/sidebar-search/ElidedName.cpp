#include "MAIN/stores/sidebar-search/ElidedName.h"

#include <algorithm>

namespace quillmark {

namespace {

const QChar ellipsis(0x2026);
// The start of a base name kept while its labels have room; in the narrowest rows, less.
constexpr int shortestBase = 4;
constexpr int narrowestBase = 2;

// A part of the name that is shown, and whether an ellipsis follows it for what is cut off
// after it.
struct Part {
    int from;
    int length;
    bool cut;
};

ElidedName joined(const QString &name, const QList<Part> &parts)
{
    ElidedName shown;
    for (Part part : parts) {
        // Never between the two halves of a surrogate pair.
        if (part.cut && part.length > 0 && name.at(part.from + part.length - 1).isHighSurrogate())
            --part.length;
        if (part.length > 0) {
            shown.pieces.append({part.from, int(shown.text.size()), part.length});
            shown.text += name.mid(part.from, part.length);
        }
        if (part.cut)
            shown.text += ellipsis;
    }
    return shown;
}

// The shown name for the largest n from low to high whose make(n) fits the width; when none
// does, make(low) with found false.
template <typename Make>
ElidedName largestFitting(int low, int high, const Make &make, const QFontMetricsF &metrics, qreal width, bool &found)
{
    ElidedName best = make(low);
    found = metrics.horizontalAdvance(best.text) <= width;
    if (!found)
        return best;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        ElidedName shown = make(middle);
        if (metrics.horizontalAdvance(shown.text) <= width) {
            best = std::move(shown);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Whether the name has the label (its text, before its colon) among its labels.
bool hasLabel(const QString &name, QStringView label)
{
    for (qsizetype at = name.indexOf(label); at >= 0; at = name.indexOf(label, at + 1)) {
        const bool starts = at > 0 && (name.at(at - 1) == QLatin1Char('(') || name.at(at - 1) == QLatin1Char(':'));
        const qsizetype end = at + label.size();
        if (starts && end < name.size() && name.at(end) == QLatin1Char(':'))
            return true;
    }
    return false;
}

// Whether every overload has the label (its text, before its colon).
bool everyOverloadHas(const QStringList &overloads, QStringView label)
{
    if (overloads.size() < 2 || label.isEmpty())
        return false;
    return std::all_of(overloads.cbegin(), overloads.cend(), [label](const QString &other) { return hasLabel(other, label); });
}

// The labels of a name with arguments, each without its colon.
QStringList labelsOf(const QString &name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    const qsizetype close = name.lastIndexOf(QLatin1Char(')'));
    if (open <= 0 || close <= open + 1)
        return {};
    QStringList labels = name.mid(open + 1, close - open - 1).split(QLatin1Char(':'));
    labels.removeLast();
    return labels;
}

// How much of the base name tells it from the base names of the other names beside it with the
// same labels, whose labels tell nothing apart: a letter past the start it shares with each, or
// all of it when it is the start of another's ("addRect" and "addRects", both "(_:transform:)").
int basePartThatTells(const QString &name, const QStringList &beside)
{
    const QStringView base = baseName(name);
    const QStringList labels = labelsOf(name);
    int tells = 0;
    for (const QString &other : beside) {
        const QStringView otherBase = baseName(other);
        if (otherBase == base || labelsOf(other) != labels)
            continue;
        int shared = 0;
        while (shared < base.size() && shared < otherBase.size() && base.at(shared) == otherBase.at(shared))
            ++shared;
        tells = std::max(tells, shared == base.size() ? int(base.size()) : shared + 1);
    }
    return tells;
}

} // namespace

QList<std::pair<int, int>> ElidedName::shownRanges(const QList<std::pair<int, int>> &ranges) const
{
    QList<std::pair<int, int>> shown;
    for (const auto &[start, length] : ranges) {
        for (const Piece &piece : pieces) {
            const int from = std::max(start, piece.inName);
            const int to = std::min(start + length, piece.inName + piece.length);
            if (from < to)
                shown.append({piece.inText + from - piece.inName, to - from});
        }
    }
    return shown;
}

QStringView baseName(const QString &name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open > 0 ? QStringView(name).left(open) : QStringView(name);
}

namespace {

// The labels of a name, each from "(" or ":" up to its colon: where each starts and how long.
QList<std::pair<int, int>> labelSpans(const QString &name, int open, int close)
{
    QList<std::pair<int, int>> spans;
    for (int start = open + 1, at = open + 1; at < close; ++at) {
        if (name.at(at) != QLatin1Char(':'))
            continue;
        spans.append({start, at - start});
        start = at + 1;
    }
    return spans;
}

// The base name cut to base letters (narrower rows: fewer, down to what tells it from the names
// beside it) and the given labels kept to their first letters, alike but for the letters each
// must keep, with their colons; found tells whether any of them fits.
ElidedName labelsCut(const QString &name, int open, int close, int base, int narrowest,
                     const QList<std::pair<std::pair<int, int>, int>> &labels, const QFontMetricsF &metrics, qreal width, bool &found)
{
    const int size = int(name.size());
    int longest = 1;
    for (const auto &entry : labels)
        longest = std::max(longest, entry.first.second);
    int baseKept = base;
    const auto make = [&](int kept) {
        QList<Part> parts{{0, baseKept, baseKept < open}, {open, 1, false}};
        for (const auto &[label, keep] : labels) {
            const int shown = std::min(label.second, std::max(kept, keep));
            parts.append({label.first, shown, shown < label.second});
            parts.append({label.first + label.second, 1, false});
        }
        parts.append({close, size - close, false});
        ElidedName shown = joined(name, parts);
        shown.labelsLeftOut = labels.size() < labelSpans(name, open, close).size();
        return shown;
    };
    ElidedName shown;
    for (const int kept : {base, std::min(base, narrowest)}) {
        baseKept = kept;
        shown = largestFitting(1, longest, make, metrics, width, found);
        if (found)
            break;
    }
    return shown;
}

// The labels of the name that every overload has tell nothing apart and give way first, without a
// mark (the ellipsis after the base name already says the name is shortened); the others are
// kept alike.
ElidedName tellingLabelsCut(const QString &name, int base, int narrowest, const QStringList &overloads, const QFontMetricsF &metrics,
                            qreal width, bool &found)
{
    const int open = int(name.indexOf(QLatin1Char('(')));
    const int close = int(name.lastIndexOf(QLatin1Char(')')));
    QList<std::pair<std::pair<int, int>, int>> telling;
    QList<std::pair<std::pair<int, int>, int>> all;
    for (const auto &span : labelSpans(name, open, close)) {
        all.append({span, 0});
        if (!everyOverloadHas(overloads, QStringView(name).mid(span.first, span.second)))
            telling.append(all.last());
    }
    return labelsCut(name, open, close, std::min(base, open), std::min(narrowest, open), telling.isEmpty() ? all : telling, metrics, width,
                     found);
}

// Only the labels that the overload most like the name lacks, each with the letters that tell it
// from that overload's label at its place ("Path(cornerS…:)" and "Path(cornerR…:)"); nothing when
// that overload has every label of the name.
ElidedName labelsApartCut(const QString &name, int base, int narrowest, const QStringList &overloads, const QFontMetricsF &metrics,
                          qreal width, bool &found)
{
    found = false;
    const int open = int(name.indexOf(QLatin1Char('(')));
    const int close = int(name.lastIndexOf(QLatin1Char(')')));
    const QList<std::pair<int, int>> spans = labelSpans(name, open, close);
    const QString *closest = nullptr;
    qsizetype mostShared = -1;
    for (const QString &other : overloads) {
        if (other == name)
            continue;
        const qsizetype shared = std::count_if(spans.cbegin(), spans.cend(), [&](const auto &span) {
            return hasLabel(other, QStringView(name).mid(span.first, span.second));
        });
        if (shared > mostShared) {
            mostShared = shared;
            closest = &other;
        }
    }
    if (!closest)
        return {};
    const QStringList theirLabels = labelsOf(*closest);
    QList<std::pair<std::pair<int, int>, int>> apart;
    for (qsizetype place = 0; place < spans.size(); ++place) {
        const auto [start, length] = spans.at(place);
        const QStringView label = QStringView(name).mid(start, length);
        if (hasLabel(*closest, label))
            continue;
        int keep = 1;
        if (place < theirLabels.size()) {
            const QString &theirs = theirLabels.at(place);
            int same = 0;
            while (same < length && same < theirs.size() && label.at(same) == theirs.at(same))
                ++same;
            keep = same == length ? length : same + 1;
        }
        apart.append({{start, length}, keep});
    }
    if (apart.isEmpty())
        return {};
    return labelsCut(name, open, close, std::min(base, open), std::min(narrowest, open), apart, metrics, width, found);
}

// A name whose labels are all one label ("buildBlock(_:_:_:)") with that label once and how many
// there are ("buildBl…(_:×3)"), which is what its overloads differ in; the base name as long as fits.
ElidedName repeatedLabelCounted(const QString &name, int narrowest, const QFontMetricsF &metrics, qreal width, bool &found)
{
    found = false;
    const int open = int(name.indexOf(QLatin1Char('(')));
    const int close = int(name.lastIndexOf(QLatin1Char(')')));
    const QList<std::pair<int, int>> spans = labelSpans(name, open, close);
    if (spans.size() < 2)
        return {};
    const QStringView first = QStringView(name).mid(spans.first().first, spans.first().second);
    if (!std::all_of(spans.cbegin(), spans.cend(),
                     [&](const auto &span) { return QStringView(name).mid(span.first, span.second) == first; }))
        return {};
    const QString count = QStringLiteral("\u00D7%1)").arg(spans.size());
    return largestFitting(
        std::min(narrowest, open), open,
        [&](int kept) {
            ElidedName shown = joined(name, {{0, kept, kept < open}, {open, int(first.size()) + 2, false}});
            shown.text += count;
            return shown;
        },
        metrics, width, found);
}

// The name cut to the width, labels that give way left out without a mark.
ElidedName elideWithin(const QString &name, const QFontMetricsF &metrics, qreal width, const QStringList &beside)
{
    const int size = int(name.size());
    if (metrics.horizontalAdvance(name) <= width)
        return joined(name, {{0, size, false}});
    bool found = false;
    const int open = int(name.indexOf(QLatin1Char('(')));
    const int close = int(name.lastIndexOf(QLatin1Char(')')));
    if (open > 0 && close > open) {
        const QStringView ownBase = QStringView(name).left(open);
        QStringList overloads;
        for (const QString &other : beside)
            if (baseName(other) == ownBase)
                overloads.append(other);
        const int tells = basePartThatTells(name, beside);
        const int base = std::min(open, std::max(shortestBase, tells));
        const int narrowest = std::min(base, std::max(narrowestBase, tells));
        // The base name's start and all that follows it.
        ElidedName shown = largestFitting(
            base, open,
            [&](int kept) {
                return joined(name, {{0, kept, kept < open}, {open, size - open, false}});
            },
            metrics, width, found);
        if (found)
            return shown;
        if (labelSpans(name, open, close).isEmpty())
            return largestFitting(
                0, size - 1,
                [&](int kept) {
                    return joined(name, {{0, kept, true}});
                },
                metrics, width, found);
        shown = tellingLabelsCut(name, base, narrowest, overloads, metrics, width, found);
        // Kept alike, the labels of two overloads may still read the same ("r…:c…:s…:").
        const bool alike =
            found && std::any_of(overloads.cbegin(), overloads.cend(), [&](const QString &other) {
                bool fits = false;
                return other != name && tellingLabelsCut(other, base, narrowest, overloads, metrics, width, fits).text == shown.text;
            });
        if (found && !alike)
            return shown;
        bool apartFound = false;
        ElidedName apart = labelsApartCut(name, base, narrowest, overloads, metrics, width, apartFound);
        if (apartFound)
            return apart;
        bool countedFound = false;
        ElidedName counted = repeatedLabelCounted(name, narrowest, metrics, width, countedFound);
        if (countedFound)
            return counted;
        if (found)
            return shown;
    }
    // A row too narrow for any letter still shows that its name goes on.
    return largestFitting(
        0, size - 1,
        [&](int kept) {
            return joined(name, {{0, kept, true}});
        },
        metrics, width, found);
}

// An ellipsis right after the opening parenthesis, where the labels left out were.
ElidedName markedLeftOut(const QString &name, ElidedName shown)
{
    const int open = int(name.indexOf(QLatin1Char('(')));
    for (qsizetype i = 0; i < shown.pieces.size(); ++i) {
        ElidedName::Piece &piece = shown.pieces[i];
        if (open < piece.inName || open >= piece.inName + piece.length)
            continue;
        const int at = piece.inText + open - piece.inName + 1;
        shown.text.insert(at, ellipsis);
        // The piece holding the parenthesis is split in two around the mark.
        const int before = at - piece.inText;
        qsizetype later = i + 1;
        if (before < piece.length) {
            const ElidedName::Piece after{piece.inName + before, at + 1, piece.length - before};
            shown.pieces[i].length = before;
            shown.pieces.insert(later++, after);
        }
        for (; later < shown.pieces.size(); ++later)
            ++shown.pieces[later].inText;
        return shown;
    }
    return shown;
}

} // namespace

ElidedName elideName(const QString &name, const QFontMetricsF &metrics, qreal width, const QStringList &beside)
{
    ElidedName shown = elideWithin(name, metrics, width, beside);
    if (!shown.labelsLeftOut)
        return shown;
    // Room for the mark: the cut of a row narrower by it. Where that would read as a name beside it
    // does, the row goes without the mark (a text without "(…" never reads as one with it).
    const qreal narrower = width - metrics.horizontalAdvance(ellipsis);
    const auto markedCut = [&](const QString &cutName) {
        ElidedName cut = elideWithin(cutName, metrics, narrower, beside);
        return cut.labelsLeftOut ? markedLeftOut(cutName, std::move(cut)) : cut;
    };
    ElidedName marked = markedCut(name);
    for (const QString &other : beside)
        if (other != name && markedCut(other).text == marked.text)
            return shown;
    return marked;
}

} // namespace quillmark
