#include "Trestle/HeapReserve.h"
#include "testsupport/FreedHeapPages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Linux 6.1's request to make huge pages of a range at once, which the C library's headers may not name.
constexpr int collapseAdvice = 25;
constexpr std::uintptr_t hugePageBytes = std::uintptr_t(2) << 20;

bool systemCollapsesOnRequest()
{
    const std::size_t bytes = 2 * hugePageBytes;
    void *mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return false;
    const auto aligned = (reinterpret_cast<std::uintptr_t>(mapping) + hugePageBytes - 1) & ~(hugePageBytes - 1);
    *reinterpret_cast<volatile char *>(aligned) = 1;
    const bool collapsed =
        madvise(mapping, bytes, MADV_HUGEPAGE) == 0 && madvise(reinterpret_cast<void *>(aligned), hugePageBytes, collapseAdvice) == 0;
    munmap(mapping, bytes);
    return collapsed;
}

// Gives the advice for the whole huge pages of the main heap's mappings.
void adviseHeap(int advice)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (!line.ends_with("[heap]"))
            continue;
        std::istringstream range(line);
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        range >> std::hex >> start >> dash >> end;
        const std::uintptr_t from = (start + hugePageBytes - 1) & ~(hugePageBytes - 1);
        const std::uintptr_t to = end & ~(hugePageBytes - 1);
        if (to > from)
            madvise(reinterpret_cast<void *>(from), to - from, advice);
    }
}

// The reserve is written over several turns of the event loop, never in one, and once given back it
// stays with the heap as free memory for the next allocations instead of going back to the system,
// even when more is freed on top of it than the heap keeps.
TEST(HeapReserve, IsWrittenBetweenEventsAndKeptByTheHeap)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap keeps no reserve";
    trestle::HeapReserve reserve;
    reserve.fill();
    EXPECT_FALSE(reserve.isFilled());
    int turns = 0;
    const QDeadlineTimer deadline(10'000);
    // One pass over the events each: a pass given time would take several turns of the timer.
    while (!reserve.isFilled() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        ++turns;
    }
    ASSERT_TRUE(reserve.isFilled());
    EXPECT_GT(turns, 1);
    EXPECT_GE(mallinfo2().fordblks, trestle::HeapReserve::reserveBytes);

    std::vector<void *> page;
    for (int i = 0; i < 40 * 16; ++i)
        page.push_back(std::malloc(64 << 10));
    for (void *block : page)
        std::free(block);
    // The heap gave back what passed its threshold: what it kept at its top is the reserve, within the
    // alignment of its chunks (without the pad it keeps 128 KB).
    EXPECT_GE(mallinfo2().keepcost, trestle::HeapReserve::reserveBytes - (64 << 10));
}

// What a closed window frees lies mostly below memory still in use, where the heap never gives it back by
// itself. A moment after windows close, what the heap holds free beyond the threshold goes back to the system.
TEST(HeapReserve, GivesFreedMemoryBackAMomentAfterWindowsClose)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap keeps no reserve";
    trestle::HeapReserve reserve;
    constexpr std::size_t pageBytes = std::size_t(96) << 20;
    const FreedHeapPages page(pageBytes);
    const std::size_t before = FreedHeapPages::residentBytes();
    reserve.windowsClosed();
    QCoreApplication::processEvents();
    EXPECT_GT(FreedHeapPages::residentBytes(), before - (8 << 20)) << "nothing goes back while windows still close";

    const QDeadlineTimer deadline(5'000);
    while (FreedHeapPages::residentBytes() > before - pageBytes / 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(FreedHeapPages::residentBytes(), before - pageBytes / 2);
}

// The program's first stretch of heap is advised for huge pages, and on some systems all of it is. The kernel
// keeps huge pages whole: in its own time its collapse daemon writes in the small pages missing from a
// stretch that still holds some in use. Memory given back must stay given back while the program sits idle.
TEST(HeapReserve, MemoryGivenBackStaysWithTheSystem)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap keeps no reserve";
    // A give-back of an earlier test turned huge pages off for the process.
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
    if (!systemCollapsesOnRequest())
        GTEST_SKIP() << "this system makes no huge pages on request";
    trestle::HeapReserve reserve;
    // More than the heap may hold free without giving back.
    const std::size_t pageBytes = trestle::HeapReserve::giveBackThreshold() + (std::size_t(16) << 20);
    const FreedHeapPages page(pageBytes);
    adviseHeap(MADV_HUGEPAGE);
    const std::size_t before = FreedHeapPages::residentBytes();
    reserve.windowsClosed();
    const QDeadlineTimer deadline(5'000);
    while (FreedHeapPages::residentBytes() > before - pageBytes / 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const std::size_t givenBack = FreedHeapPages::residentBytes();
    ASSERT_LT(givenBack, before - pageBytes / 2);

    // What the daemon does in its own time, at once.
    adviseHeap(collapseAdvice);
    EXPECT_LT(FreedHeapPages::residentBytes(), givenBack + (2 << 20));
}

} // namespace
