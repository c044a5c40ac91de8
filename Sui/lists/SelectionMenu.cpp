#include "Sui/gestures/InputTargets.h"
#include "Sui/lists/SelectionMenu.h"

#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/presentation/MenuReading.h"
#include "Sui/presentation/Presenter.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

namespace sui {

namespace {

// The ring of a row whose context menu is open while it is not selected: 2 points of the accent colour
// (controlAccentColor, light and dark) inside the row's rectangle (Sui's choice, as NSTableView draws it).
constexpr double ringWidth = 2;
const ColorValue ringColor(QColor(0, 122, 255), QColor(10, 132, 255));

} // namespace

SelectionMenu::SelectionMenu(Node &node, SelectionMenuState &state, std::function<std::vector<TagValue>()> selectedTags)
    : m_node(node), m_state(state), m_selectedTags(std::move(selectedTags)), m_menu(node.environment().get(env::selectionContextMenu))
{
}

void SelectionMenu::addTargets(RenderContext &context, const QRectF &bounds, const std::vector<SelectionMenuRow> &rows) const
{
    if (!m_menu)
        return;
    QPainterPath boundsPath;
    boundsPath.addRect(bounds);
    const auto add = [&](const QPainterPath &area, std::optional<SelectionMenuRow> row) {
        Node *node = &m_node;
        QWidget *host = node->graph().hostWidget;
        const std::shared_ptr<bool> alive = m_state.alive;
        SelectionMenuState *state = &m_state;
        node->graph().input().addContextMenu(
            {context.transform().map(area), node,
             [node, host, alive, state, row, menu = *m_menu, selectedTags = m_selectedTags](const Point &at) {
                 std::vector<TagValue> tags;
                 if (row && row->selected)
                     tags = selectedTags();
                 else if (row)
                     tags = {row->tag};
                 const bool rings = row && !row->selected;
                 if (rings) {
                     state->ringed = row->tag;
                     node->setNeedsUpdate();
                 }
                 const auto closed = [alive, state, node, rings] {
                     if (!*alive || !rings)
                         return;
                     state->ringed.reset();
                     node->setNeedsUpdate();
                 };
                 presenterOf(node->environment())
                     .showContextMenu(host, host ? host->mapToGlobal(at.toPoint()) : at.toPoint(),
                                      readMenuItems(menu.menu(tags), node->environment()), node->environment().get(env::colorScheme),
                                      closed);
             }});
    };
    add(boundsPath, std::nullopt);
    for (const SelectionMenuRow &row : rows) {
        if (row.tag.isEmpty() || !m_menu->accepts(row.tag))
            continue;
        QPainterPath area;
        area.addRect(row.rect);
        add(area.intersected(boundsPath), row);
    }
}

void SelectionMenu::drawRing(RenderContext &context, const QRectF &rect, const TagValue &tag, double radius) const
{
    if (m_menu && m_state.ringed && *m_state.ringed == tag)
        strokeRing(context, m_node, rect, radius);
}

void SelectionMenu::strokeRing(RenderContext &context, const Node &node, const QRectF &rect, double radius)
{
    const QRectF ring = rect.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2);
    QPainterPath path;
    path.addRoundedRect(ring, radius, radius);
    context.strokePath(path, QPen(ringColor.resolve(node.environment().get(env::colorScheme)), ringWidth));
}

void SelectionMenu::clicked(Node &node, SelectionMenuState &state, const TagValue &tag, bool extends,
                            const std::function<std::vector<TagValue>()> &selectedTags, std::function<void()> choose)
{
    const double now = node.graph().clock().now();
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const bool second = !state.lastClicked.isEmpty() && state.lastClicked == tag && now - state.lastClickTime <= interval;
    state.lastClicked = second ? TagValue() : tag; // a third click starts a new pair
    state.lastClickTime = now;
    const int click = ++state.clicks;
    const std::optional<SelectionContextMenu> &menu = node.environment().get(env::selectionContextMenu);
    const bool hasPrimaryAction = menu && menu->primaryAction;
    if (second && hasPrimaryAction) {
        menu->primaryAction(selectedTags());
        return;
    }
    const std::vector<TagValue> selected = selectedTags();
    const bool withinSeveral = selected.size() > 1 && std::find(selected.begin(), selected.end(), tag) != selected.end();
    if (!hasPrimaryAction || extends || !withinSeveral) {
        choose();
        return;
    }
    node.graph().addAlarm(&node, now + interval, [alive = state.alive, &state, click, choose = std::move(choose)] {
        if (*alive && state.clicks == click)
            choose();
    });
}

bool SelectionMenu::runPrimaryAction(Node &node, const std::vector<TagValue> &selected)
{
    const std::optional<SelectionContextMenu> &menu = node.environment().get(env::selectionContextMenu);
    if (!menu || !menu->primaryAction || selected.empty())
        return false;
    menu->primaryAction(selected);
    return true;
}

} // namespace sui
