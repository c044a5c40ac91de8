#include "Sui/animation/Animation.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/views/colors/Color.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/gestures/PointerModifiers.h"
#include "Sui/environment/Font.h"
#include "Sui/lists/List.h"
#include "Sui/text/Text.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/lists/ListRows.h"
#include "Sui/lists/ScrollViewImpl.h"
#include "Sui/lists/SelectionMenu.h"
#include "Sui/state/ReadScope.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>

namespace sui {

namespace {

// Row metrics of the list styles (Sui/lists/README.md): the least row and header heights of NSTableView's
// medium row size (24 points, 28 in a sidebar), the rows' content insets, and for the inset and sidebar
// styles the 10 points between the list's edges and its rounded rows.
struct StyleMetrics {
    double rowHeight;
    double headerHeight;
    double sideInset;
    double verticalPadding;
    bool roundedRows;
};

StyleMetrics metricsFor(const ListStyle &style)
{
    switch (style.kind) {
    case ListStyle::Kind::plain:
    case ListStyle::Kind::bordered: return {24, 28, 0, 0, false};
    case ListStyle::Kind::sidebar: return {28, 28, 10, 10, true};
    case ListStyle::Kind::automatic:
    case ListStyle::Kind::inset: break;
    }
    return {24, 28, 10, 10, true};
}

constexpr EdgeInsets defaultRowInsets{4, 8, 4, 8};
constexpr double indentPerLevel = 16; // NSOutlineView's indentation per level
constexpr double disclosureColumn = 16; // the chevron's column in a list with disclosure rows
constexpr double badgeGap = 8;
constexpr double selectionRadius = 5;

enum class RowKind { row, header, footer };

struct ListRow {
    View view;
    ViewID key;
    TagValue tag;
    int depth = 0;
    RowKind kind = RowKind::row;
    int disclosure = 0; // 0: none, 1: closed, 2: open
    std::optional<Binding<bool>> binding;
    bool selected = false;
    RowTraits traits;
};

// A disclosure row or a collapsible section opening or closing: the rows it shows come out from under the
// rows below as those slide down (closing, they slide back over them), and its chevron turns meanwhile.
struct DisclosureMotion {
    std::size_t key = 0;
    bool opening = true;
    double start = 0;
};

// AppKit's outline view turns a disclosure arrow over about a fifth of a second.
Animation disclosureAnimation() { return Animation::easeInOut(0.2); }
constexpr double motionFrame = 1.0 / 60;

struct ListData {
    std::vector<ListRow> rows;
    bool hasDisclosure = false;
    std::unordered_map<std::size_t, double> heights; // measured rows, by key
    std::set<std::size_t> open; // disclosure rows opened without a binding
    std::set<std::size_t> folded; // collapsible sections folded
    ScrollPosition position;
    std::size_t first = 0, last = 0; // the rows built
    std::vector<double> tops;
    double total = 0;
    SelectionMenuState menu; // contextMenu(forSelectionType:)
    // Selecting with the pointer and the keys: the row (by key) that Shift ranges and drags start from, and
    // whether the press being followed drags a range.
    std::optional<std::size_t> anchor;
    std::optional<std::size_t> focusRow; // the row the arrow keys last reached
    bool dragsRange = false;
    bool dragged = false;
    QTransform fromRoot; // root points to the list's own, as last drawn
    bool emphasized = false; // the rows were built for the emphasized selection
    std::optional<DisclosureMotion> motion;
    std::size_t motionFirst = 0, motionEnd = 0; // the rows the motion shows or hides
    double shown = 1; // how much of them shows, as the last layout placed them
    double revealBottom = 0; // where they are cut off, in the rows' coordinates
    bool motionFrameAsked = false;
};

class ListImpl final : public ViewImpl {
public:
    ListImpl(std::optional<ListSelection> selection, ViewList content) : m_selection(std::move(selection)), m_content(std::move(content)) {}
    const char *name() const override { return "List"; }
    bool equals(const ViewImpl &) const override { return false; }

