#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// offset: the view keeps the size and place it had; only its content is shown moved.
class OffsetLayout final : public ModifierOf<OffsetLayout> {
public:
    OffsetLayout(const View &content, const Size &offset) : ModifierOf(content), m_offset(offset) {}
    const char *name() const override { return "offset"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const OffsetLayout &>(other).m_offset == m_offset;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {m_offset.width(), m_offset.height()});
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(node.animatableValue(0), node.animatableValue(1)), proposal);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        return node.child(0)->explicitAlignment(key, size);
    }

private:
    Size m_offset;
};

// position: the view takes the space offered and centres its content on the given point.
class PositionLayout final : public ModifierOf<PositionLayout> {
public:
    PositionLayout(const View &content, const Point &position) : ModifierOf(content), m_position(position) {}
    const char *name() const override { return "position"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const PositionLayout &>(other).m_position == m_position;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override
    {
        out.insert(out.end(), {m_position.x(), m_position.y()});
    }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override
    {
        return proposal.replacingUnspecified();
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        const ProposedSize p = ProposedSize::of(size);
        Node &child = *node.child(0);
        const Size s = child.sizeThatFits(p);
        child.place(Point(node.animatableValue(0) - s.width() / 2, node.animatableValue(1) - s.height() / 2), p);
    }
    std::optional<double> explicitAlignment(Node &, const AlignmentKey *, const Size &) const override
    {
        return std::nullopt;
    }

private:
    Point m_position;
};

} // namespace

View make::offset(const View &content, const Size &offset)
{
    return View(std::make_shared<OffsetLayout>(content, offset));
}

View make::position(const View &content, const Point &position)
{
    return View(std::make_shared<PositionLayout>(content, position));
}

} // namespace sui
