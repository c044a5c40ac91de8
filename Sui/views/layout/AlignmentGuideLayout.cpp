#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// alignmentGuide: an explicit value for one guide, computed from the view's dimensions.
class AlignmentGuideLayout final : public UnaryLayout<AlignmentGuideLayout> {
public:
    AlignmentGuideLayout(const View &content, const AlignmentKey *key, std::function<double(const ViewDimensions &)> value)
        : UnaryLayout(content), m_key(key), m_value(std::move(value))
    {
    }
    const char *name() const override { return "alignmentGuide"; }
    // The closure may read anything; it is compared by nothing, so a rebuilt guide counts as changed.
    bool sameParameters(const ModifierImpl &) const override { return false; }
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

View LayoutModifiers::alignmentGuide(const HorizontalAlignment &guide, std::function<double(const ViewDimensions &)> value) const
{
    return View(std::make_shared<AlignmentGuideLayout>(self(), guide.key(), std::move(value)));
}

View LayoutModifiers::alignmentGuide(const VerticalAlignment &guide, std::function<double(const ViewDimensions &)> value) const
{
    return View(std::make_shared<AlignmentGuideLayout>(self(), guide.key(), std::move(value)));
}

} // namespace sui
