#include "Vivantry/runtime/ExampleCatalog.h"

#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/runtime/ExampleContext.h"
#include "Vivantry/runtime/ExampleFactory.h"
#include "Vivantry/runtime/ExampleTable.h"
#include "Vivantry/runtime/SnippetTextView.h"

#include "Sui/environment/Environment.h"
#include "Sui/state/EvaluationContext.h"

#include <QDebug>

#include <map>
#include <string>

namespace vivantry {

// The linker's bounds of the records that the example files linked into this program laid down;
// weak, so a program without examples links with both null.
extern "C" {
[[gnu::weak]] extern const ExampleFactory __start_vivantry_examples[];
[[gnu::weak]] extern const ExampleFactory __stop_vivantry_examples[];
}

namespace {

using BuilderTable = std::map<std::string, ExampleCatalog::Builder, std::less<>>;

std::string_view unqualified(std::string_view typeName)
{
    const std::size_t colon = typeName.rfind(':');
    return colon == std::string_view::npos ? typeName : typeName.substr(colon + 1);
}

// The hosting every example type shares; only the view maker is the type's own.
AnyViewWithModel buildExample(const ExampleEntry &entry, ExampleHost &host, bool withSnippet, ExampleViewMaker make)
{
    // The example's members are made under its host's environment, as its body runs: a sprite scene or a date
    // it starts from reads the host's services.
    const sui::EnvironmentValues environment = exampleEnvironment(host);
    const sui::EvaluationScope scope(&sui::EvaluationContext::environment, &environment);
    if (withSnippet) {
        auto *textView = new SnippetTextView;
        textView->setExampleHost(&host);
        auto *hosting = new ClickableHostingController(make(entry.argument, {host, textView}), environment, host);
        // The hosting view owns the snippet view even before the example's body puts it on screen.
        if (!textView->parent())
            textView->setParent(hosting);
        return AnyViewWithModel(hosting, textView);
    }
    return hostedView(make(entry.argument, {host}), environment, host);
}

void insertBuilder(BuilderTable &table, std::string_view typeName, ExampleCatalog::Builder builder)
{
    const std::string_view name = unqualified(typeName);
    if (!builder || name.empty())
        return;
    const auto [place, added] = table.emplace(std::string(name), std::move(builder));
    if (!added)
        qWarning().noquote() << "Example type registered twice:" << QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Made on first use from the records of the linked example files, so the start of the program
// runs no code and allocates nothing for the examples.
BuilderTable &builders()
{
    static BuilderTable table = [] {
        BuilderTable linked;
        for (const ExampleFactory *factory = __start_vivantry_examples; factory != __stop_vivantry_examples; ++factory) {
            const ExampleFactory record = *factory;
            if (record.make)
                insertBuilder(linked, record.typeName, [record](const ExampleEntry &entry, ExampleHost &host) {
                    return buildExample(entry, host, record.withSnippet, record.make);
                });
        }
        return linked;
    }();
    return table;
}

} // namespace

bool ExampleCatalog::add(std::string_view typeName, Builder builder)
{
    insertBuilder(builders(), typeName, std::move(builder));
    return true;
}

void ExampleCatalog::remove(std::string_view typeName)
{
    const auto place = builders().find(unqualified(typeName));
    if (place != builders().end())
        builders().erase(place);
}

ExampleCatalog::Builder ExampleCatalog::builder(std::string_view typeName)
{
    const auto place = builders().find(typeName);
    return place == builders().end() ? Builder() : place->second;
}

bool ExampleCatalog::isPlayground(std::string_view typeName)
{
    for (const ExampleFactory *factory = __start_vivantry_examples; factory != __stop_vivantry_examples; ++factory)
        if (factory->make && unqualified(factory->typeName) == typeName)
            return factory->withSnippet;
    return false;
}

std::vector<std::string> ExampleCatalog::typeNames()
{
    std::vector<std::string> names;
    names.reserve(builders().size());
    for (const auto &[name, builder] : builders())
        names.push_back(name);
    return names;
}

} // namespace vivantry
