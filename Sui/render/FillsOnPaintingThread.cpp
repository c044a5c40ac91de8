#include "Sui/render/FillsOnPaintingThread.h"

#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

namespace {

thread_local int openFillScopes = 0;

} // namespace

namespace sui {

FillsOnPaintingThread::FillsOnPaintingThread() { ++openFillScopes; }

FillsOnPaintingThread::~FillsOnPaintingThread() { --openFillScopes; }

} // namespace sui

// The program's definition takes the place of Qt Core's for every library that asks, Qt's raster engine
// among them; outside a scope, and for other pools and threads, Qt Core's answers.
bool QThreadPool::contains(const QThread *thread) const
{
    if (openFillScopes > 0 && thread == QThread::currentThread() && this == QThreadPool::globalInstance())
        return true;
    using Contains = bool (*)(const QThreadPool *, const QThread *);
    static const auto qtContains =
        reinterpret_cast<Contains>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtContains && qtContains(this, thread);
}
