#pragma once

#include "MAIN/model/ComparisonOperator.h"
#include "MAIN/model/KnownVersions.h"
#include "MAIN/model/Platform.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

namespace quillmark {

// Which topics carry a flag in the sidebar: per platform, an operator and a version that a
// topic's introduced version is compared with. Stored in the settings in its dictionary form.
struct FlagConfiguration {
    // The flag editor's choices: ignore, then the six comparisons. Raw value = position minus 1.
    static constexpr std::array<ComparisonOperator, 7> allOperators = {
        ComparisonOperator::ignore,  ComparisonOperator::less,      ComparisonOperator::less_or_equal,
        ComparisonOperator::equal,   ComparisonOperator::non_equal, ComparisonOperator::greater_or_equal,
        ComparisonOperator::greater,
    };
    // One of allOperators, ignore included.
    static std::optional<ComparisonOperator> operatorFromRawValue(int rawValue);

    bool show = false;
    ComparisonOperator op_macOS = ComparisonOperator::ignore;
    ComparisonOperator op_iOS = ComparisonOperator::ignore;
    ComparisonOperator op_watchOS = ComparisonOperator::ignore;
    ComparisonOperator op_tvOS = ComparisonOperator::ignore;
    QString version_macOS;
    QString version_iOS;
    QString version_watchOS;
    QString version_tvOS;

    bool operator==(const FlagConfiguration &) const = default;

    ComparisonOperator operatorFor(Platform platform) const;
    QString versionFor(Platform platform) const;

    // Read key by key; a missing or mistyped entry reads as off, ignore or the empty text,
    // never as a failure.
    static FlagConfiguration fromDictionary(const QVariantMap &dictionary);
    // All nine keys, operators as raw values.
    QVariantMap dictionaryRepresentation() const;

    // Flags off, greater_or_equal everywhere, and the highest known version of each platform.
    static FlagConfiguration defaultConfiguration(const KnownVersions &known);
};

} // namespace quillmark