    void updateChildren(Node &node) const override
    {
        ListData &data = node.storage<ListData>();
        data.rows.clear();
        data.hasDisclosure = false;
        data.motionFirst = data.motionEnd = 0;
        if (data.motion && disclosureAnimation().isFinished(node.graph().clock().now() - data.motion->start))
            data.motion.reset();
        {
            ReadScope reads(node);
            collect(data, m_content, ViewID{0}, 0);
            if (m_selection)
                for (ListRow &row : data.rows)
                    row.selected = !row.tag.isEmpty() && m_selection->contains(row.tag);
        }
        data.last = std::min(data.last, data.rows.size());
        data.first = std::min(data.first, data.last);
        buildRows(node, data);
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        ListData &data = node.storage<ListData>();
        const StyleMetrics m = metricsFor(style(node));
        computeTops(node, data);
        return Size(proposal.width.value_or(200), proposal.height.value_or(data.total + 2 * m.verticalPadding));
    }

    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        ListData &data = node.storage<ListData>();
        const StyleMetrics m = metricsFor(style(node));
        data.position.viewport = Size(size.width(), std::max(0.0, size.height() - 2 * m.verticalPadding));
        // Building rows measures them, which moves the rows after them: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            computeTops(node, data);
            data.position.content = Size(size.width(), data.total);
            data.position.clamp(AxisSet{.horizontal = false, .vertical = true});
            const auto [first, last] = visibleRange(data);
            const bool rebuilt = first != data.first || last != data.last;
            data.first = first;
            data.last = last;
            if (rebuilt)
                buildRows(node, data);
            if (!measureRows(node, data, size.width()) && !rebuilt)
                break;
        }
        placeRows(node, data, size);
    }

