// The base map read once for every map view: at once when asked for first, never waited for while a worker
// reads it.
#include "FileTestSupport.h"

#include "Sui/platform/SharedBaseMap.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>

using namespace sui::platform;

namespace {

// Reads a missing file, whose error tells the map read from any other, and counts the reads.
struct CountedRead {
    std::atomic<int> reads = 0;
    std::atomic<bool> offTheAskingThread = false;
    std::atomic<bool> nothingToRead = false;
    std::shared_future<void> gate; // the read waits for it when set

    std::function<std::optional<BaseMap>()> function()
    {
        return [this]() -> std::optional<BaseMap> {
            ++reads;
            offTheAskingThread = QThread::currentThread() != qApp->thread();
            if (gate.valid())
                gate.wait();
            if (nothingToRead)
                return std::nullopt;
            return BaseMap::load(QStringLiteral("/nonexistent/basemap.bin"));
        };
    }
};

} // namespace

TEST(SharedBaseMap, AskedForBeforeReadingStartsItIsReadAtOnceOnce)
{
    CountedRead read;
    SharedBaseMap shared(read.function());
    bool told = false;
    // With no file to read yet the map is empty, and read when next asked for.
    read.nothingToRead = true;
    const BaseMap *empty = shared.mapOrNotify([&] { told = true; });
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->lines().empty() && empty->error().isEmpty());
    read.nothingToRead = false;
    const BaseMap *map = shared.mapOrNotify([&] { told = true; });
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->error().contains(QLatin1String("does not exist"))) << map->error().toStdString();
    shared.startReading();
    EXPECT_EQ(shared.mapOrNotify({}), map);
    QCoreApplication::processEvents();
    EXPECT_EQ(read.reads, 2);
    EXPECT_FALSE(read.offTheAskingThread);
    EXPECT_FALSE(told);
}

TEST(SharedBaseMap, WhileAWorkerReadsItViewsGetNothingAndAreToldOnceWhenItIsRead)
{
    CountedRead read;
    std::promise<void> open;
    read.gate = open.get_future().share();
    SharedBaseMap shared(read.function());
    shared.startReading();

    int first = 0, second = 0;
    bool toldOnTheApplicationThread = true;
    const auto tell = [&](int &count) {
        return [&] {
            ++count;
            toldOnTheApplicationThread = toldOnTheApplicationThread && QThread::currentThread() == qApp->thread();
        };
    };
    EXPECT_EQ(shared.mapOrNotify(tell(first)), nullptr);
    EXPECT_EQ(shared.mapOrNotify({}), nullptr); // a view already waiting asks again
    EXPECT_EQ(shared.mapOrNotify(tell(second)), nullptr);
    shared.startReading();
    QCoreApplication::processEvents();
    EXPECT_EQ(first + second, 0);

    open.set_value();
    EXPECT_TRUE(waitWithEvents([&] { return first > 0 && second > 0; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(toldOnTheApplicationThread);
    const BaseMap *map = shared.mapOrNotify(tell(first));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->error().contains(QLatin1String("does not exist"))) << map->error().toStdString();
    EXPECT_EQ(read.reads, 1);
    EXPECT_TRUE(read.offTheAskingThread);
    QCoreApplication::processEvents();
    EXPECT_EQ(first, 1);
}
