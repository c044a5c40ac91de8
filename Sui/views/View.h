#pragma once

#include "Sui/layout/Alignment.h"
#include "Sui/animation/Animation.h"
#include "Sui/effects/BlendMode.h"
#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/Font.h"
#include "Sui/layout/Geometry.h"
#include "Sui/effects/GeometryEffect.h"
#include "Sui/graph/CustomViewType.h"
#include "Sui/graph/Lifetime.h"
#include "Sui/state/State.h"
#include "Sui/graph/TagValue.h"
#include "Sui/graph/ViewBase.h"
#include "Sui/graph/ViewID.h"
#include "Sui/containers/ContainerModifiers.h"
#include "Sui/controls/ControlModifiers.h"
#include "Sui/focus/FocusModifiers.h"
#include "Sui/gestures/GestureModifiers.h"
#include "Sui/animation/AnimationModifiers.h"
#include "Sui/environment/EnvironmentModifiers.h"
#include "Sui/preferences/PreferenceModifiers.h"
#include "Sui/state/DataFlowModifiers.h"
#include "Sui/layout/LayoutModifiers.h"
#include "Sui/lists/ListModifiers.h"
#include "Sui/presentation/PresentationModifiers.h"
#include "Sui/effects/DrawingModifiers.h"
#include "Sui/tasks/TaskModifiers.h"
#include "Sui/text/TextModifiers.h"

#include <QDateTime>
#include <QString>

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <typeinfo>
#include <memory>
#include <optional>
#include <vector>