    void render(Node &node, RenderContext &context) const override
    {
        ListData &data = node.storage<ListData>();
        if (data.tops.size() != data.rows.size())
            computeTops(node, data);
        data.last = std::min(data.last, data.rows.size());
        const ListStyle listStyle = style(node);
        const StyleMetrics m = metricsFor(listStyle);
        const Size size = node.frame().size();
        const QRectF bounds(0, 0, size.width(), size.height());
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        const bool dark = scheme == ColorScheme::dark;
        QPainterPath boundsPath;
        boundsPath.addRect(bounds);
        if (listStyle.kind != ListStyle::Kind::sidebar)
            context.fillPath(boundsPath, dark ? QColor(30, 30, 30) : QColor(255, 255, 255));
        const std::size_t firstTap = context.graph().input().tapTargetCount();
        const std::function<std::vector<TagValue>()> selectedTags = selectedTagsOf(node);
        const SelectionMenu selectionMenu(node, data.menu, selectedTags);
        if (selectionMenu) {
            std::vector<SelectionMenuRow> menuRows;
            for (std::size_t i = data.first; i < data.last; ++i)
                menuRows.push_back({rowRect(data, i, size, m), data.rows[i].tag, data.rows[i].selected});
            selectionMenu.addTargets(context, bounds, menuRows);
        }
        if (m_selection)
            addSelectionTarget(node, context, boundsPath, selectedTags);
        // The focus comes and goes without the list being evaluated again: its rows are built again, with
        // the text colours of the selection now drawn.
        if (emphasizesSelection(node) != data.emphasized)
            node.setNeedsUpdate();
        const QColor selection = selectionBackground(scheme, data.emphasized);
        context.save();
        context.clip(boundsPath);
        std::size_t childIndex = 0;
        for (std::size_t i = data.first; i < data.last; ++i) {
            const ListRow &row = data.rows[i];
            const QRectF rect = rowRect(data, i, size, m);
            const bool inMotion = i >= data.motionFirst && i < data.motionEnd;
            const std::size_t rowTaps = context.graph().input().tapTargetCount();
            QPainterPath uncovered;
            if (inMotion) {
                const double top = rowRect(data, data.motionFirst, size, m).top();
                uncovered.addRect(QRectF(0, top, size.width(), std::max(0.0, data.revealBottom - data.tops[data.motionFirst])));
                context.save();
                context.clip(uncovered);
            }
            if (listStyle.alternatesRowBackgrounds && i % 2 == 1 && row.kind == RowKind::row && !row.selected)
                fillStripe(context, QRectF(0, rect.y(), size.width(), rect.height()), dark);
            // Adjacent selected rows are one highlight, drawn with the first of them.
            if (row.selected && (i == data.first || !data.rows[i - 1].selected)) {
                std::size_t end = i;
                while (end + 1 < data.last && data.rows[end + 1].selected)
                    ++end;
                const QRectF run = rect.united(rowRect(data, end, size, m));
                QPainterPath highlight;
                if (m.roundedRows)
                    highlight.addRoundedRect(run, selectionRadius, selectionRadius);
                else
                    highlight.addRect(run);
                context.fillPath(highlight, selection);
            }
            if (!row.tag.isEmpty())
                selectionMenu.drawRing(context, rect, row.tag, m.roundedRows ? selectionRadius : 0);
            if (row.disclosure) {
                const double x = rect.x() + rowInsets(row).leading + row.depth * indentPerLevel + disclosureColumn / 2;
                const bool onAccent = row.selected && data.emphasized;
                const QColor color = onAccent ? QColor(255, 255, 255) : QColor(0, 0, 0, dark ? 0 : 128);
                const bool turning = data.motion && data.motion->key == row.key.hash;
                drawDisclosureChevron(context, QPointF(x, rect.center().y()),
                                      turning               ? data.shown
                                      : row.disclosure == 2 ? 1
                                                            : 0,
                                      dark && !onAccent ? QColor(255, 255, 255, 140) : color);
                QPainterPath area;
                area.addRect(QRectF(x - disclosureColumn / 2, rect.y(), disclosureColumn, rect.height()));
                Node *target = &node;
                const bool open = row.disclosure == 2;
                context.graph().input().addTapTarget(
                    {context.transform().map(area), &node,
                     [target, key = row.key.hash, binding = row.binding, open] { setOpen(*target, key, binding, !open); }, 1, false});
            }
            // The row's content, then its badge.
            for (int part = 0; part < (row.traits.badge.isEmpty() ? 1 : 2); ++part)
                if (Node *child = node.child(childIndex++))
                    context.renderNode(*child);
            if (inMotion) {
                // The part the sliding rows cover takes no clicks.
                context.graph().input().clipTapTargets(rowTaps, context.transform().map(uncovered));
                context.restore();
            }
        }
        // Stripes run on below the last row, a row's height each, as AppKit's table view draws them.
        if (listStyle.alternatesRowBackgrounds && !data.rows.empty() && data.last == data.rows.size()) {
            const QRectF last = rowRect(data, data.rows.size() - 1, size, m);
            std::size_t index = data.rows.size();
            for (double y = last.bottom(); last.height() > 0 && y < size.height(); y += last.height(), ++index)
                if (index % 2 == 1)
                    fillStripe(context, QRectF(0, y, size.width(), last.height()), dark);
        }
        context.restore();
        if (listStyle.kind == ListStyle::Kind::bordered) {
            QPainterPath border;
            border.addRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
            context.strokePath(border, QPen(dark ? QColor(255, 255, 255, 38) : QColor(0, 0, 0, 38), 1));
        }
        const AxisSet vertical{.horizontal = false, .vertical = true};
        drawScrollIndicators(node, context, data.position, vertical);
        registerViewport(node, context, data.position, size, firstTap, vertical);
        askMotionFrame(node, data);
    }

private:
    static ListStyle style(const Node &node) { return node.environment().get(env::listStyle); }

    // The second of AppKit's alternating content background colours.
    static void fillStripe(RenderContext &context, const QRectF &rect, bool dark)
    {
        QPainterPath stripe;
        stripe.addRect(rect);
        context.fillPath(stripe, dark ? QColor(255, 255, 255, 13) : QColor(244, 245, 245));
    }

