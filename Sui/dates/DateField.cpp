#include "Sui/dates/DateField.h"

#include "Sui/controls/ControlColors.h"
#include "Sui/controls/ControlMetrics.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/render/RenderContext.h"
#include "Sui/environment/Font.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sui {

namespace datefield {

namespace {

std::optional<Part> partOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'd': return Part::day;
    case 'M': return Part::month;
    case 'y': return Part::year;
    case 'h':
    case 'H': return Part::hour;
    case 'm': return Part::minute;
    case 's': return Part::second;
    case 'a':
    case 'A': return Part::amPm;
    default: return std::nullopt;
    }
}

int daysIn(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

// `value` moved by `direction` inside first...last, round from one end to the other.
int wrapped(int value, int direction, int first, int last)
{
    const int count = last - first + 1;
    return ((value - first + direction) % count + count) % count + first;
}

QDateTime withDate(const QDateTime &date, int year, int month, int day)
{
    QDateTime changed = date;
    changed.setDate(QDate(year, month, std::min(day, daysIn(year, month))));
    return changed.isValid() ? changed : date;
}

QDateTime withTime(const QDateTime &date, int hour, int minute, int second)
{
    QDateTime changed = date;
    changed.setTime(QTime(hour, minute, second));
    return changed.isValid() ? changed : date;
}

} // namespace

