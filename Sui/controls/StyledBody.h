#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewImpl.h"

#include <functional>

namespace sui {

// Builds a control's body from its style as a custom view builds its body: whatever the style reads
// while building (bindings, state, the environment) makes the node build it again.
View makeStyledBody(Node &node, const std::function<View()> &make);

// Compares the configurations of a styled view whose parts are views built afresh with each body (or
// closures, as bindings are): never the same, so the view builds its body again on every update.
struct NeverSameParts {
    template <typename Configuration>
    bool operator()(const Configuration &, const Configuration &) const
    {
        return false;
    }
};

// A view drawn by the style of its kind in the environment, or by `automaticBody` when none is set. Views of
// the same kind inside a custom style's body get the automatic style again, so a style that shows one
// does not build itself forever. `Parts` compares two configurations' views.
template <typename Configuration, typename Parts>
class StyledViewImpl final : public ViewImpl {
public:
    StyledViewImpl(const char *name, const EnvironmentKey<AnyStyle<Configuration>> &key, Configuration configuration,
                   View (*automaticBody)(const Configuration &))
        : m_name(name), m_key(key), m_configuration(std::move(configuration)), m_automaticBody(automaticBody)
    {
    }
    const char *name() const override { return m_name; }
    bool equals(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const StyledViewImpl *>(&other);
        return o && Parts()(o->m_configuration, m_configuration);
    }
    void updateChildren(Node &node) const override
    {
        const AnyStyle<Configuration> &style = node.environment().get(m_key);
        const View body =
            makeStyledBody(node, [&] { return style.isAutomatic() ? m_automaticBody(m_configuration) : style.makeBody(m_configuration); });
        EnvironmentValues environment = node.environment();
        environment.set(m_key, AnyStyle<Configuration>());
        node.updateChild(0, body, environment);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        return node.child(0)->explicitAlignment(key, size);
    }

private:
    const char *m_name;
    const EnvironmentKey<AnyStyle<Configuration>> &m_key;
    Configuration m_configuration;
    View (*m_automaticBody)(const Configuration &);
};

} // namespace sui
