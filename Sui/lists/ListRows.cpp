#include "Sui/lists/ListRows.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/text/Text.h"
#include "Sui/environment/ControlActiveState.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"

#include <QPen>
#include <QTransform>

#include <algorithm>

namespace sui {

namespace {

class BadgeModifier final : public PassThrough<BadgeModifier> {
public:
    BadgeModifier(View content, QString label) : PassThrough(std::move(content)), m_label(std::move(label)) {}
    const char *name() const override { return "badge"; }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const BadgeModifier &>(other).m_label == m_label; }
    const QString &label() const { return m_label; }

private:
    QString m_label;
};

class RowInsetsModifier final : public PassThrough<RowInsetsModifier> {
public:
    RowInsetsModifier(View content, std::optional<EdgeInsets> insets) : PassThrough(std::move(content)), m_insets(insets) {}
    const char *name() const override { return "listRowInsets"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const RowInsetsModifier &>(other).m_insets;
        return o.has_value() == m_insets.has_value() && (!o || (o->top == m_insets->top && o->leading == m_insets->leading &&
                                                                o->bottom == m_insets->bottom && o->trailing == m_insets->trailing));
    }
    const std::optional<EdgeInsets> &insets() const { return m_insets; }

private:
    std::optional<EdgeInsets> m_insets;
};

class ItemTintModifier final : public PassThrough<ItemTintModifier> {
public:
    ItemTintModifier(View content, ListItemTint tint) : PassThrough(std::move(content)), m_tint(tint) {}
    const char *name() const override { return "listItemTint"; }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const ItemTintModifier &>(other).m_tint == m_tint; }
    const ListItemTint &tint() const { return m_tint; }

private:
    ListItemTint m_tint;
};

// Keeps a section whole (a list folds it under its header) instead of applying to each of its rows.
class CollapsibleModifier final : public PassThrough<CollapsibleModifier> {
public:
    CollapsibleModifier(View content, bool collapsible) : PassThrough(std::move(content)), m_collapsible(collapsible) {}
    const char *name() const override { return "collapsible"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const CollapsibleModifier &>(other).m_collapsible == m_collapsible;
    }
    bool flatten(std::vector<FlatChild> &, ViewID) const override { return false; }
    bool isCollapsible() const { return m_collapsible; }

private:
    bool m_collapsible;
};

} // namespace

RowTraits rowTraits(const ViewImpl &impl)
{
    RowTraits traits;
    for (const ViewImpl *v = &impl; v;) {
        if (auto b = dynamic_cast<const BadgeModifier *>(v); b && traits.badge.isEmpty())
            traits.badge = b->label();
        else if (auto i = dynamic_cast<const RowInsetsModifier *>(v); i && !traits.insets)
            traits.insets = i->insets();
        else if (auto t = dynamic_cast<const ItemTintModifier *>(v); t && !traits.itemTint)
            traits.itemTint = t->tint();
        else if (auto c = dynamic_cast<const CollapsibleModifier *>(v))
            traits.collapsible = c->isCollapsible();
        auto modifier = dynamic_cast<const ModifierImpl *>(v);
        v = modifier ? modifier->content().impl().get() : nullptr;
    }
    return traits;
}

const ViewBase *collapsibleSection(const ViewBase &view)
{
    auto c = dynamic_cast<const CollapsibleModifier *>(view.impl().get());
    return c && sectionParts(c->content()) ? &c->content() : nullptr;
}

void DisclosureRowImpl::updateChildren(Node &node) const
{
    node.updateChild(0, styledDisclosureGroup(m_isExpanded, content(), m_label), node.environment());
}

std::optional<double> DisclosureRowImpl::explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const
{
    return node.child(0)->explicitAlignment(key, size);
}

void drawDisclosureChevron(RenderContext &context, const QPointF &c, double turn, const QColor &color)
{
    QPainterPath path;
    if (turn >= 1) {
        path.moveTo(c + QPointF(-4, -2));
        path.lineTo(c + QPointF(0, 2));
        path.lineTo(c + QPointF(4, -2));
    } else {
        // Turning clockwise from pointing right, a quarter turn at 1.
        QTransform rotation;
        rotation.rotate(90 * std::max(0.0, turn));
        path.moveTo(c + rotation.map(QPointF(-2, -4)));
        path.lineTo(c + rotation.map(QPointF(2, 0)));
        path.lineTo(c + rotation.map(QPointF(-2, 4)));
    }
    QPen pen(color, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    context.strokePath(path, pen);
}

View disclosureRow(const View &label, const TagValue &tag, std::function<ViewList()> content)
{
    return View(std::make_shared<DisclosureRowImpl>(label, tag, std::move(content), std::nullopt));
}

View ListModifiers::badge(int count) const
{
    // A count of zero shows no badge.
    return View(std::make_shared<BadgeModifier>(self(), count == 0 ? QString() : QString::number(count)));
}
View ListModifiers::badge(const QString &label) const { return View(std::make_shared<BadgeModifier>(self(), label)); }
View ListModifiers::listRowInsets(std::optional<EdgeInsets> insets) const
{
    return View(std::make_shared<RowInsetsModifier>(self(), insets));
}
ColorValue sidebarIconTint(const std::optional<ListItemTint> &tint)
{
    if (!tint)
        return Color::accentColor;
    return tint->kind == ListItemTint::Kind::monochrome ? ColorValue(Color::secondary) : tint->color;
}

bool emphasizesSelection(const Node &node)
{
    return node.graph().keyboard().focusedNode() == &node &&
           node.environment().get(env::controlActiveState) != ControlActiveState::inactive;
}

QColor selectionBackground(ColorScheme scheme, bool emphasized)
{
    if (scheme == ColorScheme::dark)
        return emphasized ? QColor(0, 88, 208) : QColor(70, 70, 70);
    return emphasized ? QColor(0, 99, 225) : QColor(220, 220, 220);
}

View ListModifiers::listItemTint(const ListItemTint &tint) const { return View(std::make_shared<ItemTintModifier>(self(), tint)); }
View ListModifiers::collapsible(bool collapsible) const { return View(std::make_shared<CollapsibleModifier>(self(), collapsible)); }
View ListModifiers::listStyle(const ListStyle &style) const { return self().environment(env::listStyle, style, "listStyle"); }

} // namespace sui
