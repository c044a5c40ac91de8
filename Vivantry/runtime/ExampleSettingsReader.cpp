#include "Vivantry/runtime/ExampleSettingsReader.h"

#include "Vivantry/runtime/FixedExampleSettings.h"

namespace {

const ExampleSettingsReader *installedReader = nullptr;

} // namespace

ExampleSettingsReader::~ExampleSettingsReader() = default;

const ExampleSettingsReader &ExampleSettingsReader::current()
{
    static const FixedExampleSettings defaults;
    return installedReader ? *installedReader : defaults;
}

void ExampleSettingsReader::setCurrent(const ExampleSettingsReader *reader)
{
    installedReader = reader;
}
