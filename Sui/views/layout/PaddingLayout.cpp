#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// The padding that padding() adds on macOS when no length is given.
constexpr double defaultPadding = 16;

// Padding proposes its proposal less the insets (never below zero) and adds the insets to the answer.
class PaddingLayout final : public UnaryLayout<PaddingLayout> {
public:
    struct Inputs {
        double top, leading, bottom, trailing;
        template <typename F>
        void fields(F &&f)
        {
            f(top);
            f(leading);
            f(bottom);
            f(trailing);
        }
    };

    PaddingLayout(const View &content, const EdgeInsets &e) : UnaryLayout(content), m_inputs{e.top, e.leading, e.bottom, e.trailing} {}
    const char *name() const override { return "padding"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const Inputs &o = static_cast<const PaddingLayout &>(other).m_inputs;
        return o.top == m_inputs.top && o.leading == m_inputs.leading && o.bottom == m_inputs.bottom && o.trailing == m_inputs.trailing;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_inputs, out); }

    ProposedSize childProposal(const Node &node, const ProposedSize &p) const
    {
        const Inputs e = presentedInputs(node, m_inputs);
        ProposedSize r;
        if (p.width)
            r.width = std::max(0.0, *p.width - e.leading - e.trailing);
        if (p.height)
            r.height = std::max(0.0, *p.height - e.top - e.bottom);
        return r;
    }
    Size sizeFor(const Node &node, const ProposedSize &, const Size &child) const
    {
        const Inputs e = presentedInputs(node, m_inputs);
        return Size(child.width() + e.leading + e.trailing, child.height() + e.top + e.bottom);
    }
    Point childOrigin(Node &node, const Size &, const Size &) const
    {
        const Inputs e = presentedInputs(node, m_inputs);
        return Point(e.leading, e.top);
    }
    // Padding gives the padded sides the spacing of any view, even around a Spacer.
    bool asksNoSpacing(const Node &node, Edge edge) const override
    {
        const double inset = edge == Edge::top       ? m_inputs.top
                             : edge == Edge::leading ? m_inputs.leading
                             : edge == Edge::bottom  ? m_inputs.bottom
                                                     : m_inputs.trailing;
        return inset == 0 && UnaryLayout::asksNoSpacing(node, edge);
    }

private:
    Inputs m_inputs;
};

} // namespace

View LayoutModifiers::padding() const { return padding(EdgeSet::all(), std::nullopt); }
View LayoutModifiers::padding(double length) const { return padding(EdgeSet::all(), length); }

View LayoutModifiers::padding(EdgeSet edges, std::optional<double> length) const
{
    const double l = length.value_or(defaultPadding);
    EdgeInsets insets;
    insets.top = edges.contains(Edge::top) ? l : 0;
    insets.leading = edges.contains(Edge::leading) ? l : 0;
    insets.bottom = edges.contains(Edge::bottom) ? l : 0;
    insets.trailing = edges.contains(Edge::trailing) ? l : 0;
    return padding(insets);
}

View LayoutModifiers::padding(const EdgeInsets &insets) const { return View(std::make_shared<PaddingLayout>(self(), insets)); }

} // namespace sui
