#pragma once

#include "Sui/animation/Animation.h"
#include "Sui/layout/CoordinateSpace.h"
#include "Sui/layout/Geometry.h"
#include "Sui/state/Observation.h"
#include "Sui/focus/KeyboardShortcut.h" // EventModifiers

#include <QString>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace sui {

// Which gestures stay active where a gesture is attached: none, only this one, only the subviews', or all
// (the set of the two: `GestureMask::gesture | GestureMask::subviews` is `all`).
enum class GestureMask { none, gesture, subviews, all };
constexpr GestureMask operator|(GestureMask a, GestureMask b) { return GestureMask(int(a) | int(b)); }

// State that a gesture sets while it runs: `updating` writes it, and it returns to its initial value when
// the gesture ends or is cancelled, in the reset transaction (by default none), which a reset callback may
// replace. Like State, the storage belongs to the view's place.
template <typename T>
class GestureState {
public:
    using ResetCallback = std::function<void(const T &value, Transaction &transaction)>;
    GestureState() : GestureState(T{}) {}
    explicit GestureState(T initial, Transaction resetTransaction = {})
        : m_box(std::make_shared<Box>(std::move(initial), std::move(resetTransaction), nullptr))
    {
    }
    GestureState(T initial, ResetCallback reset) : m_box(std::make_shared<Box>(std::move(initial), Transaction{}, std::move(reset))) {}
    GestureState(const GestureState &) = default;
    GestureState &operator=(const GestureState &) { return *this; }
    bool operator==(const GestureState &) const { return true; }

    const T &get() const
    {
        m_box->noteRead();
        return m_box->value;
    }
    operator const T &() const { return get(); }
    const T &operator()() const { return get(); }
    const T *operator->() const { return &get(); }

    // What `updating` does: the callback changes the value (and may change the transaction it runs in).
    void update(const std::function<void(T &, Transaction &)> &body) const
    {
        T value = m_box->value;
        Transaction transaction = currentTransaction();
        body(value, transaction);
        withTransaction(transaction, [&] { write(std::move(value)); });
    }
    void reset() const
    {
        Transaction transaction = m_box->resetTransaction;
        if (m_box->resetCallback)
            m_box->resetCallback(m_box->value, transaction);
        withTransaction(transaction, [&] { write(m_box->initial); });
    }

private:
    void write(T value) const
    {
        if constexpr (std::equality_comparable<T>)
            if (m_box->value == value)
                return;
        m_box->value = std::move(value);
        m_box->notifyChanged();
    }
    struct Box : Observable {
        Box(T v, Transaction t, ResetCallback r)
            : value(v), initial(std::move(v)), resetTransaction(std::move(t)), resetCallback(std::move(r))
        {
        }
        T value;
        T initial;
        Transaction resetTransaction;
        ResetCallback resetCallback;
    };
    std::shared_ptr<Box> m_box;
};

// What recognises a gesture and runs its actions (Sui/gestures/GestureDescription.h).
class GestureDescription;
using GestureDescriptionPtr = std::shared_ptr<const GestureDescription>;

namespace gesture_detail {
using Action = std::function<void(const std::any &)>;
using Equal = std::function<bool(const std::any &, const std::any &)>;
GestureDescriptionPtr onChanged(GestureDescriptionPtr inner, Action action, Equal equal);
GestureDescriptionPtr onEnded(GestureDescriptionPtr inner, Action action);
// `body` runs with every new value; `reset` when the gesture ends or is cancelled.
GestureDescriptionPtr updating(GestureDescriptionPtr inner, Action body, std::function<void()> reset);
GestureDescriptionPtr map(GestureDescriptionPtr inner, std::function<std::any(const std::any &)> transform);
// `wrap(firstValue, secondValue or none)` makes the sequence's value.
GestureDescriptionPtr sequenced(GestureDescriptionPtr first, GestureDescriptionPtr second,
                                std::function<std::any(const std::any *first, const std::any *second, bool)> wrap);
GestureDescriptionPtr modifiers(GestureDescriptionPtr inner, EventModifiers keys);
// `wrap(firstValue or none, secondValue or none)` makes the pair's value.
GestureDescriptionPtr simultaneously(GestureDescriptionPtr first, GestureDescriptionPtr second,
                                     std::function<std::any(const std::any *first, const std::any *second)> wrap);
// `wrap(value, whether it is the second's)` makes the value of the one that won.
GestureDescriptionPtr exclusively(GestureDescriptionPtr first, GestureDescriptionPtr second,
                                  std::function<std::any(const std::any &value, bool second)> wrap);

template <typename V>
Equal equality()
{
    if constexpr (std::equality_comparable<V>)
        return [](const std::any &a, const std::any &b) { return std::any_cast<const V &>(a) == std::any_cast<const V &>(b); };
    else
        return {};
}
} // namespace gesture_detail

// Any gesture, as views take it.
class AnyGesture {
public:
    explicit AnyGesture(GestureDescriptionPtr description) : m_description(std::move(description)) {}
    const GestureDescriptionPtr &description() const { return m_description; }

protected:
    GestureDescriptionPtr m_description;
};

// A sequence's value: the first gesture's while it runs, then the first's final value with the second's
// (none until the second has one).
template <typename A, typename B>
struct SequenceGestureValue {
    bool second = false;
    A firstValue{};
    std::optional<B> secondValue;
    bool operator==(const SequenceGestureValue &) const = default;
};

// Two gestures followed together: each one's value while it has one (none before it recognised and after it
// failed).
template <typename A, typename B>
struct SimultaneousGestureValue {
    std::optional<A> first;
    std::optional<B> second;
    bool operator==(const SimultaneousGestureValue &) const = default;
};

