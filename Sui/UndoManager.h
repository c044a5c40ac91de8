#pragma once

#include "Sui/Observation.h"

#include <functional>
#include <vector>

class QWidget;

namespace sui {

// Foundation's UndoManager as views meet it in the environment: each step is a closure that takes back
// what was done, and registers the step that does it again. A step registered while undoing goes to the
// redo stack; while redoing, to the undo stack; otherwise to the undo stack, and the redo stack is
// cleared. Views that read canUndo or canRedo are evaluated again when these change.
class UndoManager {
public:
    UndoManager() = default;
    UndoManager(const UndoManager &) = delete;
    UndoManager &operator=(const UndoManager &) = delete;

    void registerUndo(std::function<void()> step);
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    bool isUndoing() const { return m_state == State::undoing; }
    bool isRedoing() const { return m_state == State::redoing; }
    void removeAllActions();

    // The undo manager of the window that holds `widget`, made on first use and owned by the window.
    static UndoManager *of(QWidget *widget);

private:
    enum class State { idle, undoing, redoing };
    void run(std::vector<std::function<void()>> &stack, State state);

    std::vector<std::function<void()>> m_undo;
    std::vector<std::function<void()>> m_redo;
    State m_state = State::idle;
    Observable m_changes;
};

} // namespace sui
