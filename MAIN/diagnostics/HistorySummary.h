#pragma once

#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Platform.h"
#include "MAIN/model/PlatformVersions.h"
#include "MAIN/model/Topic.h"

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <optional>

namespace quillmark {

// The yearly history of the documented interface, 2019 to 2022: how many topics were
// introduced, deprecated, or brought to a further platform each year, by category and by
// kind of member. Counts only the platform versions of each topic and its descendants.
class HistorySummary {
public:
    enum class Kind { introduced, deprecated };

    static constexpr std::array<int, 4> years = {2019, 2020, 2021, 2022};

    // Prints the yearly report and then the same numbers as data-point source text.
    static void printHistorySummary(const TopicList &topics, const ScanContext &context);

    // The topic's versions followed by those of all its descendants, in pre-order.
    static QList<PlatformVersions> subtreeVersions(const Topic &topic);
    // The earliest year in which the topic or a descendant was introduced (or deprecated)
    // on some platform; nothing outside 2019 to 2022.
    static std::optional<int> historyYear(const Topic &topic, Kind kind);
    // The platforms the topic reached in a later year than another platform, with that year.
    static std::map<Platform, int> extensionYears(const Topic &topic);
    // The year of a platform's major release; nothing for others.
    static std::optional<int> releaseYear(Platform platform, qint64 majorVersion);
    // The name of the ancestor on the second level of the tree (a child of a top-level
    // topic), or of the topic itself when it stands that high.
    static QString categoryName(const Topic &topic);
};

} // namespace quillmark
