// Preferences: values that views report to their ancestors, collected after each layout (anchors need the
// geometry), and the views that read them.
#include "Sui/preferences/PreferenceViews.h"

#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/state/ReadScope.h"

namespace sui {

PreferenceValue ViewImpl::preferenceValue(Node &node, const PreferenceKeyType &key) const
{
    PreferenceValue combined;
    for (const auto &c : node.children()) {
        PreferenceValue value = c->view().preferenceValue(*c, key);
        if (!value)
            continue;
        if (!combined)
            combined = std::move(value);
        else
            key.reduce(combined, value.get());
    }
    return combined;
}

namespace {

PreferenceValue reported(Node *content, const PreferenceKeyType &key)
{
    return content ? content->view().preferenceValue(*content, key) : nullptr;
}

// The last value a reader saw, the key's default before the first layout.
struct ReaderState {
    PreferenceValue value;
};

PreferenceValue &lastValue(Node &node, const PreferenceKeyType &key)
{
    PreferenceValue &value = node.storage<ReaderState>().value;
    if (!value)
        value = key.defaultValue();
    return value;
}

// What the content reports now (the key's default when nothing), if it differs from what the reader saw
// last; it becomes the reader's last value.
PreferenceValue changedValue(Node &node, const PreferenceKeyType &key)
{
    PreferenceValue value = reported(node.child(0), key);
    if (!value)
        value = key.defaultValue();
    PreferenceValue &last = lastValue(node, key);
    if (key.equal(last.get(), value.get()))
        return nullptr;
    last = value;
    return value;
}

// preference, transformPreference, anchorPreference: the view reports what the writer makes, in place
// of what its content reports for the key.
class PreferenceWriterModifier final : public PassThrough<PreferenceWriterModifier> {
public:
    PreferenceWriterModifier(const ViewBase &content, const PreferenceKeyType &key, detail::PreferenceWriter writer, bool readsContent,
                             PreferenceValue fixedValue)
        : PassThrough(content), m_key(key), m_writer(std::move(writer)), m_readsContent(readsContent), m_fixedValue(std::move(fixedValue))
    {
    }
    const char *name() const override { return "preference"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const PreferenceWriterModifier &>(other);
        return &o.m_key == &m_key && m_fixedValue && o.m_fixedValue && m_key.equal(m_fixedValue.get(), o.m_fixedValue.get());
    }
    PreferenceValue preferenceValue(Node &node, const PreferenceKeyType &key) const override
    {
        if (&key != &m_key)
            return ViewImpl::preferenceValue(node, key);
        const PreferenceValue content = m_readsContent ? reported(node.child(0), key) : nullptr;
        return m_writer(content, node.transformToRoot(), node.frame().size());
    }

private:
    const PreferenceKeyType &m_key;
    detail::PreferenceWriter m_writer;
    bool m_readsContent;
    PreferenceValue m_fixedValue;
};

// overlayPreferenceValue and backgroundPreferenceValue: a secondary view built from the value the content
// reports, laid out as an overlay or a background. It is built again whenever that value changes.
class PreferenceReaderModifier final : public PassThrough<PreferenceReaderModifier> {
public:
    PreferenceReaderModifier(const ViewBase &content, const PreferenceKeyType &key,
                             std::function<ViewBase(const PreferenceValue &)> transform, Alignment alignment, bool behind)
        : PassThrough(content), m_key(key), m_transform(std::move(transform)), m_alignment(alignment), m_behind(behind)
    {
    }
    const char *name() const override { return m_behind ? "backgroundPreferenceValue" : "overlayPreferenceValue"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        node.updateChild(0, content(), node.environment());
        buildSecondary(node);
    }
    void placeChildren(Node &node, const Size &size, const ProposedSize &proposal) const override
    {
        PassThrough::placeChildren(node, size, proposal);
        placeSecondary(node, size, m_alignment);
    }
    void render(Node &node, RenderContext &context) const override { renderWithSecondary(node, context, m_behind); }
    void didMount(Node &node) const override { node.graph().addPreferenceReader(&node); }
    void willUnmount(Node &node) const override { node.graph().removePreferenceReader(&node); }
    bool refreshPreferences(Node &node) const override
    {
        if (!changedValue(node, m_key))
            return false;
        buildSecondary(node);
        if (node.isPlaced())
            placeSecondary(node, node.frame().size(), m_alignment);
        return true;
    }

private:
    // Like a body: what the transform reads makes the reader build again when it changes.
    void buildSecondary(Node &node) const
    {
        const PreferenceValue value = lastValue(node, m_key);
        const ViewBase secondary = [&] {
            ReadScope reads(node, &node.environment());
            return m_transform(value);
        }();
        node.updateChild(1, secondary, node.environment());
    }

    const PreferenceKeyType &m_key;
    std::function<ViewBase(const PreferenceValue &)> m_transform;
    Alignment m_alignment;
    bool m_behind;
};

// onPreferenceChange: the action runs, after the layout, with each value the content reports that differs
// from the last one (the key's default before the first).
class PreferenceObserverModifier final : public PassThrough<PreferenceObserverModifier> {
public:
    PreferenceObserverModifier(const ViewBase &content, const PreferenceKeyType &key, std::function<void(const PreferenceValue &)> action)
        : PassThrough(content), m_key(key), m_action(std::move(action))
    {
    }
    const char *name() const override { return "onPreferenceChange"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void didMount(Node &node) const override { node.graph().addPreferenceReader(&node); }
    void willUnmount(Node &node) const override { node.graph().removePreferenceReader(&node); }
    bool refreshPreferences(Node &node) const override
    {
        if (PreferenceValue value = changedValue(node, m_key))
            node.graph().enqueueAction([action = m_action, value] { action(value); });
        return false;
    }

private:
    const PreferenceKeyType &m_key;
    std::function<void(const PreferenceValue &)> m_action;
};

} // namespace

ViewBase make::writePreference(const ViewBase &content, const PreferenceKeyType &key, detail::PreferenceWriter writer, bool readsContent,
                               PreferenceValue fixedValue)
{
    return ViewBase(std::make_shared<PreferenceWriterModifier>(content, key, std::move(writer), readsContent, std::move(fixedValue)));
}

ViewBase make::readPreference(const ViewBase &content, const PreferenceKeyType &key,
                              std::function<ViewBase(const PreferenceValue &)> transform, Alignment alignment, bool behind)
{
    return ViewBase(std::make_shared<PreferenceReaderModifier>(content, key, std::move(transform), alignment, behind));
}

ViewBase make::observePreference(const ViewBase &content, const PreferenceKeyType &key, std::function<void(const PreferenceValue &)> action)
{
    return ViewBase(std::make_shared<PreferenceObserverModifier>(content, key, std::move(action)));
}

} // namespace sui
