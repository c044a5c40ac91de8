#include "Sui/views/effects/Redaction.h"

#include "Sui/views/View.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

// redacted(reason:): adds its reasons to those in force below; with placeholder among them, text and images
// below are drawn as placeholder shapes. unredacted() (no reasons, and clearing) is the same modifier.
class RedactionModifier final : public PassThrough<RedactionModifier> {
public:
    RedactionModifier(const View &content, RedactionReasons reasons, bool clears)
        : PassThrough(content), m_reasons(reasons), m_clears(clears)
    {
    }
    const char *name() const override { return m_clears ? "unredacted" : "redacted"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const RedactionModifier &>(other);
        return o.m_reasons == m_reasons && o.m_clears == m_clears;
    }
    void writeEnvironment(EnvironmentValues &values) const override
    {
        values.set(env::redactionReasons, m_clears ? RedactionReasons{} : values.get(env::redactionReasons) | m_reasons);
    }
    void render(Node &node, RenderContext &context) const override
    {
        const bool wasRedacted = context.isRedacted();
        context.setRedacted(m_clears ? false : wasRedacted || m_reasons.contains(RedactionReasons::placeholder()));
        context.renderChildren(node);
        context.setRedacted(wasRedacted);
    }

private:
    RedactionReasons m_reasons;
    bool m_clears;
};

// privacySensitive(_:): redacted wherever the reasons in force include privacy.
class PrivacySensitiveModifier final : public PassThrough<PrivacySensitiveModifier> {
public:
    PrivacySensitiveModifier(const View &content, bool sensitive) : PassThrough(content), m_sensitive(sensitive) {}
    const char *name() const override { return "privacySensitive"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const PrivacySensitiveModifier &>(other).m_sensitive == m_sensitive;
    }
    void render(Node &node, RenderContext &context) const override
    {
        const bool wasRedacted = context.isRedacted();
        if (m_sensitive && node.environment().get(env::redactionReasons).contains(RedactionReasons::privacy()))
            context.setRedacted(true);
        context.renderChildren(node);
        context.setRedacted(wasRedacted);
    }

private:
    bool m_sensitive;
};

} // namespace

View DrawingModifiers::redacted(const RedactionReasons &reasons) const
{
    return View(std::make_shared<RedactionModifier>(self(), reasons, false));
}

View DrawingModifiers::unredacted() const { return View(std::make_shared<RedactionModifier>(self(), RedactionReasons{}, true)); }

View DrawingModifiers::privacySensitive(bool sensitive) const
{
    return View(std::make_shared<PrivacySensitiveModifier>(self(), sensitive));
}

} // namespace sui
