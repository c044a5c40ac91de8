#pragma once

#include "Sui/state/Observation.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace sui {

// Foundation's UndoManager as views meet it in the environment: each step is a closure that takes back
// what was done, and registers the step that does it again. A step registered while undoing goes to the
// redo stack; while redoing, to the undo stack; otherwise to the undo stack, and the redo stack is
// cleared. Views that read canUndo or canRedo are evaluated again when these change.
//
// A step registered with a target (registerUndo(withTarget:handler:)) holds it weakly: once the target is
// gone its steps are dropped, so the undo steps of a model do not outlive the view that owned it.
class UndoManager {
public:
    UndoManager() = default;
    UndoManager(const UndoManager &) = delete;
    UndoManager &operator=(const UndoManager &) = delete;

    void registerUndo(std::function<void()> step);
    template <typename T>
    void registerUndo(const std::shared_ptr<T> &target, std::function<void(T &)> handler)
    {
        const std::weak_ptr<T> weak = target;
        registerStep({[weak, handler = std::move(handler)] {
                          if (const std::shared_ptr<T> t = weak.lock())
                              handler(*t);
                      },
                      target, true});
    }
    // Drops every step registered with `target`.
    void removeAllActions(const void *target);
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    bool isUndoing() const { return m_state == State::undoing; }
    bool isRedoing() const { return m_state == State::redoing; }
    void removeAllActions();

    // The undo manager of the window that holds `widget`, made on first use and owned by the window.
    static UndoManager *of(QWidget *widget);
    // Gives `widget` an undo manager of its own, as a window has one: of() answers it for `widget` and
    // everything inside it. A top-level window that holds several of the program's windows (its tabs)
    // gives one to each.
    static UndoManager *makeOwn(QWidget *widget);

private:
    enum class State { idle, undoing, redoing };
    struct Step {
        std::function<void()> action;
        std::weak_ptr<const void> target;
        bool hasTarget = false;
        bool isStale() const { return hasTarget && target.expired(); }
    };
    void registerStep(Step step);
    void run(std::vector<Step> &stack, State state);

    // Steps whose target has gone are dropped as they are met (mutable: canUndo prunes them).
    mutable std::vector<Step> m_undo;
    mutable std::vector<Step> m_redo;
    State m_state = State::idle;
    Observable m_changes;
};

} // namespace sui
