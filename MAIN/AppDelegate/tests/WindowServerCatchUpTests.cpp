#include "MAIN/AppDelegate/WindowServerCatchUp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

void processEventsFor(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// What follows the first paint is handed over inside the paint's own event handling: it must run later,
// once, and not at all for a context that has gone meanwhile.
TEST(WindowServerCatchUp, RunsOnceOnALaterTurnAndNeverForAContextGone)
{
    QObject context;
    int runs = 0;
    afterWindowServerCatchesUp(&context, [&runs] { ++runs; }, 200);
    EXPECT_EQ(runs, 0);
    processEventsFor(400);
    EXPECT_EQ(runs, 1);

    auto gone = std::make_unique<QObject>();
    int goneRuns = 0;
    afterWindowServerCatchesUp(gone.get(), [&goneRuns] { ++goneRuns; }, 200);
    gone.reset();
    processEventsFor(400);
    EXPECT_EQ(goneRuns, 0);
}

} // namespace
