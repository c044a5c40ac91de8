#include "Sui/controls/LabeledContent.h"

#include "Sui/views/colors/Color.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/text/Text.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/Form.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewImpl.h"

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// The space between the label and the content, as between a control's label and the control.
constexpr double labeledContentSpacing = 8;

struct SameLabeledContentParts {
    bool operator()(const LabeledContentStyleConfiguration &a, const LabeledContentStyleConfiguration &b) const
    {
        return sameView(a.label, b.label) && sameView(a.content, b.content);
    }
};

View standardLabeledContent(const LabeledContentStyleConfiguration &configuration) { return LabeledContent(configuration); }

// The platform's presentation: [label][spacing][content], the two lined up on their first text
// baselines. The content takes the width the label leaves. A form reads where the content begins.
class LabeledRowImpl final : public ViewImpl {
public:
    LabeledRowImpl(View label, View content) : m_label(std::move(label)), m_content(std::move(content)) {}
    const char *name() const override { return "LabeledRow"; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const LabeledRowImpl *>(&other);
        return o && sameView(o->m_label, m_label) && sameView(o->m_content, m_content);
    }
    // In a grouped form the content is drawn in the secondary colour unless a colour was set above it.
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, m_label, node.environment());
        EnvironmentValues content = node.environment();
        if (content.get(env::isInGroupedForm) && !content.get(env::foregroundStyle))
            content.set(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(Color::secondary)));
        node.updateChild(1, m_content, content);
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        const Layout l = layout(node, proposal);
        return l.size;
    }
    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        const Layout l = layout(node, proposal);
        node.child(0)->place(Point(0, l.labelY), l.labelProposal);
        node.child(1)->place(Point(l.contentX, l.contentY), l.contentProposal);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        const Layout l = layout(node, node.proposalFor(size));
        if (key == &formControlColumnKey)
            return l.labelWidth > 0 ? std::optional<double>(l.contentX) : std::nullopt;
        if (key == VerticalAlignment::firstTextBaseline.key())
            return l.baseline;
        return std::nullopt;
    }

private:
    struct Layout {
        Size size;
        ProposedSize labelProposal;
        ProposedSize contentProposal;
        double labelWidth = 0;
        double contentX = 0;
        double labelY = 0;
        double contentY = 0;
        double baseline = 0;
    };
    Layout layout(Node &node, const ProposedSize &proposal) const
    {
        Layout l;
        Node &label = *node.child(0);
        Node &content = *node.child(1);
        l.labelProposal = ProposedSize::unspecified();
        const Size labelSize = label.sizeThatFits(l.labelProposal);
        l.labelWidth = labelSize.width();
        l.contentX = l.labelWidth > 0 ? l.labelWidth + labeledContentSpacing : 0;
        l.contentProposal = ProposedSize{proposal.width ? std::optional<double>(std::max(0.0, *proposal.width - l.contentX)) : std::nullopt,
                                         proposal.height};
        const Size contentSize = content.sizeThatFits(l.contentProposal);
        const double labelBaseline = label.dimensions(labelSize)[VerticalAlignment::firstTextBaseline];
        const double contentBaseline = content.dimensions(contentSize)[VerticalAlignment::firstTextBaseline];
        l.baseline = std::max(labelBaseline, contentBaseline);
        l.labelY = l.baseline - labelBaseline;
        l.contentY = l.baseline - contentBaseline;
        // A grouped form's row: the label leading, the content at the trailing edge.
        if (l.labelWidth > 0 && node.environment().get(env::isInGroupedForm) && proposal.width && std::isfinite(*proposal.width))
            l.contentX = std::max(l.contentX, *proposal.width - contentSize.width());
        l.size = Size(l.contentX + contentSize.width(), std::max(l.labelY + labelSize.height(), l.contentY + contentSize.height()));
        return l;
    }

    View m_label;
    View m_content;
};

} // namespace

View AutomaticLabeledContentStyle::makeBody(const LabeledContentStyleConfiguration &configuration) const
{
    return LabeledContent(configuration);
}

View LabeledContent(const View &content, const View &label)
{
    return View(std::make_shared<StyledViewImpl<LabeledContentStyleConfiguration, SameLabeledContentParts>>(
        "LabeledContent", env::labeledContentStyle, LabeledContentStyleConfiguration{label, content}, &standardLabeledContent));
}

View LabeledContent(const QString &title, const View &content) { return LabeledContent(content, Text(title)); }

View LabeledContent(const QString &title, const QString &value) { return LabeledContent(title, Text(value)); }

View LabeledContent(const QString &title, double value, const FormatStyle &format)
{
    return LabeledContent(title, Text(format.format(value)));
}

View LabeledContent(const QString &title, int value, const FormatStyle &format)
{
    return LabeledContent(title, Text(format.formatInteger(value)));
}

View LabeledContent(const QString &title, const Measurement &value, const MeasurementFormatStyle &format)
{
    return LabeledContent(title, Text(format.format(value)));
}

View LabeledContent(const LabeledContentStyleConfiguration &configuration)
{
    return View(std::make_shared<LabeledRowImpl>(configuration.label, configuration.content));
}

View ControlModifiers::labeledContentStyle(const AnyStyle<LabeledContentStyleConfiguration> &style) const
{
    return self().environment(env::labeledContentStyle, style, "labeledContentStyle");
}

} // namespace sui
