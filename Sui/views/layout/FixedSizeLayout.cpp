#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// fixedSize: the fixed axes of the proposal become unspecified, so the child takes its ideal size there.
class FixedSizeLayout final : public UnaryLayout<FixedSizeLayout> {
public:
    FixedSizeLayout(const View &content, bool horizontal, bool vertical)
        : UnaryLayout(content), m_horizontal(horizontal), m_vertical(vertical)
    {
    }
    const char *name() const override { return "fixedSize"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FixedSizeLayout &>(other);
        return o.m_horizontal == m_horizontal && o.m_vertical == m_vertical;
    }
    ProposedSize childProposal(const Node &, const ProposedSize &p) const
    {
        return ProposedSize{m_horizontal ? std::nullopt : p.width, m_vertical ? std::nullopt : p.height};
    }

private:
    bool m_horizontal;
    bool m_vertical;
};

} // namespace

View LayoutModifiers::fixedSize() const { return fixedSize(true, true); }
View LayoutModifiers::fixedSize(bool horizontal, bool vertical) const
{
    return View(std::make_shared<FixedSizeLayout>(self(), horizontal, vertical));
}

} // namespace sui
