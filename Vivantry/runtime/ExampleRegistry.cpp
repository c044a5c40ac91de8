#include "Vivantry/runtime/ExampleRegistry.h"

#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleHost.h"

#include <QList>
#include <QStringList>

namespace vivantry {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Identifiers are ASCII, and equal names must be equal as Unicode strings, so a name
// spelled with a compatibility character that decomposes to a letter still matches.
QString comparable(QStringView name)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return name.toString().normalized(QString::NormalizationForm_C);
    return name.toString();
}

} // namespace

ExampleRegistry::ExampleRegistry(QString name, ExampleTableId table, std::optional<OperatingSystemVersion> minimumSystem)
    : m_name(std::move(name)), m_entries(exampleTable(table)), m_minimumSystem(minimumSystem)
{
}

bool ExampleRegistry::isAskedOn(const OperatingSystemVersion &system) const { return !m_minimumSystem || system >= *m_minimumSystem; }

const ExampleEntry *ExampleRegistry::listedEntry(QStringView identifier) const
{
    std::call_once(m_indexed, [this] {
        m_index.reserve(qsizetype(m_entries.size()));
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_index.insert(fromView(m_entries[i].identifier), qsizetype(i));
    });
    const qsizetype index = m_index.value(comparable(identifier), -1);
    return index < 0 ? nullptr : &m_entries[std::size_t(index)];
}

bool ExampleRegistry::isKnown(QStringView identifier) const
{
    const ExampleEntry *entry = listedEntry(identifier);
    return entry && ExampleCatalog::contains(entry->typeName);
}

std::optional<AnyViewWithModel> ExampleRegistry::build(QStringView identifier, ExampleHost &host) const
{
    const ExampleEntry *entry = listedEntry(identifier);
    if (!entry)
        return std::nullopt;
    const ExampleCatalog::Builder builder = ExampleCatalog::builder(entry->typeName);
    if (!builder)
        return std::nullopt;
    return builder(*entry, host);
}

namespace {

// In the order of the chain.
const std::array<ExampleRegistry, 7> &registries()
{
    static const std::array<ExampleRegistry, 7> all{
        ExampleRegistry(QStringLiteral("baseExampleRegistry"), ExampleTableId::base),
        ExampleRegistry(QStringLiteral("exampleRegistryEV10_15"), ExampleTableId::ev10_15),
        ExampleRegistry(QStringLiteral("exampleRegistryMac11"), ExampleTableId::mac11, OperatingSystemVersion{11, 0, 0}),
        ExampleRegistry(QStringLiteral("exampleRegistryEV11_0"), ExampleTableId::ev11_0, OperatingSystemVersion{11, 0, 0}),
        ExampleRegistry(QStringLiteral("exampleRegistryEV11_3"), ExampleTableId::ev11_3, OperatingSystemVersion{11, 3, 0}),
        ExampleRegistry(QStringLiteral("exampleRegistryEV12_0"), ExampleTableId::ev12_0, OperatingSystemVersion{12, 0, 0}),
        ExampleRegistry(QStringLiteral("exampleRegistryEV13_0"), ExampleTableId::ev13_0, OperatingSystemVersion{13, 0, 0}),
    };
    return all;
}

} // namespace

const ExampleRegistry &baseExampleRegistry() { return registries()[0]; }
const ExampleRegistry &exampleRegistryEV10_15() { return registries()[1]; }
const ExampleRegistry &exampleRegistryMac11() { return registries()[2]; }
const ExampleRegistry &exampleRegistryEV11_0() { return registries()[3]; }
const ExampleRegistry &exampleRegistryEV11_3() { return registries()[4]; }
const ExampleRegistry &exampleRegistryEV12_0() { return registries()[5]; }
const ExampleRegistry &exampleRegistryEV13_0() { return registries()[6]; }

const std::array<const ExampleRegistry *, 7> &exampleRegistryChain()
{
    static const std::array<const ExampleRegistry *, 7> chain = [] {
        std::array<const ExampleRegistry *, 7> pointers{};
        for (std::size_t i = 0; i < pointers.size(); ++i)
            pointers[i] = &registries()[i];
        return pointers;
    }();
    return chain;
}

const ExampleRegistry *registryKnowing(QStringView name, const OperatingSystemVersion &system)
{
    for (const ExampleRegistry *registry : exampleRegistryChain())
        if (registry->isAskedOn(system) && registry->isKnown(name))
            return registry;
    return nullptr;
}

std::optional<AnyViewWithModel> findExample(QStringView name, ExampleHost &host)
{
    const OperatingSystemVersion system = host.emulatedSystemVersion();
    for (const ExampleRegistry *registry : exampleRegistryChain()) {
        if (!registry->isAskedOn(system))
            continue;
        if (std::optional<AnyViewWithModel> example = registry->build(name, host))
            return example;
    }
    return std::nullopt;
}

QList<const ExampleEntry *> unbuiltExamples()
{
    QList<const ExampleEntry *> unbuilt;
    for (const ExampleRegistry *registry : exampleRegistryChain())
        for (const ExampleEntry &entry : registry->entries())
            if (!ExampleCatalog::contains(entry.typeName))
                unbuilt.append(&entry);
    return unbuilt;
}

QStringList unbuiltExamplesReport()
{
    const QList<const ExampleEntry *> unbuilt = unbuiltExamples();
    if (unbuilt.isEmpty())
        return {QStringLiteral("Every example identifier is built.")};
    const std::span<const ExampleGroup> groups = exampleGroups();
    QList<QList<const ExampleEntry *>> byGroup(qsizetype(groups.size()));
    for (const ExampleEntry *entry : unbuilt)
        byGroup[entry->group].append(entry);

    QStringList lines;
    lines << QStringLiteral("%1 of %2 example identifiers are not built yet:").arg(unbuilt.size()).arg([] {
        qsizetype total = 0;
        for (const ExampleRegistry *registry : exampleRegistryChain())
            total += qsizetype(registry->entries().size());
        return total;
    }());
    for (qsizetype group = 0; group < byGroup.size(); ++group) {
        if (byGroup.at(group).isEmpty())
            continue;
        const ExampleGroup &heading = groups[std::size_t(group)];
        lines << QString()
              << QStringLiteral("%1: %2 (%3)").arg(fromView(heading.area), fromView(heading.title)).arg(byGroup.at(group).size());
        for (const ExampleEntry *entry : byGroup.at(group)) {
            const QString identifier = fromView(entry->identifier);
            const QString type = fromView(entry->typeName);
            lines << (identifier == type ? QStringLiteral("  %1").arg(identifier) : QStringLiteral("  %1 (%2)").arg(identifier, type));
        }
    }
    return lines;
}

} // namespace vivantry
