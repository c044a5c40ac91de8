#include "Sui/environment/UndoManager.h"

#include <QWidget>

#include <algorithm>

namespace sui {

namespace {

// Keeps a window's undo manager for as long as the window lives.
class UndoManagerHolder : public QObject {
public:
    UndoManager manager;
    // Made for a widget that is a window as far as undo goes (makeOwn); one made for a widget while it
    // was a top-level widget is no longer met once the widget is put in a window.
    bool own = false;
};

const char *const holderName = "sui-undo-manager";

UndoManagerHolder *holderOf(QWidget *widget)
{
    return static_cast<UndoManagerHolder *>(widget->findChild<QObject *>(QString::fromLatin1(holderName), Qt::FindDirectChildrenOnly));
}

UndoManagerHolder *makeHolder(QWidget *widget)
{
    auto *holder = new UndoManagerHolder;
    holder->setObjectName(QString::fromLatin1(holderName));
    holder->setParent(widget);
    return holder;
}

template <typename S>
void dropStale(std::vector<S> &stack)
{
    stack.erase(std::remove_if(stack.begin(), stack.end(), [](const S &s) { return s.isStale(); }), stack.end());
}

} // namespace

void UndoManager::registerUndo(std::function<void()> step) { registerStep({std::move(step), {}, false}); }

void UndoManager::registerStep(Step step)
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
    dropStale(m_undo);
    return !m_undo.empty() && m_state == State::idle;
}

bool UndoManager::canRedo() const
{
    m_changes.noteRead();
    dropStale(m_redo);
    return !m_redo.empty() && m_state == State::idle;
}

void UndoManager::undo() { run(m_undo, State::undoing); }
void UndoManager::redo() { run(m_redo, State::redoing); }

void UndoManager::run(std::vector<Step> &stack, State state)
{
    dropStale(stack);
    if (stack.empty() || m_state != State::idle)
        return;
    const Step step = std::move(stack.back());
    stack.pop_back();
    m_state = state;
    step.action();
    m_state = State::idle;
    m_changes.notifyChanged();
}

void UndoManager::removeAllActions()
{
    m_undo.clear();
    m_redo.clear();
    m_changes.notifyChanged();
}

void UndoManager::removeAllActions(const void *target)
{
    const auto matches = [target](const Step &s) {
        const std::shared_ptr<const void> t = s.target.lock();
        return s.hasTarget && (!t || t.get() == target);
    };
    m_undo.erase(std::remove_if(m_undo.begin(), m_undo.end(), matches), m_undo.end());
    m_redo.erase(std::remove_if(m_redo.begin(), m_redo.end(), matches), m_redo.end());
    m_changes.notifyChanged();
}

UndoManager *UndoManager::of(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        UndoManagerHolder *holder = holderOf(w);
        if (holder && (holder->own || w->isWindow()))
            return &holder->manager;
        if (w->isWindow())
            return &makeHolder(w)->manager;
    }
    return nullptr;
}

UndoManager *UndoManager::makeOwn(QWidget *widget)
{
    UndoManagerHolder *holder = holderOf(widget);
    if (!holder)
        holder = makeHolder(widget);
    holder->own = true;
    return &holder->manager;
}

} // namespace sui
