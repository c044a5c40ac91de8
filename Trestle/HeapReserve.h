#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <vector>

namespace trestle {

// Maps a reserve of the GUI thread's heap while the program is idle after its start. A page of examples
// makes thousands of small objects at once, and every page of memory the heap grows into is a page fault
// when first written: the first page of many views grew the heap by about ten megabytes, some 2,400 faults,
// which on a virtual machine (about 10 µs a fault) was half of the time its first frame took. The reserve
// is written a slice at a time between events, then given back to the heap, which keeps it for the pages.
class HeapReserve : public QObject {
public:
    static constexpr std::size_t reserveBytes = std::size_t(16) << 20;

    // Called first thing in main(), before the heap is much used: the heap grows at once by a first
    // stretch, which the system is asked to back with huge pages where it can. Then the start and the first
    // pages fault once for each 2 MB they write, where they faulted for each 4 KB, some 3,000 times.
    static void prepareHeap();

    explicit HeapReserve(QObject *parent = nullptr);
    ~HeapReserve() override;

    // Has the heap keep what is freed at its top instead of giving it back, then writes the reserve
    // slice by slice, one slice each time the event loop comes round.
    void fill();
    bool isFilled() const { return m_filled; }

    // Told each time windows close. A moment after the last of them, when the heap holds more free memory
    // than the trim threshold, it gives the system back all of it but the reserve: the heap gives back only
    // what is free at its top, and what a closed window leaves free lies mostly below memory still in use.
    // From then on the process gets no huge pages, which the system would fill in again.
    void windowsClosed();
    // The free memory the heap holds beyond which it gives back.
    static std::size_t giveBackThreshold();

private:
    void fillSlice();
    void release();
    void giveBackFreedMemory();

    std::vector<void *> m_blocks;
    QTimer m_slices;
    QTimer m_giveBack;
    bool m_filled = false;
};

} // namespace trestle