    // While a disclosure moves, the next frame lays the rows out again at its time; after the last one the
    // rows it hid are dropped.
    static void askMotionFrame(Node &node, ListData &data)
    {
        if (!data.motion || data.motionFrameAsked)
            return;
        data.motionFrameAsked = true;
        node.graph().addAlarm(&node, node.graph().clock().now() + motionFrame, [target = &node] {
            ListData &d = target->storage<ListData>();
            d.motionFrameAsked = false;
            if (d.motion && disclosureAnimation().isFinished(target->graph().clock().now() - d.motion->start))
                target->setNeedsUpdate();
            else
                target->invalidateLayout();
            target->graph().needsDisplay();
        });
    }

    // Opens or closes a disclosure row: through its binding, else in the list's own record.
    static void setOpen(Node &node, std::size_t key, const std::optional<Binding<bool>> &binding, bool open)
    {
        ListData &d = node.storage<ListData>();
        const double now = node.graph().clock().now();
        double start = now;
        // Turned back while it moves, the motion runs back from where it stands: the ease-in-out curve is
        // symmetric, so the time left going one way is the time gone coming back.
        if (d.motion && d.motion->key == key && d.motion->opening != open) {
            const double duration = disclosureAnimation().baseDuration();
            start = now - std::max(0.0, duration - (now - d.motion->start));
        }
        d.motion = DisclosureMotion{key, open, start};
        askMotionFrame(node, d);
        if (binding) {
            binding->set(open);
            return;
        }
        if (open)
            d.open.insert(key), d.folded.erase(key);
        else
            d.open.erase(key), d.folded.insert(key);
        node.setNeedsUpdate();
    }

    // Selecting as in a macOS list, over the whole list below the rows' own controls: a click selects its
    // row (Command adds or removes it, Shift selects the rows from the anchor), a click in empty space
    // clears, a drag across rows selects them; with the focus the click gives, the arrows move the selection
    // (Shift extends it) and Return runs the selection's primary action.
    void addSelectionTarget(Node &node, RenderContext &context, const QPainterPath &bounds,
                            const std::function<std::vector<TagValue>()> &selectedTags) const
    {
        ListData &data = node.storage<ListData>();
        data.fromRoot = context.transform().inverted();
        const ListSelection selection = *m_selection;
        Node *target = &node;
        const auto track = [target, selection, selectedTags](PointerPhase phase, const Point &at) {
            ListData &d = target->storage<ListData>();
            const std::optional<std::size_t> row = rowAt(*target, d, d.fromRoot.map(QPointF(at)).y(), phase != PointerPhase::began);
            if (phase == PointerPhase::ended)
                return;
            if (phase == PointerPhase::moved) {
                if (d.dragsRange && row && (d.dragged || d.rows[*row].key.hash != d.anchor)) {
                    if (!d.dragged)
                        ++d.menu.clicks; // a choice the press left waiting for a double click is void
                    d.dragged = true;
                    selection.replace(tagsBetween(d, d.anchor, *row));
                }
                return;
            }
            target->graph().keyboard().focus(target);
            const Qt::KeyboardModifiers modifiers = pointerModifiers();
            d.dragsRange = d.dragged = false;
            if (!row) {
                if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
                    selection.replace({});
                return;
            }
            const TagValue tag = d.rows[*row].tag;
            if ((modifiers & Qt::ShiftModifier) && selection.multiple && d.anchor) {
                selection.replace(tagsBetween(d, d.anchor, *row));
                return;
            }
            d.anchor = d.rows[*row].key.hash;
            const bool extends = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
            d.dragsRange = selection.multiple && !extends;
            SelectionMenu::clicked(*target, d.menu, tag, extends, selectedTags, [selection, tag, extends] {
                if (extends)
                    selection.choose(tag, true);
                else
                    selection.replace({tag});
            });
        };
        const auto onKey = [target, selection, selectedTags](int key, Qt::KeyboardModifiers modifiers) {
            ListData &d = target->storage<ListData>();
            if (key == Qt::Key_Return)
                return SelectionMenu::runPrimaryAction(*target, selectedTags());
            if (key == Qt::Key_Right || key == Qt::Key_Left) {
                // Right opens the row the keys are on, Left closes it.
                const std::optional<std::size_t> at = reachedRow(d, false);
                if (!at || !d.rows[*at].disclosure)
                    return false;
                const ListRow &row = d.rows[*at];
                if ((row.disclosure == 2) != (key == Qt::Key_Right))
                    setOpen(*target, row.key.hash, row.binding, key == Qt::Key_Right);
                return true;
            }
            if (key != Qt::Key_Up && key != Qt::Key_Down)
                return false;
            const std::optional<std::size_t> next = steppedRow(d, key == Qt::Key_Down ? 1 : -1);
            if (!next)
                return true;
            if ((modifiers & Qt::ShiftModifier) && selection.multiple && d.anchor) {
                d.focusRow = d.rows[*next].key.hash;
                selection.replace(tagsBetween(d, d.anchor, *next));
            } else {
                d.anchor = d.focusRow = d.rows[*next].key.hash;
                selection.replace({d.rows[*next].tag});
            }
            return true;
        };
        context.graph().input().addTapTarget({context.transform().map(bounds), &node, [] {}, 1, false, track, true, onKey});
    }