// Of two gestures, the one that succeeded: exactly one of the two is set.
template <typename A, typename B>
struct ExclusiveGestureValue {
    std::optional<A> first;
    std::optional<B> second;
    bool operator==(const ExclusiveGestureValue &) const = default;
};

// A gesture whose value is V: onChanged (for a value that can be compared: each time it changes), onEnded,
// updating a GestureState, map to another value, sequenced before, followed simultaneously with or
// exclusively before another gesture, and modifier keys.
template <typename V>
class Gesture : public AnyGesture {
public:
    using Value = V;
    using AnyGesture::AnyGesture;

    Gesture onChanged(std::function<void(const V &)> action) const
    {
        return Gesture(gesture_detail::onChanged(
            m_description, [action](const std::any &v) { action(std::any_cast<const V &>(v)); }, gesture_detail::equality<V>()));
    }
    Gesture onEnded(std::function<void(const V &)> action) const
    {
        return Gesture(gesture_detail::onEnded(m_description, [action](const std::any &v) { action(std::any_cast<const V &>(v)); }));
    }
    Gesture onEnded(std::function<void()> action) const
    {
        return Gesture(gesture_detail::onEnded(m_description, [action](const std::any &) { action(); }));
    }
    template <typename S>
    Gesture updating(const GestureState<S> &state, std::function<void(const V &, std::type_identity_t<S> &, Transaction &)> body) const
    {
        return Gesture(gesture_detail::updating(
            m_description,
            [state, body](const std::any &v) { state.update([&](S &s, Transaction &t) { body(std::any_cast<const V &>(v), s, t); }); },
            [state] { state.reset(); }));
    }
    template <typename F, typename U = std::invoke_result_t<F, const V &>>
    Gesture<U> map(F transform) const
    {
        return Gesture<U>(gesture_detail::map(
            m_description, [transform](const std::any &v) -> std::any { return transform(std::any_cast<const V &>(v)); }));
    }
    template <typename W>
    Gesture<SequenceGestureValue<V, W>> sequenced(const Gesture<W> &next) const
    {
        return Gesture<SequenceGestureValue<V, W>>(
            gesture_detail::sequenced(m_description, next.description(), [](const std::any *a, const std::any *b, bool second) -> std::any {
                SequenceGestureValue<V, W> value{second, a ? std::any_cast<const V &>(*a) : V{}, std::nullopt};
                if (b)
                    value.secondValue = std::any_cast<const W &>(*b);
                return value;
            }));
    }
    // Both gestures see every event; the pair is active while either is, and ends when both have finished
    // and one of them ended.
    template <typename W>
    Gesture<SimultaneousGestureValue<V, W>> simultaneously(const Gesture<W> &other) const
    {
        return Gesture<SimultaneousGestureValue<V, W>>(
            gesture_detail::simultaneously(m_description, other.description(), [](const std::any *a, const std::any *b) -> std::any {
                SimultaneousGestureValue<V, W> value;
                if (a)
                    value.first = std::any_cast<const V &>(*a);
                if (b)
                    value.second = std::any_cast<const W &>(*b);
                return value;
            }));
    }
    // Only one of the two succeeds, this one first: the other wins only once this one has failed, and
    // runs none of its actions before.
    template <typename W>
    Gesture<ExclusiveGestureValue<V, W>> exclusively(const Gesture<W> &other) const
    {
        return Gesture<ExclusiveGestureValue<V, W>>(
            gesture_detail::exclusively(m_description, other.description(), [](const std::any &v, bool second) -> std::any {
                ExclusiveGestureValue<V, W> value;
                if (second)
                    value.second = std::any_cast<const W &>(v);
                else
                    value.first = std::any_cast<const V &>(v);
                return value;
            }));
    }
    Gesture modifiers(EventModifiers keys) const { return Gesture(gesture_detail::modifiers(m_description, keys)); }
};

// A drag's path, in the gesture's coordinate space. The predicted end is where the pointer would come to
// rest if it went on at its speed of the last 0.1 s and slowed down as a scroll view does (Sui/gestures/README.md).
struct DragGestureValue {
    Point location;
    Point startLocation;
    Size translation;
    Point predictedEndLocation;
    Size predictedEndTranslation;
    bool operator==(const DragGestureValue &) const = default;
};

struct DragGestureOptions {
    double minimumDistance = 10;
    CoordinateSpace coordinateSpace = CoordinateSpace::local;
};

// Follows the pointer from press to release once it has moved `minimumDistance` points from where it went
// down (at once with 0): a new value on every move from then on, the end on release. A press that never
// went that far fails.
class DragGesture : public Gesture<DragGestureValue> {
public:
    explicit DragGesture(DragGestureOptions options = {});
};

// Ends on the release that makes `count` clicks in a row (double-click timing and distance of the
// platform); a press that moves more than 10 points is no tap.
struct TapGestureValue {
    bool operator==(const TapGestureValue &) const = default;
};
class TapGesture : public Gesture<TapGestureValue> {
public:
    explicit TapGesture(int count = 1);
};

// True from the press on; ends when the press has lasted `minimumDuration` seconds without moving more
// than `maximumDistance` points. A release or a longer move before that fails.
struct LongPressGestureOptions {
    double minimumDuration = 0.5;
    double maximumDistance = 10;
};
class LongPressGesture : public Gesture<bool> {
public:
    explicit LongPressGesture(LongPressGestureOptions options = {});
};

} // namespace sui
