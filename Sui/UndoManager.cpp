#include "Sui/UndoManager.h"

#include <QWidget>

namespace sui {

namespace {

// Keeps a window's undo manager for as long as the window lives.
class UndoManagerHolder : public QObject {
public:
    UndoManager manager;
};

const char *const holderName = "sui-undo-manager";

} // namespace

void UndoManager::registerUndo(std::function<void()> step)
{
    if (m_state == State::undoing) {
        m_redo.push_back(std::move(step));
    } else {
        m_undo.push_back(std::move(step));
        if (m_state == State::idle)
            m_redo.clear();
    }
    m_changes.notifyChanged();
}

bool UndoManager::canUndo() const
{
    m_changes.noteRead();
    return !m_undo.empty() && m_state == State::idle;
}

bool UndoManager::canRedo() const
{
    m_changes.noteRead();
    return !m_redo.empty() && m_state == State::idle;
}

void UndoManager::undo() { run(m_undo, State::undoing); }
void UndoManager::redo() { run(m_redo, State::redoing); }

void UndoManager::run(std::vector<std::function<void()>> &stack, State state)
{
    if (stack.empty() || m_state != State::idle)
        return;
    const std::function<void()> step = std::move(stack.back());
    stack.pop_back();
    m_state = state;
    step();
    m_state = State::idle;
    m_changes.notifyChanged();
}

void UndoManager::removeAllActions()
{
    m_undo.clear();
    m_redo.clear();
    m_changes.notifyChanged();
}

UndoManager *UndoManager::of(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    auto *holder = static_cast<UndoManagerHolder *>(
        window->findChild<QObject *>(QString::fromLatin1(holderName), Qt::FindDirectChildrenOnly));
    if (!holder) {
        holder = new UndoManagerHolder;
        holder->setObjectName(QString::fromLatin1(holderName));
        holder->setParent(window);
    }
    return &holder->manager;
}

} // namespace sui