    // The selectable row at `y` in the list's coordinates; none in empty space. While dragging, a point
    // above or below the rows in view stands for the nearest row in view.
    static std::optional<std::size_t> rowAt(Node &node, const ListData &data, double y, bool nearest)
    {
        const StyleMetrics m = metricsFor(style(node));
        const Size size = node.frame().size();
        std::optional<std::size_t> found;
        for (std::size_t i = data.first; i < data.last && i < data.rows.size(); ++i) {
            if (data.rows[i].tag.isEmpty())
                continue;
            const QRectF rect = rowRect(data, i, size, m);
            if (y >= rect.top() && y < rect.bottom())
                return i;
            if (nearest && (!found || y >= rect.top()))
                found = i;
        }
        return nearest ? found : std::nullopt;
    }
    static std::optional<std::size_t> indexOfKey(const ListData &data, std::optional<std::size_t> key)
    {
        if (!key)
            return std::nullopt;
        for (std::size_t i = 0; i < data.rows.size(); ++i)
            if (data.rows[i].key.hash == *key)
                return i;
        return std::nullopt;
    }
    // The tags of the selectable rows from the anchor to `row`, both included (the row alone without one).
    static std::vector<TagValue> tagsBetween(const ListData &data, std::optional<std::size_t> anchorKey, std::size_t row)
    {
        const std::size_t from = indexOfKey(data, anchorKey).value_or(row);
        std::vector<TagValue> tags;
        for (std::size_t i = std::min(from, row); i <= std::max(from, row) && i < data.rows.size(); ++i)
            if (!data.rows[i].tag.isEmpty())
                tags.push_back(data.rows[i].tag);
        if (row < from)
            std::reverse(tags.begin(), tags.end()); // the row reached last is the last tag
        return tags;
    }
    // The row the keys last reached while it is selected, else the last selected row (the first one unless
    // `last`); none without a selection.
    static std::optional<std::size_t> reachedRow(const ListData &data, bool last)
    {
        std::optional<std::size_t> row = indexOfKey(data, data.focusRow);
        if (row && data.rows[*row].selected)
            return row;
        row.reset();
        for (std::size_t i = 0; i < data.rows.size(); ++i)
            if (data.rows[i].selected && (last || !row))
                row = i;
        return row;
    }
    // The selectable row `delta` rows on from the row the keys last reached (or the last selected one); the
    // first or last selectable row when there is none.
    static std::optional<std::size_t> steppedRow(const ListData &data, int delta)
    {
        const std::optional<std::size_t> from = reachedRow(data, delta > 0);
        std::vector<std::size_t> selectable;
        for (std::size_t i = 0; i < data.rows.size(); ++i)
            if (!data.rows[i].tag.isEmpty())
                selectable.push_back(i);
        if (selectable.empty())
            return std::nullopt;
        if (!from)
            return delta > 0 ? selectable.front() : selectable.back();
        const auto at = std::lower_bound(selectable.begin(), selectable.end(), *from);
        const std::ptrdiff_t index = (at - selectable.begin()) + delta;
        return selectable[std::size_t(std::clamp<std::ptrdiff_t>(index, 0, std::ptrdiff_t(selectable.size()) - 1))];
    }

