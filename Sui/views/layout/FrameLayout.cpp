#include "Sui/views/View.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// frame(width:height:alignment:): a fixed dimension replaces the proposal to the child and is the frame's
// size in that dimension; an unset one passes the proposal through and takes the child's size.
class FrameLayout final : public UnaryLayout<FrameLayout> {
public:
    struct Inputs {
        std::optional<double> width, height;
        template <typename F>
        void fields(F &&f)
        {
            f(width);
            f(height);
        }
    };

    FrameLayout(const View &content, const FrameOptions &options)
        : UnaryLayout(content), m_inputs{options.width, options.height}, m_alignment(options.alignment)
    {
    }
    const char *name() const override { return "frame"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const FrameLayout &>(other);
        return o.m_inputs.width == m_inputs.width && o.m_inputs.height == m_inputs.height && o.m_alignment == m_alignment;
    }
    void animatableData(std::vector<double> &out, const EnvironmentValues &) const override { appendAnimatable(m_inputs, out); }

    ProposedSize childProposal(const Node &node, const ProposedSize &proposal) const
    {
        const Inputs f = presentedInputs(node, m_inputs);
        return ProposedSize{f.width ? f.width : proposal.width, f.height ? f.height : proposal.height};
    }
    Size sizeFor(const Node &node, const ProposedSize &, const Size &child) const
    {
        const Inputs f = presentedInputs(node, m_inputs);
        return Size(f.width.value_or(child.width()), f.height.value_or(child.height()));
    }
    Point childOrigin(Node &node, const Size &size, const Size &child) const
    {
        return alignedOrigin(*node.child(0), child, size, m_alignment);
    }

private:
    Inputs m_inputs;
    Alignment m_alignment;
};

} // namespace

View LayoutModifiers::frame(const FrameOptions &options) const { return View(std::make_shared<FrameLayout>(self(), options)); }

} // namespace sui
