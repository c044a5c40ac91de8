#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

struct PointInputs {
    double x, y;
    template <typename F>
    void fields(F &&f)
    {
        f(x);
        f(y);
    }
};

// offset: the view keeps the size and place it had; only its content is shown moved.
class OffsetLayout final : public UnaryLayout<OffsetLayout> {
public:
    OffsetLayout(const View &content, const Size &offset) : UnaryLayout(content), m_offset{offset.width(), offset.height()} {}
    const char *name() const override { return "offset"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const PointInputs &o = static_cast<const OffsetLayout &>(other).m_offset;
        return o.x == m_offset.x && o.y == m_offset.y;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_offset, out); }
    static constexpr bool guidesFollowChild = false;
    Point childOrigin(Node &node, const Size &, const Size &) const
    {
        const PointInputs o = presentedInputs(node, m_offset);
        return Point(o.x, o.y);
    }

private:
    PointInputs m_offset;
};

// position: the view takes the space offered and centres its content on the given point.
class PositionLayout final : public UnaryLayout<PositionLayout> {
public:
    PositionLayout(const View &content, const Point &position) : UnaryLayout(content), m_position{position.x(), position.y()} {}
    const char *name() const override { return "position"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const PointInputs &o = static_cast<const PositionLayout &>(other).m_position;
        return o.x == m_position.x && o.y == m_position.y;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_position, out); }
    ProposedSize childProposal(const Node &, const ProposedSize &proposal) const
    {
        return ProposedSize::of(proposal.replacingUnspecified());
    }
    Size sizeFor(const Node &, const ProposedSize &proposal, const Size &) const { return proposal.replacingUnspecified(); }
    Point childOrigin(Node &node, const Size &, const Size &child) const
    {
        const PointInputs p = presentedInputs(node, m_position);
        return Point(p.x - child.width() / 2, p.y - child.height() / 2);
    }
    // Its own guides are those of the space it fills, not of the content it moves about.
    std::optional<double> explicitAlignment(Node &, const AlignmentKey *, const Size &) const override { return std::nullopt; }

private:
    PointInputs m_position;
};

} // namespace

View LayoutModifiers::offset(double x, double y) const { return offset(Size(x, y)); }
View LayoutModifiers::offset(const Size &offset) const { return View(std::make_shared<OffsetLayout>(self(), offset)); }
View LayoutModifiers::position(double x, double y) const { return View(std::make_shared<PositionLayout>(self(), Point(x, y))); }

} // namespace sui
