#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace quillmark {

class Settings;

// How the diagnostics ask the live example registries about an example identifier: the
// name of the example type a registry would build for it, or nothing when no registry
// knows it. Asking never builds an example, so no video, scene or sprite starts.
class ExampleLookup {
public:
    using Query = std::function<std::optional<QString>(const QString &identifier)>;

    explicit ExampleLookup(Query query);

    // The program's answer: the registries that the emulated system of settings asks, and
    // only examples built into the program. Reads the settings, so GUI thread only; settings
    // outlive the lookup.
    static ExampleLookup registries(const Settings &settings);
    // The documentation's answer: any registry's identifier table, whatever the system
    // and whether or not the example is built yet. Any thread.
    static ExampleLookup registryTables();

    std::optional<QString> exampleTypeName(const QString &identifier) const;
    bool knows(const QString &identifier) const { return exampleTypeName(identifier).has_value(); }

private:
    Query m_query;
};

} // namespace quillmark
