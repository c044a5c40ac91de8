#pragma once

#include "MAIN/stores/state/TabContents.h"

#include <QList>
#include <QString>

namespace quillmark {

// A tab's history: the states it has shown, oldest first, and a pointer to the current
// one. The back and forward commands move the pointer; a recorded page load pushes.
class History {
public:
    QList<TabContentsPtr> queue;
    int pointer = -1;

    // The entry at the pointer. An out-of-range pointer (a new history included) is
    // repaired: the queue becomes one fresh entry with a new tab file name.
    TabContentsPtr current();
    // Replaces the entry at the pointer, or makes the entry the only one.
    void setCurrent(const TabContentsPtr &entry);
    // The entry at the pointer, without repairing anything; none when out of range.
    TabContentsPtr currentIfAny() const;

    TabContentsPtr next() const;
    TabContentsPtr previous() const;

    // Drops the forward entries and appends a copy of the current entry, which becomes
    // current. The copy keeps the tab's file name.
    void push();

    QString description() const;

    static QString newTabFilename();
};

} // namespace quillmark
