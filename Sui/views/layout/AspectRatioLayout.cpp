#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

#include <algorithm>

namespace sui {

namespace {

// aspectRatio: the child is proposed the largest size of the ratio inside the proposal (fit) or the
// smallest one around it (fill). Without a ratio the child's ideal size gives it.
class AspectRatioLayout final : public UnaryLayout<AspectRatioLayout> {
public:
    AspectRatioLayout(const View &content, std::optional<double> ratio, ContentMode mode)
        : UnaryLayout(content), m_ratio(ratio), m_mode(mode)
    {
    }
    const char *name() const override { return "aspectRatio"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const AspectRatioLayout &>(other);
        return o.m_ratio == m_ratio && o.m_mode == m_mode;
    }

    ProposedSize childProposal(const Node &node, const ProposedSize &p) const
    {
        double ratio = 1;
        if (m_ratio) {
            ratio = *m_ratio;
        } else {
            const Size ideal = node.child(0)->sizeThatFits(ProposedSize::unspecified());
            ratio = ideal.height() > 0 ? ideal.width() / ideal.height() : 1;
        }
        if (ratio <= 0)
            return p;
        const bool w = p.width && std::isfinite(*p.width);
        const bool h = p.height && std::isfinite(*p.height);
        if (w && h) {
            const double byWidth = *p.width / ratio; // height if the width is used in full
            const bool useWidth = m_mode == ContentMode::fit ? byWidth <= *p.height : byWidth >= *p.height;
            return useWidth ? ProposedSize{*p.width, byWidth} : ProposedSize{*p.height * ratio, *p.height};
        }
        if (w)
            return ProposedSize{*p.width, *p.width / ratio};
        if (h)
            return ProposedSize{*p.height * ratio, *p.height};
        const Size ideal = node.child(0)->sizeThatFits(ProposedSize::unspecified());
        if (m_ratio)
            return ProposedSize{ideal.width(), ideal.width() / ratio};
        return ProposedSize::of(ideal);
    }

private:
    std::optional<double> m_ratio;
    ContentMode m_mode;
};

} // namespace

View LayoutModifiers::aspectRatio(std::optional<double> ratio, ContentMode mode) const
{
    return View(std::make_shared<AspectRatioLayout>(self(), ratio, mode));
}
View LayoutModifiers::scaledToFit() const { return aspectRatio(std::nullopt, ContentMode::fit); }
View LayoutModifiers::scaledToFill() const { return aspectRatio(std::nullopt, ContentMode::fill); }

} // namespace sui
