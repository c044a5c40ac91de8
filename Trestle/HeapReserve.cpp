#include "Trestle/HeapReserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace trestle {

namespace {

constexpr int thresholdBytes = 32 << 20;
// Long enough for the windows closed together to have gone, and for the next of a row of closes to come.
constexpr int giveBackDelayMs = 1000;

// Small enough to come from the heap, not from a mapping of its own.
constexpr std::size_t blockBytes = std::size_t(64) << 10;
// About 2.5 ms of faults on a virtual machine, much less elsewhere.
constexpr std::size_t blocksPerSlice = (std::size_t(1) << 20) / blockBytes;
constexpr std::size_t blockCount = HeapReserve::reserveBytes / blockBytes;

// The C library gives the free memory at the top of the heap back to the system once it passes a
// threshold, all of it but a pad. The pad is made the reserve; the threshold is fixed at 32 MB, where the
// library's own adjustment of it stops, and so is the size from which a block gets a mapping of its own,
// whose adjustment stops with it.
void keepFreedMemory()
{
    mallopt(M_TOP_PAD, int(HeapReserve::reserveBytes));
    mallopt(M_TRIM_THRESHOLD, thresholdBytes);
    mallopt(M_MMAP_THRESHOLD, thresholdBytes);
}

} // namespace

void HeapReserve::prepareHeap()
{
    constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;
    constexpr int firstStretch = 32 << 20;
    mallopt(M_TOP_PAD, firstStretch);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // More than the free space at the heap's top and less than the size given a mapping of its own: the
    // heap grows, by the block and the pad.
    void *volatile block = std::malloc(120 << 10);
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = (before + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = after & ~(hugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    keepFreedMemory();
}

HeapReserve::HeapReserve(QObject *parent) : QObject(parent)
{
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &HeapReserve::fillSlice);
    m_giveBack.setSingleShot(true);
    m_giveBack.setInterval(giveBackDelayMs);
    connect(&m_giveBack, &QTimer::timeout, this, &HeapReserve::giveBackFreedMemory);
}

HeapReserve::~HeapReserve() { release(); }

void HeapReserve::fill()
{
    if (m_filled || m_slices.isActive())
        return;
    keepFreedMemory();
    m_blocks.reserve(blockCount);
    m_slices.start();
}

void HeapReserve::fillSlice()
{
    bool allocated = true;
    for (std::size_t i = 0; i < blocksPerSlice && m_blocks.size() < blockCount; ++i) {
        void *block = std::malloc(blockBytes);
        if (!block) {
            allocated = false;
            break;
        }
        std::memset(block, 0, blockBytes);
        m_blocks.push_back(block);
    }
    if (allocated && m_blocks.size() < blockCount)
        return;
    m_slices.stop();
    release();
    m_filled = true;
}

void HeapReserve::windowsClosed() { m_giveBack.start(); }

std::size_t HeapReserve::giveBackThreshold() { return thresholdBytes; }

void HeapReserve::giveBackFreedMemory()
{
    if (mallinfo2().fordblks <= std::size_t(thresholdBytes))
        return;
    // The kernel keeps huge pages whole: in its own time it writes in again the small pages missing from a
    // 2 MB stretch that still holds a few in use, where the heap's first stretch is advised for them (and
    // everywhere on systems that make them always). What is given back would come back within a minute
    // while the program sits idle. The pages that follow are made small.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    malloc_trim(reserveBytes);
}

void HeapReserve::release()
{
    for (void *block : m_blocks)
        std::free(block);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
}

} // namespace trestle
