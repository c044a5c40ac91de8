#pragma once

class QWidget;

namespace trestle {

// Makes the backing store of a top-level window that has just been shown, at the window's size, and has the
// system back all its pages at once. Qt makes it when the first expose arrives and its first paint then writes
// every page of it for the first time: a page fault each, some 800 for a 1100 × 760 window, which took 8 to
// 12 ms on a virtual machine. Asked for in one call the same pages take a fraction of that, and they are
// made while the server maps the window. Does nothing for a backing store that is not an image in memory.
void prefaultBackingStore(QWidget *window);

} // namespace trestle
