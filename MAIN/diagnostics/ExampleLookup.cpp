#include "MAIN/diagnostics/ExampleLookup.h"

#include "MAIN/settings/Settings.h"
#include "Vivantry/runtime/ExampleRegistry.h"

using namespace vivantry;

namespace quillmark {

namespace {

QString typeNameOf(const ExampleEntry &entry) { return QString::fromUtf8(entry.typeName.data(), qsizetype(entry.typeName.size())); }

} // namespace

ExampleLookup::ExampleLookup(Query query) : m_query(std::move(query)) {}

ExampleLookup ExampleLookup::registries(const Settings &settings)
{
    return ExampleLookup([&settings](const QString &identifier) -> std::optional<QString> {
        const ExampleRegistry *registry = registryKnowing(identifier, emulatedSystemVersionFrom(settings.emulatedMacOSVersion()));
        if (!registry)
            return std::nullopt;
        return typeNameOf(*registry->listedEntry(identifier));
    });
}

ExampleLookup ExampleLookup::registryTables()
{
    return ExampleLookup([](const QString &identifier) -> std::optional<QString> {
        for (const ExampleRegistry *registry : exampleRegistryChain())
            if (const ExampleEntry *entry = registry->listedEntry(identifier))
                return typeNameOf(*entry);
        return std::nullopt;
    });
}

std::optional<QString> ExampleLookup::exampleTypeName(const QString &identifier) const
{
    return m_query ? m_query(identifier) : std::nullopt;
}

} // namespace quillmark
