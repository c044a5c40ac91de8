#include "MAIN/stores/state/TabOwner.h"

namespace quillmark {

namespace {

QList<TabOwner *> &owners()
{
    static QList<TabOwner *> list;
    return list;
}

} // namespace

TabOwner::TabOwner() { owners().append(this); }

TabOwner::~TabOwner() { owners().removeAll(this); }

QList<TabOwner *> TabOwner::liveOwners() { return owners(); }

} // namespace quillmark
