#pragma once

#include "Vivantry/runtime/ExampleTable.h"
#include "Vivantry/runtime/OperatingSystemVersion.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <mutex>
#include <optional>

namespace vivantry {

class AnyViewWithModel;
class ExampleHost;

// One example registry: a fixed, ordered list of identifiers, each naming the example
// type it builds. A name selects the entry whose identifier equals it exactly (letter
// case counts, nothing is trimmed). Every lookup builds a new example; nothing is cached.
class ExampleRegistry {
public:
    ExampleRegistry(QString name, ExampleTableId table, std::optional<OperatingSystemVersion> minimumSystem = std::nullopt);
    ExampleRegistry(const ExampleRegistry &) = delete;
    ExampleRegistry &operator=(const ExampleRegistry &) = delete;

    const QString &name() const { return m_name; }
    // The system version from which the lookup asks this registry; nothing: always.
    const std::optional<OperatingSystemVersion> &minimumSystem() const { return m_minimumSystem; }
    bool isAskedOn(const OperatingSystemVersion &system) const;
    std::span<const ExampleEntry> entries() const { return m_entries; }

    // The entry listed under identifier, whether or not its type is built into the program.
    const ExampleEntry *listedEntry(QStringView identifier) const;
    // Listed, and its example type is built into the program. Builds nothing.
    bool isKnown(QStringView identifier) const;

    std::optional<AnyViewWithModel> build(QStringView identifier, ExampleHost &host) const;

private:
    QString m_name;
    std::span<const ExampleEntry> m_entries;
    std::optional<OperatingSystemVersion> m_minimumSystem;
    mutable std::once_flag m_indexed;
    mutable QHash<QString, qsizetype> m_index;
};

// The seven registries.
const ExampleRegistry &baseExampleRegistry();
const ExampleRegistry &exampleRegistryEV10_15();
const ExampleRegistry &exampleRegistryMac11();
const ExampleRegistry &exampleRegistryEV11_0();
const ExampleRegistry &exampleRegistryEV11_3();
const ExampleRegistry &exampleRegistryEV12_0();
const ExampleRegistry &exampleRegistryEV13_0();

// The registries in the order in which the lookup asks them.
const std::array<const ExampleRegistry *, 7> &exampleRegistryChain();

// The first registry of the chain that system asks and that knows name; nullptr when none
// does. Builds nothing.
const ExampleRegistry *registryKnowing(QStringView name, const OperatingSystemVersion &system);
// The chain's answer on the system host emulates: the first registry asked that knows name builds
// the example, on host.
std::optional<AnyViewWithModel> findExample(QStringView name, ExampleHost &host);

// Entries whose example type is not built into the program yet, in chain order.
QList<const ExampleEntry *> unbuiltExamples();
// Those entries as text lines grouped by the group of examples that builds them, each group
// headed by its area and title; one line saying so when every example is built.
QStringList unbuiltExamplesReport();

} // namespace vivantry