    // The tags of the selected rows in the rows' order, as the selection holds them when called (a list
    // without a selection: none).
    std::function<std::vector<TagValue>()> selectedTagsOf(Node &node) const
    {
        return [target = &node, selection = m_selection] {
            std::vector<TagValue> tags;
            if (selection)
                for (const ListRow &row : target->storage<ListData>().rows)
                    if (!row.tag.isEmpty() && selection->contains(row.tag))
                        tags.push_back(row.tag);
            return tags;
        };
    }

    // The content's rows: sections as a header, their rows and a footer; disclosure rows followed by their
    // content's rows, one level deeper, while open.
    void collect(ListData &data, const ViewList &content, ViewID base, int depth) const
    {
        std::vector<FlatChild> flat;
        {
            const KeepSectionsWhole keep;
            flattenInto(content, flat, base);
        }
        for (FlatChild &f : flat) {
            const ViewImpl *impl = f.view.impl().get();
            const ViewBase *section = collapsibleSection(f.view);
            const bool collapsible = section != nullptr;
            if (auto parts = sectionParts(collapsible ? *section : f.view)) {
                const bool folded = collapsible && data.folded.count(f.key.hash);
                if (!controlparts::isEmptyView(parts->header)) {
                    ListRow header{parts->header, f.key, {}, depth, RowKind::header};
                    if (collapsible) {
                        header.disclosure = folded ? 1 : 2;
                        data.hasDisclosure = true;
                    }
                    header.traits = rowTraits(*parts->header.impl());
                    data.rows.push_back(std::move(header));
                }
                if (!folded || moving(data, f.key.hash, !folded)) {
                    const std::size_t first = data.rows.size();
                    collect(data, parts->content, ViewID{combineIds(f.key.hash, 2)}, depth);
                    noteMotion(data, f.key.hash, !folded, first);
                }
                if (!controlparts::isEmptyView(parts->footer))
                    data.rows.push_back({parts->footer, ViewID{combineIds(f.key.hash, 3)}, {}, depth, RowKind::footer});
                continue;
            }
            if (auto disclosure = dynamic_cast<const DisclosureRowImpl *>(impl)) {
                const bool open = disclosure->isExpanded() ? disclosure->isExpanded()->get() : data.open.count(f.key.hash) > 0;
                ListRow row{disclosure->label(), f.key, disclosure->tag().isEmpty() ? f.tag : disclosure->tag(), depth};
                row.disclosure = open ? 2 : 1;
                row.binding = disclosure->isExpanded();
                row.traits = rowTraits(*disclosure->label().impl());
                data.hasDisclosure = true;
                data.rows.push_back(std::move(row));
                if (open || moving(data, f.key.hash, open)) {
                    const std::size_t first = data.rows.size();
                    collect(data, disclosure->content(), ViewID{combineIds(f.key.hash, 7)}, depth + 1);
                    noteMotion(data, f.key.hash, open, first);
                }
                continue;
            }
            if (controlparts::isEmptyView(f.view))
                continue;
            // A row's own tag wins over the id its ForEach gives it, as an explicit tag does in SwiftUI.
            const TagValue ownTag = viewTag(*impl);
            ListRow row{f.view, f.key, ownTag.isEmpty() ? f.tag : ownTag, depth};
            row.traits = rowTraits(*impl);
            data.rows.push_back(std::move(row));
        }
    }

    // Whether the row or section with `key`, open or not, is moving: a closing one keeps its rows meanwhile.
    static bool moving(const ListData &data, std::size_t key, bool open)
    {
        return data.motion && data.motion->key == key && data.motion->opening == open;
    }
    static void noteMotion(ListData &data, std::size_t key, bool open, std::size_t first)
    {
        if (moving(data, key, open))
            data.motionFirst = first, data.motionEnd = data.rows.size();
    }

