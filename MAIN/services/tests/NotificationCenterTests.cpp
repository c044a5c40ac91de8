#include "MAIN/services/NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace quillmark {

TEST(NotificationCenter, DeliversSynchronouslyToObserversOfThatName)
{
    NotificationCenter center;
    QStringList seen;
    NotificationToken a = center.observe(
        "A", [&](const Notification &n) { seen << n.name + ":" + n.object.toString() + ":" + n.userInfo.value("k").toString(); });
    NotificationToken b = center.observe("B", [&](const Notification &n) { seen << n.name; });

    center.post("A", QStringLiteral("obj"), {{"k", 7}});
    EXPECT_EQ(seen, QStringList({"A:obj:7"}));
}

TEST(NotificationCenter, SenderFilterAndTokenLifetime)
{
    NotificationCenter center;
    int fromOne = 0;
    int any = 0;
    NotificationToken filtered = center.observe("N", QVariant(1), [&](const Notification &) { ++fromOne; });
    {
        NotificationToken scoped = center.observe("N", [&](const Notification &) { ++any; });
        center.post("N", 1);
        center.post("N", 2);
        EXPECT_EQ(center.observerCount("N"), 2);
    }
    center.post("N", 1);
    EXPECT_EQ(fromOne, 2);
    EXPECT_EQ(any, 2); // the scoped token ended with its scope
    EXPECT_EQ(center.observerCount("N"), 1);

    NotificationToken moved = std::move(filtered);
    EXPECT_FALSE(filtered.isActive());
    EXPECT_TRUE(moved.isActive());
    moved.release();
    center.post("N", 1);
    EXPECT_EQ(fromOne, 2);
}

TEST(NotificationCenter, ObserverMayEndAnotherRegistrationWhileRunning)
{
    NotificationCenter center;
    int secondCalls = 0;
    NotificationToken second;
    NotificationToken first = center.observe("N", [&](const Notification &) { second.release(); });
    second = center.observe("N", [&](const Notification &) { ++secondCalls; });
    center.post("N");
    EXPECT_EQ(secondCalls, 0);
}

TEST(NotificationCenter, TokenOutlivingItsCentreIsHarmless)
{
    NotificationToken token;
    {
        NotificationCenter center;
        token = center.observe("N", [](const Notification &) {});
        EXPECT_TRUE(token.isActive());
    }
    EXPECT_FALSE(token.isActive());
}

TEST(NotificationCenter, PostFromAnotherThreadArrivesOnTheGuiThread)
{
    NotificationCenter center;
    QThread *deliveredOn = nullptr;
    NotificationToken token = center.observe("N", [&](const Notification &) { deliveredOn = QThread::currentThread(); });

    QThread *worker = QThread::create([&] { center.post("N"); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(deliveredOn, nullptr); // not delivered on the worker
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

} // namespace quillmark
