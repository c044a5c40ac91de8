#pragma once

#include "Sui/state/EvaluationContext.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sui {

// What a view starts outside its body (timers, network replies, queued calls, undo steps) belongs to
// the view's place in the graph. A Lifetime member of a view struct ends when the graph removes that
// place (the view leaves its parent, its page is closed, its window goes): then its context object and
// everything parented to it are deleted (timers stop, replies abort, connections and queued calls to it
// are dropped), its end actions run, and its guarded closures do nothing from then on.
//
// Like State, copies of the struct made for closures share it, and a rebuilt struct assigned into the
// stored one keeps the stored one's.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime &other);
    Lifetime &operator=(const Lifetime &) { return *this; }
    ~Lifetime();
    bool operator==(const Lifetime &) const { return true; }

    bool isAlive() const;
    // Lives while the view does: the context of connections and single-shot timers, the parent of
    // what the view owns. Nothing once the view is gone.
    QObject *context() const;
    // Gives object to the view: it is deleted when the view goes (a network reply is aborted then).
    template <typename T>
    T *own(T *object) const
    {
        QObject *parent = context();
        if (!parent) {
            delete object;
            return nullptr;
        }
        object->setParent(parent);
        return object;
    }
    // f, made harmless: once the view is gone, calling it does nothing. For undo steps and work handed
    // to code the view does not own.
    template <typename F>
    auto guard(F f) const
    {
        return [scope = std::weak_ptr<Scope>(m_scope), f = std::move(f)](auto &&...arguments) {
            const std::shared_ptr<Scope> alive = scope.lock();
            if (alive && !alive->ended)
                f(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    // Runs once when the view goes away; at once if it is gone already.
    void onEnd(std::function<void()> action) const;
    // Ends it now; the graph does this when the view goes away.
    void end() const;

private:
    struct Scope {
        bool ended = false;
        QPointer<QObject> context;
        std::vector<std::function<void()>> endActions;
    };
    std::shared_ptr<Scope> m_scope;
    bool m_owner = false;
};

namespace detail {
// While one lives, Lifetimes copied are owned by the copy being made: the graph makes its stored copy of a
// view under one, so the stored copy's destruction ends them.
class AdoptingLifetimes {
public:
    AdoptingLifetimes();
    static bool active();

private:
    EvaluationScope m_scope;
};
} // namespace detail

} // namespace sui