std::vector<Section> sections(const QString &format)
{
    std::vector<Section> out;
    const auto addLiteral = [&out](const QString &text) {
        if (text.isEmpty())
            return;
        if (!out.empty() && out.back().part == Part::literal)
            out.back().pattern += text;
        else
            out.push_back({Part::literal, text});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            addLiteral(stop == i + 1 ? QStringLiteral("'") : format.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        const std::optional<Part> part = partOf(c);
        if (!part) {
            addLiteral(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < format.size() && format[end] == c)
            ++end;
        if (*part == Part::amPm && end < format.size() && (format[end] == u'p' || format[end] == u'P'))
            ++end; // "AP" and "ap"
        const QString pattern = format.mid(i, end - i);
        out.push_back({*part == Part::day && pattern.size() >= 3 ? Part::weekday : *part, pattern});
        i = end;
    }
    return out;
}

QDateTime stepped(const QDateTime &date, Part part, int direction)
{
    const QDate d = date.date();
    const QTime t = date.time();
    switch (part) {
    case Part::day: return withDate(date, d.year(), d.month(), wrapped(d.day(), direction, 1, d.daysInMonth()));
    case Part::month: return withDate(date, d.year(), wrapped(d.month(), direction, 1, 12), d.day());
    case Part::year: return withDate(date, std::clamp(d.year() + direction, 1, 9999), d.month(), d.day());
    case Part::hour: return withTime(date, wrapped(t.hour(), direction, 0, 23), t.minute(), t.second());
    case Part::minute: return withTime(date, t.hour(), wrapped(t.minute(), direction, 0, 59), t.second());
    case Part::second: return withTime(date, t.hour(), t.minute(), wrapped(t.second(), direction, 0, 59));
    case Part::amPm: return withTime(date, (t.hour() + 12) % 24, t.minute(), t.second());
    case Part::literal:
    case Part::weekday: break;
    }
    return date;
}

QDateTime withValue(const QDateTime &date, Part part, int value)
{
    const QDate d = date.date();
    const QTime t = date.time();
    switch (part) {
    case Part::day: return value >= 1 && value <= d.daysInMonth() ? withDate(date, d.year(), d.month(), value) : date;
    case Part::month: return value >= 1 && value <= 12 ? withDate(date, d.year(), value, d.day()) : date;
    case Part::year: return value >= 1 && value <= 9999 ? withDate(date, value, d.month(), d.day()) : date;
    case Part::hour: return value >= 0 && value <= 23 ? withTime(date, value, t.minute(), t.second()) : date;
    case Part::minute: return value >= 0 && value <= 59 ? withTime(date, t.hour(), value, t.second()) : date;
    case Part::second: return value >= 0 && value <= 59 ? withTime(date, t.hour(), t.minute(), value) : date;
    case Part::amPm:
    case Part::literal:
    case Part::weekday: break;
    }
    return date;
}

} // namespace datefield

namespace {

using datefield::Part;
using datefield::Section;

// The field: 22 points high as AppKit's, its text 6 points in from the bezel's ends, a chosen part on a
// rounded accent patch a point wider than its text either side.
constexpr double dateFieldHeight = 22;
constexpr double dateTextInset = 6;
constexpr double datePatchRadius = 3;

bool isEditablePart(Part part) { return part != Part::literal && part != Part::weekday; }
bool isDatePart(Part part) { return part == Part::day || part == Part::month || part == Part::year || part == Part::weekday; }

// The digits a part takes before the next part is chosen.
int dateDigitsOf(Part part) { return part == Part::year ? 4 : 2; }

struct DatePiece {
    Section section;
    std::shared_ptr<QTextLayout> text;
    double width = 0;
};

// What a field keeps between drawings: its laid-out pieces (for one text in one font), the part chosen and
// the digits typed into it so far.
struct DateFieldState {
    QString key;
    std::vector<DatePiece> pieces;
    double lineHeight = 16;
    double ascent = 12;
    int chosen = -1;
    QString typed;
};

class DateFieldImpl final : public ViewImpl {
public:
    explicit DateFieldImpl(DateFieldOptions options) : m_options(std::move(options)) {}
    const char *name() const override { return "DateField"; }
    bool equals(const ViewImpl &) const override { return false; }

    Size sizeThatFits(Node &node, const ProposedSize &) const override
    {
        const DateFieldState &state = laidOut(node);
        double width = 2 * dateTextInset;
        for (const DatePiece &p : state.pieces)
            width += p.width;
        return Size(std::ceil(width), dateFieldHeight);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        if (key != VerticalAlignment::firstTextBaseline.key() && key != VerticalAlignment::lastTextBaseline.key())
            return std::nullopt;
        const DateFieldState &state = laidOut(node);
        return textTop(state, size) + state.ascent;
    }
    void render(Node &node, RenderContext &context) const override
    {
        DateFieldState &state = laidOut(node);
        const EnvironmentValues &environment = node.environment();
        const ColorScheme scheme = environment.get(env::colorScheme);
        const ControlColors &colors = ControlColors::of(scheme);
        const Size size = node.presentedFrame().size();
        const QRectF bezel(0, 0, size.width(), size.height());
        const bool enabled = environment.get(env::isEnabled);
        const KeyboardFocus &keyboard = node.graph().keyboard();
        const bool focused = keyboard.focusedNode() == &node;
        // Tab brings the keys to the first part, Shift+Tab to the last; a field without them has none chosen.
        if (!focused) {
            state.chosen = -1;
            state.typed.clear();
        } else if (state.chosen < 0 || state.chosen >= int(state.pieces.size())) {
            state.chosen = keyboard.cameBackward() ? nextEditable(state, int(state.pieces.size()), -1) : nextEditable(state, -1, 1);
        }

        context.save();
        if (!enabled)
            context.multiplyOpacity(disabledPartOpacity);
        controlparts::drawBezel(context, bezel, ControlMetrics::of(environment).bezelRadius, scheme, false);
        const double top = textTop(state, size);
        double x = dateTextInset;
        for (std::size_t i = 0; i < state.pieces.size(); ++i) {
            const DatePiece &p = state.pieces[i];
            const bool chosen = focused && int(i) == state.chosen;
            if (chosen) {
                QPainterPath patch;
                patch.addRoundedRect(QRectF(x - 1, top, p.width + 2, state.lineHeight), datePatchRadius, datePatchRadius);
                context.fillPath(patch, colors.accent);
            }
            context.drawText(p.text, QPointF(x, top), chosen ? colors.onAccent : colors.text);
            x += p.width;
        }
        context.restore();

        Node *n = &node;
        const DateFieldOptions options = m_options;
        controlparts::addTracker(
            node, context, bezel,
            [n, options](PointerPhase phase, const QPointF &at) {
                if (phase != PointerPhase::began)
                    return;
                DateFieldState &s = n->storage<DateFieldState>();
                s.chosen = pieceAt(s, at.x());
                s.typed.clear();
                n->graph().keyboard().focus(n);
                n->graph().needsDisplay();
                if (s.chosen >= 0 && isDatePart(s.pieces[s.chosen].section.part) && options.onDateClicked)
                    options.onDateClicked();
            },
            [n, options](int key, Qt::KeyboardModifiers) { return takeKey(*n, options, key); });
    }

private:
    static double textTop(const DateFieldState &state, const Size &size) { return (size.height() - state.lineHeight) / 2; }

    // The next part that can be chosen from `from` in `direction`, or `from` itself when there is none.
    static int nextEditable(const DateFieldState &state, int from, int direction)
    {
        for (int i = from + direction; i >= 0 && i < int(state.pieces.size()); i += direction)
            if (isEditablePart(state.pieces[i].section.part))
                return i;
        return from;
    }

    // The part under `x`, or the nearest one.
    static int pieceAt(const DateFieldState &state, double x)
    {
        int best = -1;
        double bestDistance = 0;
        double left = dateTextInset;
        for (std::size_t i = 0; i < state.pieces.size(); ++i) {
            const double right = left + state.pieces[i].width;
            if (isEditablePart(state.pieces[i].section.part)) {
                const double distance = x < left ? left - x : (x > right ? x - right : 0);
                if (best < 0 || distance < bestDistance) {
                    best = int(i);
                    bestDistance = distance;
                }
            }
            left = right;
        }
        return best;
    }

    static bool takeKey(Node &node, const DateFieldOptions &options, int key)
    {
        DateFieldState &s = node.storage<DateFieldState>();
        if (s.chosen < 0 || s.chosen >= int(s.pieces.size()))
            return false;
        const Part part = s.pieces[s.chosen].section.part;
        const QDateTime now = options.selection.get().toLocalTime();
        const auto write = [&](const QDateTime &changed) {
            if (changed.isValid() && changed != options.selection.get())
                options.selection.set(changed);
        };
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // Tab goes on to the next part, as AppKit's date field does; past the last one it leaves the field.
            const int next = nextEditable(s, s.chosen, key == Qt::Key_Backtab ? -1 : 1);
            if (next == s.chosen)
                return false;
            s.chosen = next;
            s.typed.clear();
            node.graph().needsDisplay();
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            s.chosen = nextEditable(s, s.chosen, key == Qt::Key_Left ? -1 : 1);
            s.typed.clear();
            node.graph().needsDisplay();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            s.typed.clear();
            write(datefield::stepped(now, part, key == Qt::Key_Up ? 1 : -1));
            return true;
        default: break;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9 && part != Part::amPm) {
            s.typed += QChar(u'0' + (key - Qt::Key_0));
            int value = s.typed.toInt();
            // Typed hours of a twelve-hour clock keep the half of the day shown.
            const QString &pattern = s.pieces[s.chosen].section.pattern;
            if (part == Part::hour && pattern.startsWith(u'h') && value >= 1 && value <= 12)
                value = value % 12 + (now.time().hour() >= 12 ? 12 : 0);
            write(datefield::withValue(now, part, value));
            if (s.typed.size() >= dateDigitsOf(part)) {
                s.typed.clear();
                s.chosen = nextEditable(s, s.chosen, 1);
            }
            node.graph().needsDisplay();
            return true;
        }
        if ((key == Qt::Key_A || key == Qt::Key_P) && part == Part::amPm) {
            const bool pm = now.time().hour() >= 12;
            if (pm != (key == Qt::Key_P))
                write(datefield::stepped(now, part, 1));
            return true;
        }
        return false;
    }

    DateFieldState &laidOut(Node &node) const
    {
        DateFieldState &state = node.storage<DateFieldState>();
        const Font font = node.environment().get(env::font);
        const QLocale locale = node.environment().get(env::locale);
        const QDateTime date = m_options.selection.get().toLocalTime();
        const std::vector<Section> sections = datefield::sections(m_options.format);
        QStringList texts;
        for (const Section &s : sections)
            texts << (s.part == Part::literal ? s.pattern : locale.toString(date, s.pattern));
        const QFont qfont = font.toQFont(platformServicesOf(node.environment()).fontFamily);
        const QString key = texts.join(QChar(0)) + QChar(1) + qfont.key();
        if (key == state.key)
            return state;
        state.key = key;
        state.pieces.clear();
        const QFontMetricsF metrics(qfont);
        state.lineHeight = font.lineHeight();
        const double lineTop = (state.lineHeight - (metrics.ascent() + metrics.descent())) / 2;
        state.ascent = lineTop + metrics.ascent();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            auto text = std::make_shared<QTextLayout>(texts[qsizetype(i)], qfont);
            text->setCacheEnabled(true);
            text->beginLayout();
            QTextLine line = text->createLine();
            line.setLineWidth(1e6);
            text->endLayout();
            line.setPosition(QPointF(0, lineTop));
            state.pieces.push_back({sections[i], text, line.horizontalAdvance()});
        }
        return state;
    }

    DateFieldOptions m_options;
};

} // namespace

View DateField(const DateFieldOptions &options) { return View(std::make_shared<DateFieldImpl>(options)); }

} // namespace sui
