#include "Sui/graph/CustomViewType.h"
#include "Sui/graph/Node.h"
#include "Sui/state/DataFlow.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/state/EvaluationContext.h"
#include "Sui/state/ReadScope.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace sui {

namespace {

std::string readableName(const char *mangled)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// A body that lists views: a Group or a ForEach, under any modifiers. A conditional body stands for the
// one view it shows.
bool isList(const ViewBase &body)
{
    const ViewImpl *view = body.impl().get();
    while (auto modifier = dynamic_cast<const ModifierImpl *>(view))
        view = modifier->content().impl().get();
    const std::string_view name = view->name();
    return name == "Group" || name == "ForEach";
}

// A view struct with a body. Its node keeps one stored copy of the struct for its whole life: rebuilt
// values are assigned into it (State members keep their storage), so `this` inside closures made by the
// body stays valid. The body runs again only when the struct changed or something it read changed.
class CustomViewImpl final : public ViewImpl {
public:
    CustomViewImpl(const CustomViewType &type, std::shared_ptr<const void> value)
        : m_type(type), m_value(std::move(value)), m_name(readableName(type.name()))
    {
    }
    const char *name() const override { return m_name.c_str(); }
    bool sameKind(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const CustomViewImpl *>(&other);
        return o && &o->m_type == &m_type;
    }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const CustomViewImpl *>(&other);
        return o && &o->m_type == &m_type && (o->m_value == m_value || m_type.equal(o->m_value.get(), m_value.get()));
    }
    void updateChildren(Node &node) const override { node.updateChild(0, bodyIn(node), node.environment()); }
    // Listed in a container, a view whose body is a list of views gives the container the list's members,
    // as SwiftUI's tuple bodies do; its struct and state live in a body host the container keeps.
    bool flatten(std::vector<FlatChild> &out, ViewID key) const override
    {
        Listing *listing = currentListing();
        if (!listing)
            return false;
        Node &container = *listing->container;
        if (Node *host = container.bodyHost(key, &m_type)) {
            const bool same = m_type.equal(host->instance(), m_value.get());
            const bool evaluate = host->listAsBodyHost(listing->environment(), same);
            if (evaluate)
                host->evaluatedBody().cycle = -1;
            const ViewBase body = evaluate ? bodyIn(*host) : host->evaluatedBody().body;
            if (!body.impl()->flatten(out, key))
                out.push_back({body, key, -1});
            return true;
        }
        if (container.listedChild(key, *this))
            return false;
        Node *node = container.makeBodyHost(key);
        node->setBodyEnvironment(listing->environment());
        const ViewBase body = bodyIn(*node);
        std::vector<FlatChild> members;
        if (!isList(body) || !body.impl()->flatten(members, key))
            return false; // one view: the node becomes the container's child for this view
        container.keepAsBodyHost(node);
        out.insert(out.end(), members.begin(), members.end());
        return true;
    }
    // A view struct is as big as its body and answers its body's explicit guides.
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        Node *body = node.child(0);
        return body ? body->explicitAlignment(key, size) : std::nullopt;
    }
    // Its body's layout traits are the struct's own: a parent stack or layout reads them through it.
    double layoutPriority(const Node &node) const override
    {
        const Node *body = node.child(0);
        return body ? body->view().layoutPriority(*body) : 0;
    }
    const void *layoutValue(const Node &node, const void *key) const override
    {
        const Node *body = node.child(0);
        return body ? body->view().layoutValue(*body, key) : nullptr;
    }
    bool asksNoSpacing(const Node &node, Edge edge) const override
    {
        const Node *body = node.child(0);
        return body && body->asksNoSpacing(edge);
    }

private:
    // The body of the struct stored in `node`, evaluated once per update cycle.
    ViewBase bodyIn(Node &node) const
    {
        Node::EvaluatedBody &evaluated = node.evaluatedBody();
        if (evaluated.cycle == node.graph().cycle() && evaluated.of == this && node.instance())
            return evaluated.body;
        if (!node.instance()) {
            detail::CollectingDynamicProperties collecting;
            node.setInstance(&m_type, m_type.create(m_value.get()));
            node.dynamicProperties() = collecting.take();
        } else {
            m_type.assign(node.instance(), m_value.get());
        }
        {
            // As the body does, the properties see the view's environment (its host's date and services).
            const EvaluationScope scope(&EvaluationContext::environment, &node.environment());
            for (DynamicProperty *property : node.dynamicProperties())
                property->update();
        }
        const ViewBase body = [&] {
            ReadScope reads(node, &node.environment());
            return m_type.body(node.instance());
        }();
        evaluated = {body, node.graph().cycle(), this};
        return body;
    }

    const CustomViewType &m_type;
    std::shared_ptr<const void> m_value;
    std::string m_name;
};

} // namespace

ViewBase makeCustomView(const CustomViewType &type, std::shared_ptr<const void> value)
{
    return ViewBase(std::make_shared<CustomViewImpl>(type, std::move(value)));
}

} // namespace sui
