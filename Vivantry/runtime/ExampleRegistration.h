#pragma once

// What an example file includes to join the registries: one line after its definition,
//
//     VIVANTRY_EXAMPLE(SV_Capsule);
//
// makes every identifier whose entry names SV_Capsule build it. The identifiers and their
// order live in the registries' tables; an example only brings its type.
//
// An example file compiles against the precompiled Sui headers and little else: the line
// defines one plain function that makes the example's view, and the catalogue hosts it (see
// ExampleFactory), so no widget header and no hosting code is compiled per example.

#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleContext.h"
#include "Vivantry/runtime/ExampleFactory.h"

#include "Sui/views/View.h"

#include <QString>

#include <concepts>
#include <string_view>

namespace vivantry {

// An example with editable code made from its context: a Playground.
template <typename T>
concept PlaygroundExample = requires(const ExampleContext &context)
{
    T{context};
};

// An example built with no arguments, in the state its own initialisers give it.
template <typename T>
concept StaticExampleView = std::default_initializable<T>;

// The view of a new instance of T: made from the example's context for a playground, from the entry's
// argument (a project name) when T takes one, else with no arguments.
template <typename T>
sui::View exampleView(std::string_view argument, const ExampleContext &context)
{
    if constexpr (PlaygroundExample<T>) {
        return sui::View(T{context});
    } else if constexpr (std::constructible_from<T, QString>) {
        if (!argument.empty())
            return sui::View(T(QString::fromUtf8(argument.data(), qsizetype(argument.size()))));
        if constexpr (StaticExampleView<T>)
            return sui::View(T{});
        else
            return sui::View(T(QString()));
    } else {
        static_assert(StaticExampleView<T>, "an example is built with no arguments, from a project name or from its context");
        return sui::View(T{});
    }
}

#define VIVANTRY_EXAMPLE_CONCAT_(a, b) a##b
#define VIVANTRY_EXAMPLE_CONCAT(a, b) VIVANTRY_EXAMPLE_CONCAT_(a, b)
#define VIVANTRY_EXAMPLE_WITH_ID(Type, id)                                                                                                 \
    static ::sui::View VIVANTRY_EXAMPLE_CONCAT(vivantryExampleView_, id)(std::string_view argument,                                        \
                                                                         const ::vivantry::ExampleContext &context)                        \
    {                                                                                                                                      \
        return ::vivantry::exampleView<Type>(argument, context);                                                                           \
    }                                                                                                                                      \
    [[gnu::used, gnu::section(VIVANTRY_EXAMPLE_SECTION)]] alignas(::vivantry::ExampleFactory) static constexpr ::vivantry::ExampleFactory  \
    VIVANTRY_EXAMPLE_CONCAT(vivantryExampleFactory_, id)                                                                                   \
    {                                                                                                                                      \
#Type, &VIVANTRY_EXAMPLE_CONCAT(vivantryExampleView_, id), ::vivantry::PlaygroundExample < Type>                                   \
    }

} // namespace vivantry

// Registers Type (qualified names allowed; the catalogue keeps the last part). The program runs no
// code for it at start-up: the line lays down a constant record that the catalogue reads on first use.
#define VIVANTRY_EXAMPLE(Type) VIVANTRY_EXAMPLE_WITH_ID(Type, __COUNTER__)