namespace sui {

class Node;
class ViewImpl;
struct FlatChild;

// A view struct: anything with `View body() const` (a custom View). Deriving from CustomView is optional:
//   struct MyView : sui::CustomView {
//       sui::State<bool> flag{true};
//       sui::View body() const;
//       bool operator==(const MyView &) const = default; // lets an unchanged view skip re-evaluation
//   };
struct CustomView {
    bool operator==(const CustomView &) const = default;
};

// A view modifier struct: anything with `View body(const View &content) const`, applied with
// `.modifier(M{...})`; ViewModifier is an optional base.
struct ViewModifier {
    bool operator==(const ViewModifier &) const = default;
};

// A type-erased view description (SwiftUI's AnyView at every boundary). Views are immutable values;
// modifiers return new views wrapping this one. The modifiers come in families, one per area of the engine,
// each declared in its area's folder beside the definitions and tests (ModifierFamily.h); View derives from
// the family-free ViewBase and from them all, so `view.padding(8).opacity(0.5)` chains across areas.
class View : public ViewBase,
             public LayoutModifiers, // Sui/layout: padding, frames, offsets, grid cells, safe areas
             public DrawingModifiers, // Sui/render: colours, backgrounds, effects, clipping, symbols
             public TextModifiers, // Sui/text: fonts and text environment
             public ControlModifiers, // Sui/controls: control styles, sizes, shortcuts, tags, renaming
             public PresentationModifiers, // Sui/presentation: alerts, dialogs, popovers, menus, help
             public ListModifiers, // Sui/lists: lists and scroll views
             public ContainerModifiers, // Sui/containers: container styles, publishers and timers
             public AnimationModifiers, // Sui/graph: animation, transitions, matched geometry
             public PreferenceModifiers, // Sui/graph: preferences and anchors
             public EnvironmentModifiers, // Sui/graph: environment values and objects
             public GestureModifiers, // Sui/gestures: gestures, hit testing, hover
             public FocusModifiers, // Sui/focus: keyboard focus and commands
             public DataFlowModifiers, // Sui/input: text entry, submit, onChange
             public TaskModifiers { // Sui/tasks: appear, disappear, tasks
public:
    View(); // EmptyView
    explicit View(std::shared_ptr<const ViewImpl> impl);
    View(const ViewBase &view) : ViewBase(view) {}
    template <typename T>
    requires requires(const T &t)
    {
        {
            t.body()
            } -> std::convertible_to<View>;
    }
    View(const T &customView);

    // Identity, and a custom view modifier struct applied to this view
    template <typename T>
    View id(const T &value) const
    {
        return idHash(ViewID::of(value));
    }
    template <typename M>
    View modifier(const M &modifier) const;

    // Low-level hooks the families build on.
    View environmentEntry(std::function<void(EnvironmentValues &)> write, std::shared_ptr<const void> identity,
                          std::function<bool(const void *, const void *)> equals, const char *name) const;
    View geometryEffect(std::shared_ptr<const GeometryEffectValue> effect) const;
    View idHash(ViewID id) const;
};

// ---- lists of views --------------------------------------------------------------------------------

// A list of views as the core keeps it (Sui/graph/Modifiers.h), and its list functions taking the views.
ViewBaseList baseList(const ViewList &views);
void flattenInto(const ViewList &content, std::vector<FlatChild> &out, ViewID base);
void listStackMembers(Node &node, const ViewList &content, std::optional<Axis> axis);
bool sameViews(const ViewList &a, const ViewList &b);

// ---- custom views -------------------------------------------------------------------------------------

template <typename T>
class CustomViewTypeOf final : public CustomViewType {
public:
    static const CustomViewTypeOf &instance()
    {
        static const CustomViewTypeOf type;
        return type;
    }
    void *create(const void *value) const override
    {
        const detail::AdoptingLifetimes adopting; // the stored copy's Lifetime members end with it
        return new T(*static_cast<const T *>(value));
    }
    void destroy(void *instance) const override { delete static_cast<T *>(instance); }
    void assign(void *instance, const void *value) const override { *static_cast<T *>(instance) = *static_cast<const T *>(value); }
    bool equal(const void *a, const void *b) const override
    {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T *>(a) == *static_cast<const T *>(b);
        else
            return false;
    }
    ViewBase body(const void *instance) const override { return View(static_cast<const T *>(instance)->body()); }
    const char *name() const override { return typeid(T).name(); }
};

template <typename T>
requires requires(const T &t)
{
    {
        t.body()
        } -> std::convertible_to<View>;
}
View::View(const T &customView) : View(makeCustomView(CustomViewTypeOf<T>::instance(), std::make_shared<const T>(customView))) {}

template <typename M>
struct ModifiedContent {
    M modifier;
    View content;
    View body() const { return modifier.body(content); }
};

template <typename M>
View View::modifier(const M &m) const
{
    if constexpr (GeometryEffectType<M>)
        return geometryEffect(std::make_shared<GeometryEffectValueOf<M>>(m));
    else
        return View(ModifiedContent<M>{m, *this});
}

// ---- the modifier families' templates, which need the whole View -------------------------------------

template <typename T>
View EnvironmentModifiers::environment(const EnvironmentKey<T> &key, T value, const char *name) const
{
    auto stored = std::make_shared<const T>(std::move(value));
    return self().environmentEntry(
        [&key, stored](EnvironmentValues &values) { values.set(key, *stored); }, stored,
        [](const void *a, const void *b) { return detail::sameValue(*static_cast<const T *>(a), *static_cast<const T *>(b)); }, name);
}

template <typename V>
View AnimationModifiers::animation(std::optional<Animation> animation, const V &value) const
{
    return animationOnChange(animation, std::make_shared<const V>(value), [](const void *a, const void *b) {
        return detail::sameValue(*static_cast<const V *>(a), *static_cast<const V *>(b));
    });
}

template <typename Key>
View LayoutModifiers::layoutValue(const typename Key::Value &value) const
{
    return layoutValueEntry(&Key::id, std::make_shared<const typename Key::Value>(value));
}

template <typename T, typename F>
View EnvironmentModifiers::transformEnvironment(const EnvironmentKey<T> &key, F transform) const
{
    // A transform cannot be compared, so the texts below look at the value again whenever this view updates.
    return self().environmentEntry(
        [&key, transform](EnvironmentValues &values) {
            T value = values.get(key);
            transform(value);
            values.set(key, std::move(value));
        },
        std::make_shared<const int>(0), [](const void *, const void *) { return false; }, "transformEnvironment");
}

template <typename T>
View FocusModifiers::focused(const Binding<std::optional<T>> &focus, const T &value) const
{
    return focused(Binding<bool>([focus, value] { return focus.get() == value; },
                                 [focus, value](bool on) {
                                     if (on)
                                         focus.set(value);
                                     else if (focus.get() == value)
                                         focus.set(std::nullopt);
                                 }));
}

template <typename M>
View FocusModifiers::focusedObject(std::shared_ptr<M> model) const
{
    return focusedValueEntry(&focusedObjectKey<M>, std::move(model));
}

template <typename V>
View DataFlowModifiers::onChange(const V &value, std::function<void(const V &)> action) const
{
    return onChangeEntry(
        std::make_shared<const V>(value),
        [](const void *a, const void *b) { return detail::sameValue(*static_cast<const V *>(a), *static_cast<const V *>(b)); },
        [action = std::move(action)](const void *v) { action(*static_cast<const V *>(v)); });
}

template <typename T>
View ControlModifiers::tag(const T &value) const
{
    return tagged(TagValue::of(value));
}

template <typename ID>
View AnimationModifiers::matchedGeometryEffect(const ID &id, const NamespaceID &nspace, MatchedGeometryProperties properties,
                                               UnitPoint anchor, bool isSource) const
{
    return matchedGeometryEntry(ViewID::of(id), nspace, properties, anchor, isSource);
}

template <typename M>
View EnvironmentModifiers::environmentObject(std::shared_ptr<M> model) const
{
    return environment(environmentObjectKey<M>, std::move(model), "environmentObject");
}

template <typename T>
View TaskModifiers::task(const T &id, TaskPriority priority, std::function<void()> action) const
{
    return taskEntry(ViewID::of(id), priority, std::move(action));
}

} // namespace sui
