#include "Sui/views/layout/GeometryReader.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/state/ReadScope.h"

namespace sui {

namespace {

struct ReaderData {
    Size size;
    QTransform toRoot;
    bool evaluated = false;
};

// GeometryReader takes all the space offered (10 points where none is specified) and builds its content
// from that size and its place during layout, again whenever either changes (an animating geometry effect
// above it moves it each frame); the content is placed at its top-leading corner with that size proposed.
class GeometryReaderLayout final : public ViewImpl {
public:
    explicit GeometryReaderLayout(std::function<View(const GeometryProxy &)> content) : m_content(std::move(content)) {}
    const char *name() const override { return "GeometryReader"; }
    void updateChildren(Node &node) const override
    {
        ReaderData &data = node.storage<ReaderData>();
        if (data.evaluated)
            evaluate(node, data.size);
    }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override { return proposal.replacingUnspecified(); }
    void placeChildren(Node &node, const Size &size, const ProposedSize &) const override
    {
        ReaderData &data = node.storage<ReaderData>();
        if (!data.evaluated || data.size != size || node.children().empty() || data.toRoot != node.transformToRoot())
            evaluate(node, size);
        if (Node *child = node.child(0)) {
            const ProposedSize p = ProposedSize::of(size);
            child->place(Point(0, 0), p);
        }
    }

private:
    void evaluate(Node &node, const Size &size) const
    {
        ReaderData &data = node.storage<ReaderData>();
        data.size = size;
        data.toRoot = node.transformToRoot();
        data.evaluated = true;
        const View content = [&] {
            ReadScope reads(node, &node.environment());
            return m_content(GeometryProxy(size, data.toRoot, &node.graph()));
        }();
        node.updateChild(0, content, node.environment());
    }
    std::function<View(const GeometryProxy &)> m_content;
};

} // namespace

View GeometryReader(std::function<View(const GeometryProxy &)> content)
{
    return View(std::make_shared<GeometryReaderLayout>(std::move(content)));
}

} // namespace sui
