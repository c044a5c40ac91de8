#include "MAIN/services/OperationQueue.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

// Records its state changes; finishes from main_logic only when told to.
class ProbeOperation : public CustomOperation {
public:
    explicit ProbeOperation(QString name, QStringList *log, bool finishAtOnce = true)
        : m_name(std::move(name)), m_log(log), m_finishAtOnce(finishAtOnce)
    {
        connect(this, &CustomOperation::executingChanged,
                [this] { m_log->append(m_name + (isExecuting() ? ":executing" : ":not-executing")); });
        connect(this, &CustomOperation::finishedChanged, [this] { m_log->append(m_name + ":finished"); });
    }

protected:
    void main_logic() override
    {
        m_log->append(m_name + ":work");
        if (m_finishAtOnce)
            finish();
    }

private:
    QString m_name;
    QStringList *m_log;
    bool m_finishAtOnce;
};

void drain()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(OperationQueue, RunsOneAtATimeInOrderOnALaterTurn)
{
    OperationQueue queue;
    QStringList log;
    queue.addOperation(std::make_shared<ProbeOperation>("a", &log));
    queue.addOperation(std::make_shared<ProbeOperation>("b", &log));
    EXPECT_TRUE(log.isEmpty());
    drain();
    EXPECT_EQ(log, QStringList({"a:executing", "a:work", "a:not-executing", "a:finished", "b:executing", "b:work", "b:not-executing",
                                "b:finished"}));
    EXPECT_EQ(queue.operationCount(), 0);
}

TEST(OperationQueue, CancelledOperationFinishesWithoutWorkOrExecuting)
{
    OperationQueue queue;
    QStringList log;
    auto operation = std::make_shared<ProbeOperation>("c", &log);
    operation->cancel();
    queue.addOperation(operation);
    drain();
    EXPECT_EQ(log, QStringList({"c:finished"}));
    EXPECT_TRUE(operation->isFinished());
}

TEST(OperationQueue, UnfinishedOperationKeepsTheQueueUntilItFinishes)
{
    OperationQueue queue;
    QStringList log;
    auto slow = std::make_shared<ProbeOperation>("slow", &log, false);
    queue.addOperation(slow);
    queue.addOperation(std::make_shared<ProbeOperation>("next", &log));
    drain();
    EXPECT_TRUE(slow->isExecuting());
    EXPECT_EQ(queue.operationCount(), 2);
    EXPECT_FALSE(log.contains("next:work"));

    slow->finish();
    drain();
    EXPECT_EQ(log.mid(2),
              QStringList({"slow:not-executing", "slow:finished", "next:executing", "next:work", "next:not-executing", "next:finished"}));
}

TEST(CustomOperationDeathTest, BaseWorkStopsTheProgram)
{
    EXPECT_DEATH(
        {
            CustomOperation operation;
            operation.start();
        },
        "main_logic\\(\\) has not been implemented");
}

} // namespace quillmark
