#pragma once

#include "MAIN/diagnostics/ScanContext.h"

#include <QStringList>

#include <string_view>

namespace quillmark {

// Facts about the build and the live examples.
class ExampleInventory {
public:
    // The example identifiers the inventory walks, in three lists visited in order.
    static const QList<QStringList> &exampleInventoryLists();

    // The two conditions the program was built under.
    static void logToolchainConditions(const ScanContext &context);
    // For every identifier of the three lists, the example type a registry knows it by,
    // or "NOT FOUND". Returns whether an identifier was not found.
    static bool logAllExampleViewNames(const ScanContext &context);
    static bool logExampleViewNames(const QStringList &ids, const ScanContext &context);
};

} // namespace quillmark
