#include "Sui/graph/Modifiers.h"

#include "Sui/views/View.h"
#include "Sui/animation/ContentTransition.h"

#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/graph/ViewImpl.h"
#include "Sui/layout/LayoutSupport.h"

namespace sui {

namespace {

class EnvironmentWriter final : public PassThrough<EnvironmentWriter> {
public:
    EnvironmentWriter(const View &content, std::function<void(EnvironmentValues &)> write, std::shared_ptr<const void> identity,
                      std::function<bool(const void *, const void *)> equals, const char *name)
        : PassThrough(content), m_write(std::move(write)), m_identity(std::move(identity)), m_equals(std::move(equals)), m_name(name)
    {
    }
    const char *name() const override { return m_name; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const EnvironmentWriter &>(other);
        return o.m_identity == m_identity || m_equals(o.m_identity.get(), m_identity.get());
    }
    void writeEnvironment(EnvironmentValues &values) const override { m_write(values); }

private:
    std::function<void(EnvironmentValues &)> m_write;
    std::shared_ptr<const void> m_identity;
    std::function<bool(const void *, const void *)> m_equals;
    const char *m_name;
};

// animation(_:): every transaction that reaches the content and allows animations gets this animation.
class AnimationModifier final : public PassThrough<AnimationModifier> {
public:
    AnimationModifier(const View &content, std::optional<Animation> animation) : PassThrough(content), m_animation(animation) {}
    const char *name() const override { return "animation"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        return static_cast<const AnimationModifier &>(other).m_animation == m_animation;
    }
    Transaction childTransaction(Node &, const Transaction &transaction) const override
    {
        Transaction t = transaction;
        if (!t.disablesAnimations)
            t.animation = m_animation;
        return t;
    }

private:
    std::optional<Animation> m_animation;
};

struct ValueRecord {
    std::shared_ptr<const void> value;
    int changedInCycle = -1;
};

// animation(_:value:): changes made in the same update as a change of `value` animate with this animation.
class AnimationOnChange final : public PassThrough<AnimationOnChange> {
public:
    AnimationOnChange(const View &content, std::optional<Animation> animation, std::shared_ptr<const void> value,
                      bool (*equals)(const void *, const void *))
        : PassThrough(content), m_animation(animation), m_value(std::move(value)), m_equals(equals)
    {
    }
    const char *name() const override { return "animation"; }
    bool sameParameters(const ModifierImpl &other) const override
    {
        const auto &o = static_cast<const AnimationOnChange &>(other);
        return o.m_animation == m_animation && m_equals(o.m_value.get(), m_value.get());
    }
    void updateChildren(Node &node) const override
    {
        ValueRecord &record = node.storage<ValueRecord>();
        if (record.value && !m_equals(record.value.get(), m_value.get()))
            record.changedInCycle = node.graph().cycle();
        record.value = m_value;
        ModifierImpl::updateChildren(node);
    }
    Transaction childTransaction(Node &node, const Transaction &transaction) const override
    {
        Transaction t = transaction;
        if (node.hasStorage() && node.storage<ValueRecord>().changedInCycle == node.graph().cycle() && !t.disablesAnimations)
            t.animation = m_animation;
        return t;
    }

private:
    std::optional<Animation> m_animation;
    std::shared_ptr<const void> m_value;
    bool (*m_equals)(const void *, const void *);
};

class TransactionModifier final : public PassThrough<TransactionModifier> {
public:
    TransactionModifier(const View &content, std::function<void(Transaction &)> transform)
        : PassThrough(content), m_transform(std::move(transform))
    {
    }
    const char *name() const override { return "transaction"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    Transaction childTransaction(Node &, const Transaction &transaction) const override
    {
        Transaction t = transaction;
        m_transform(t);
        return t;
    }

private:
    std::function<void(Transaction &)> m_transform;
};

// id(_:): a new id is a new view (its state starts again).
// Listed in a container it stands for itself under the key its id makes, so it knows the pointer it is held by.
class IdModifier final : public PassThrough<IdModifier>, public std::enable_shared_from_this<IdModifier> {
public:
    IdModifier(const View &content, ViewID id) : PassThrough(content), m_id(id) {}
    const char *name() const override { return "id"; }
    std::optional<Rect> drawnArea(Node &) const override { return Rect(); }
    bool sameKind(const ViewImpl &other) const override
    {
        auto o = dynamic_cast<const IdModifier *>(&other);
        return o && o->m_id == m_id;
    }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const IdModifier &>(other).m_id == m_id; }
    bool flatten(std::vector<FlatChild> &out, ViewID base) const override
    {
        const std::shared_ptr<const IdModifier> self = weak_from_this().lock();
        out.push_back({self ? View(self) : View(withContent(content())), ViewID{combineIds(base.hash, m_id.hash)}, -1});
        return true;
    }

private:
    ViewID m_id;
};

} // namespace

View View::environmentEntry(std::function<void(EnvironmentValues &)> write, std::shared_ptr<const void> identity,
                            std::function<bool(const void *, const void *)> equals, const char *name) const
{
    return View(std::make_shared<EnvironmentWriter>(*this, std::move(write), std::move(identity), std::move(equals), name));
}

View DrawingModifiers::foregroundColor(const ColorValue &color) const
{
    return self().environment(env::foregroundStyle, std::optional<ShapeStyle>(ShapeStyle(color)), "foregroundColor");
}

View TextModifiers::font(const Font &font) const { return self().environment(env::font, font, "font"); }
View TextModifiers::bold(bool active) const { return self().environment(env::bold, active, "bold"); }
View TextModifiers::italic(bool active) const { return self().environment(env::italic, active, "italic"); }
View TextModifiers::multilineTextAlignment(TextAlignment alignment) const
{
    return self().environment(env::multilineTextAlignment, alignment, "multilineTextAlignment");
}
View DrawingModifiers::imageScale(ImageScale scale) const { return self().environment(env::imageScale, scale, "imageScale"); }
View EnvironmentModifiers::disabled(bool disabled) const { return environment(env::isEnabled, !disabled, "disabled"); }
View EnvironmentModifiers::colorScheme(ColorScheme scheme) const { return environment(env::colorScheme, scheme, "colorScheme"); }

View AnimationModifiers::contentTransition(ContentTransition transition) const
{
    return self().environment(env::contentTransition, std::optional<ContentTransition>(transition), "contentTransition");
}

View AnimationModifiers::animation(std::optional<Animation> animation) const
{
    return View(std::make_shared<AnimationModifier>(self(), animation));
}

View AnimationModifiers::animationOnChange(std::optional<Animation> animation, std::shared_ptr<const void> value,
                                           bool (*equals)(const void *, const void *)) const
{
    return View(std::make_shared<AnimationOnChange>(self(), animation, std::move(value), equals));
}

View AnimationModifiers::transaction(std::function<void(Transaction &)> transform) const
{
    return View(std::make_shared<TransactionModifier>(self(), std::move(transform)));
}

View View::idHash(ViewID id) const { return View(std::make_shared<IdModifier>(*this, id)); }

} // namespace sui
