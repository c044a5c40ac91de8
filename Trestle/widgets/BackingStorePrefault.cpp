#include "Trestle/widgets/BackingStorePrefault.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace trestle {

namespace {

// Page tables filled as for a write, without writing (Linux 5.14); older kernels refuse it and the
// pages fault in as before.
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

void populateForWriting(const uchar *begin, qsizetype length)
{
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(begin) + std::uintptr_t(length);
    madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
}

} // namespace

void prefaultBackingStore(QWidget *window)
{
    QBackingStore *store = window && window->isWindow() ? window->backingStore() : nullptr;
    if (!store || window->size().isEmpty())
        return;
    if (store->size() != window->size())
        store->resize(window->size());
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto *image = static_cast<const QImage *>(device);
    populateForWriting(image->constBits(), image->sizeInBytes());
}

} // namespace trestle
