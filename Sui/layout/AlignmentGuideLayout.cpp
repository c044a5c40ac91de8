#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// alignmentGuide: an explicit value for one guide, computed from the view's dimensions.
class AlignmentGuideLayout final : public ModifierOf<AlignmentGuideLayout> {
public:
    AlignmentGuideLayout(const View &content, const AlignmentKey *key,
                         std::function<double(const ViewDimensions &)> value)
        : ModifierOf(content), m_key(key), m_value(std::move(value))
    {
    }
    const char *name() const override { return "alignmentGuide"; }
    // The closure may read anything; it is compared by nothing, so a rebuilt guide counts as changed.
    bool sameParameters(const ModifierImpl &) const override { return false; }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        return node.child(0)->sizeThatFits(proposal);
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        node.child(0)->place(Point(0, 0), proposal);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        if (key == m_key)
            return m_value(node.child(0)->dimensions(size));
        return node.child(0)->explicitAlignment(key, size);
    }

private:
    const AlignmentKey *m_key;
    std::function<double(const ViewDimensions &)> m_value;
};

} // namespace

View make::alignmentGuide(const View &content, const AlignmentKey *key,
                          std::function<double(const ViewDimensions &)> value)
{
    return View(std::make_shared<AlignmentGuideLayout>(content, key, std::move(value)));
}

} // namespace sui
