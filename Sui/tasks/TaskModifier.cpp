#include "Sui/tasks/Task.h"

#include "Sui/views/View.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/state/EvaluationContext.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace sui {

namespace {

// The place whose task is running now: work it resumes later belongs to it.
void runInTask(Node &node, const std::function<void()> &work)
{
    const EvaluationScope task(&EvaluationContext::taskNode, &node);
    work();
}

struct TaskRun {
    std::optional<ViewID> id;
};

// task(id:priority:_:): the action runs after the update that inserted the view, and again after one in
// which the id changed. Work it resumes later is the view's: it ends with the view.
class TaskModifier final : public PassThrough<TaskModifier> {
public:
    TaskModifier(const View &content, std::optional<ViewID> id, std::function<void()> action)
        : PassThrough(content), m_id(id), m_action(std::move(action))
    {
    }
    const char *name() const override { return "task"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void updateChildren(Node &node) const override
    {
        TaskRun &run = node.storage<TaskRun>();
        if (node.isPlaced() || node.child(0)) {
            if (m_id && !(run.id == m_id))
                start(node);
        }
        run.id = m_id;
        ModifierImpl::updateChildren(node);
    }
    void didMount(Node &node) const override { start(node); }

private:
    void start(Node &node) const
    {
        node.graph().enqueueAction([&node, action = m_action] { runInTask(node, action); });
    }
    std::optional<ViewID> m_id;
    std::function<void()> m_action;
};

} // namespace

void resumeAfter(double seconds, std::function<void()> then)
{
    const double wait = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    if (Node *node = evaluationContext().taskNode) {
        ViewGraph &graph = node->graph();
        graph.addAlarm(node, graph.clock().now() + wait, [node, then = std::move(then)] { runInTask(*node, then); });
        return;
    }
    QTimer::singleShot(int(std::min(wait * 1000, 2e9)), QCoreApplication::instance(), std::move(then));
}

View TaskModifiers::task(std::function<void()> action) const
{
    return taskEntry(std::nullopt, TaskPriority::userInitiated, std::move(action));
}

View TaskModifiers::task(TaskPriority priority, std::function<void()> action) const
{
    return taskEntry(std::nullopt, priority, std::move(action));
}

View TaskModifiers::taskEntry(std::optional<ViewID> id, TaskPriority, std::function<void()> action) const
{
    return View(std::make_shared<TaskModifier>(self(), id, std::move(action)));
}

} // namespace sui
