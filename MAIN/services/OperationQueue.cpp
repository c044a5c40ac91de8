#include "MAIN/services/OperationQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace quillmark {

OperationQueue::OperationQueue(QObject *parent) : QObject(parent)
{
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

OperationQueue::~OperationQueue()
{
    if (m_current)
        disconnect(m_current.get(), nullptr, this, nullptr);
}

OperationQueue &OperationQueue::main()
{
    static OperationQueue *queue = new OperationQueue;
    return *queue;
}

void OperationQueue::addOperation(std::shared_ptr<CustomOperation> operation)
{
    if (!operation || operation->isFinished() || operation->isExecuting())
        return;
    m_waiting.push_back(std::move(operation));
    scheduleNext();
}

void OperationQueue::cancelAllOperations()
{
    if (m_current)
        m_current->cancel();
    for (const auto &operation : m_waiting)
        operation->cancel();
}

QList<std::shared_ptr<CustomOperation>> OperationQueue::operations() const
{
    QList<std::shared_ptr<CustomOperation>> result;
    if (m_current)
        result.append(m_current);
    for (const auto &operation : m_waiting)
        result.append(operation);
    return result;
}

int OperationQueue::operationCount() const { return int(m_waiting.size()) + (m_current ? 1 : 0); }

void OperationQueue::scheduleNext()
{
    if (m_current || m_startScheduled || m_waiting.empty())
        return;
    m_startScheduled = true;
    QMetaObject::invokeMethod(this, &OperationQueue::startNext, Qt::QueuedConnection);
}

void OperationQueue::startNext()
{
    m_startScheduled = false;
    if (m_current || m_waiting.empty())
        return;
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    connect(m_current.get(), &CustomOperation::finishedChanged, this, &OperationQueue::currentFinished);
    // Hold a reference of our own: the operation may finish, and be dropped, inside start().
    const std::shared_ptr<CustomOperation> running = m_current;
    running->start();
}

void OperationQueue::currentFinished()
{
    if (!m_current || !m_current->isFinished())
        return;
    disconnect(m_current.get(), nullptr, this, nullptr);
    m_current.reset();
    scheduleNext();
}

} // namespace quillmark