    static EdgeInsets rowInsets(const ListRow &row) { return row.traits.insets.value_or(defaultRowInsets); }

    static double minimumHeight(const Node &node, const ListRow &row, const StyleMetrics &m)
    {
        if (row.kind == RowKind::header)
            return node.environment().get(env::defaultMinListHeaderHeight).value_or(m.headerHeight);
        if (row.kind == RowKind::footer)
            return 0;
        return node.environment().get(env::defaultMinListRowHeight).value_or(m.rowHeight);
    }

    void computeTops(const Node &node, ListData &data) const
    {
        const StyleMetrics m = metricsFor(style(node));
        data.tops.resize(data.rows.size());
        double y = 0;
        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            data.tops[i] = y;
            const auto h = data.heights.find(data.rows[i].key.hash);
            y += h != data.heights.end() ? h->second : std::max(0.0, minimumHeight(node, data.rows[i], m));
        }
        data.total = y;
        slideMotionRows(node, data);
    }

    // The rows below a moving disclosure stand as far down as the part of its rows that shows.
    static void slideMotionRows(const Node &node, ListData &data)
    {
        data.shown = 1;
        if (!data.motion || data.motionEnd > data.rows.size())
            return;
        const double progress = disclosureAnimation().progress(node.graph().clock().now() - data.motion->start);
        data.shown = data.motion->opening ? progress : 1 - progress;
        if (data.motionFirst >= data.motionEnd)
            return;
        const double top = data.tops[data.motionFirst];
        const double height = (data.motionEnd < data.tops.size() ? data.tops[data.motionEnd] : data.total) - top;
        const double hidden = (1 - data.shown) * height;
        for (std::size_t i = data.motionEnd; i < data.tops.size(); ++i)
            data.tops[i] -= hidden;
        data.total -= hidden;
        data.revealBottom = top + data.shown * height;
    }

    static double rowHeight(const ListData &data, std::size_t i)
    {
        return (i + 1 < data.tops.size() ? data.tops[i + 1] : data.total) - data.tops[i];
    }

    static std::pair<std::size_t, std::size_t> visibleRange(const ListData &data)
    {
        const double top = data.position.offset.y();
        const double bottom = top + data.position.viewport.height();
        const auto first = std::upper_bound(data.tops.begin(), data.tops.end(), top) - data.tops.begin();
        std::size_t f = first > 0 ? std::size_t(first - 1) : 0;
        std::size_t l = f;
        while (l < data.rows.size() && data.tops[l] < bottom)
            ++l;
        if (f >= l)
            f = l;
        return {f, l};
    }

    View rowView(const Node &node, const ListRow &row, bool emphasized) const
    {
        View view = row.view;
        if (row.kind == RowKind::header) {
            const bool sidebar = style(node).kind == ListStyle::Kind::sidebar;
            view = view.font(sidebar ? Font::subheadline.bold() : Font::headline).foregroundColor(Color::secondary);
        } else if (row.kind == RowKind::footer) {
            view = view.font(Font::footnote).foregroundColor(Color::secondary);
        }
        // On the accent-coloured selection a row's text is white, and so is text the row asks to be primary
        // or secondary: the row is drawn as in the dark appearance, where those colours are light.
        if (row.selected && emphasized)
            view = view.colorScheme(ColorScheme::dark).foregroundColor(Color::white);
        else if (row.kind == RowKind::row && style(node).kind == ListStyle::Kind::sidebar)
            view = view.environment(env::listItemIconTint, std::optional(sidebarIconTint(row.traits.itemTint)));
        return view;
    }

    void buildRows(Node &node, ListData &data) const
    {
        data.emphasized = emphasizesSelection(node);
        std::vector<FlatChild> children;
        for (std::size_t i = data.first; i < data.last; ++i) {
            const ListRow &row = data.rows[i];
            children.push_back({rowView(node, row, data.emphasized), row.key, -1});
            if (!row.traits.badge.isEmpty())
                children.push_back({Text(row.traits.badge)
                                        .font(Font::callout)
                                        .foregroundColor(row.selected && data.emphasized ? Color::white : Color::secondary),
                                    ViewID{combineIds(row.key.hash, 0xBAD6E)}, -1});
        }
        node.updateChildList(children, node.environment());
    }

    double contentLeading(const ListData &data, const ListRow &row, const QRectF &rect) const
    {
        return rect.x() + rowInsets(row).leading + row.depth * indentPerLevel + (data.hasDisclosure ? disclosureColumn : 0);
    }

    static QRectF rowRect(const ListData &data, std::size_t i, const Size &size, const StyleMetrics &m)
    {
        return QRectF(m.sideInset, m.verticalPadding + data.tops[i] - data.position.offset.y(),
                      std::max(0.0, size.width() - 2 * m.sideInset), rowHeight(data, i));
    }

    // Measures the built rows; true when a height changed.
    bool measureRows(Node &node, ListData &data, double width) const
    {
        const StyleMetrics m = metricsFor(style(node));
        bool changed = false;
        std::size_t childIndex = 0;
        for (std::size_t i = data.first; i < data.last; ++i) {
            const ListRow &row = data.rows[i];
            const EdgeInsets insets = rowInsets(row);
            const double minimum = std::max(0.0, minimumHeight(node, row, m));
            Node *content = node.child(childIndex++);
            double badgeWidth = 0;
            if (!row.traits.badge.isEmpty())
                if (Node *badge = node.child(childIndex++))
                    badgeWidth = badge->sizeThatFits(ProposedSize{}).width() + badgeGap;
            if (!content)
                continue;
            const QRectF rect(m.sideInset, 0, std::max(0.0, width - 2 * m.sideInset), 0);
            const double contentWidth = std::max(0.0, rect.right() - insets.trailing - badgeWidth - contentLeading(data, row, rect));
            const ProposedSize p{contentWidth, std::max(0.0, minimum - insets.top - insets.bottom)};
            const double height = std::max(minimum, content->sizeThatFits(p).height() + insets.top + insets.bottom);
            double &stored = data.heights[row.key.hash];
            if (stored != height) {
                stored = height;
                changed = true;
            }
        }
        return changed;
    }

    void placeRows(Node &node, ListData &data, const Size &size) const
    {
        const StyleMetrics m = metricsFor(style(node));
        std::size_t childIndex = 0;
        for (std::size_t i = data.first; i < data.last; ++i) {
            const ListRow &row = data.rows[i];
            const EdgeInsets insets = rowInsets(row);
            const QRectF rect = rowRect(data, i, size, m);
            const double minimum = std::max(0.0, minimumHeight(node, row, m));
            Node *content = node.child(childIndex++);
            Node *badge = row.traits.badge.isEmpty() ? nullptr : node.child(childIndex++);
            double badgeWidth = 0;
            if (badge) {
                const Size s = badge->sizeThatFits(ProposedSize{});
                badgeWidth = s.width() + badgeGap;
                badge->place(Point(rect.right() - insets.trailing - s.width(), rect.center().y() - s.height() / 2), ProposedSize{});
            }
            if (!content)
                continue;
            const double leading = contentLeading(data, row, rect);
            const double contentWidth = std::max(0.0, rect.right() - insets.trailing - badgeWidth - leading);
            const ProposedSize p{contentWidth, std::max(0.0, minimum - insets.top - insets.bottom)};
            const Size s = content->sizeThatFits(p);
            content->place(Point(leading, rect.center().y() - s.height() / 2), p);
        }
    }

    std::optional<ListSelection> m_selection;
    ViewList m_content;
};

} // namespace

View List(const ViewList &content) { return View(std::make_shared<ListImpl>(std::nullopt, content)); }

View List(const ListSelection &selection, const ViewList &content) { return View(std::make_shared<ListImpl>(selection, content)); }

} // namespace sui
