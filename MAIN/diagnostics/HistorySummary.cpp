#include "MAIN/diagnostics/HistorySummary.h"

#include "MAIN/model/VersionComponents.h"

#include <QMap>
#include <QSet>

namespace quillmark {

namespace {

// Version-text prefixes of each year, per platform in platform order.
constexpr std::array<std::array<const char *, 4>, 4> yearPrefixes = {{
    {"10.", "13.", "13.", "6."},
    {"11.", "14.", "14.", "7."},
    {"12.", "15.", "15.", "8."},
    {"13.", "16.", "16.", "9."},
}};

struct Row {
    const char *label;
    const char *key;
    const char *dataType;
};

constexpr Row rows[] = {
    {"Views: ", "Views-V", ".view"},
    {"Protocols: ", "Protocols-Pr", ".protocol"},
    {"Scenes: ", "Scenes-Sc", ".scene"},
    {"Shapes: ", "Shapes-S", ".shape"},
    {"Environment Values: ", "Environment Values-p", ".env"},
    {"Property Wrappers: ", "Property Wrappers-W", ".wrapper"},
    {"Style Protocols: ", "Styles-Pr", ".style_protocol"},
    {"Styles: ", "Styles-St", ".style"},
    {"Static Methods: ", "M", ".static_method"},
    {"Methods: ", "m", ".method"},
    {"Static Properties: ", "P", ".static_property"},
    {"Properties: ", "p", ".property"},
    {"Initializers: ", "I", ".initializer"},
};
// The report leaves an empty line before this row.
constexpr int firstMemberRow = 8;

using Counter = QMap<QString, int>;

struct Counts {
    std::array<Counter, 5> introduced; // the four years, then every other
    std::array<Counter, 4> deprecated;
    std::array<Counter, 4> extended;
    QSet<QString> letters;
};

int yearIndex(int year) { return year - HistorySummary::years.front(); }

void addOne(Counter &counter, const QString &key) { ++counter[key]; }

QString mapText(const Counter &counter)
{
    if (counter.isEmpty())
        return QStringLiteral("[:]");
    QStringList entries;
    for (auto it = counter.cbegin(); it != counter.cend(); ++it)
        entries.append(u'"' + it.key() + QStringLiteral("\": ") + QString::number(it.value()));
    return u'[' + entries.join(QStringLiteral(", ")) + u']';
}

QString setText(const QSet<QString> &letters)
{
    QStringList sorted(letters.cbegin(), letters.cend());
    sorted.sort();
    for (QString &letter : sorted)
        letter = u'"' + letter + u'"';
    return u'[' + sorted.join(QStringLiteral(", ")) + u']';
}

void appendSubtree(const Topic &topic, QList<PlatformVersions> &out)
{
    out.append(topic.versions());
    for (const TopicPtr &subtopic : topic.subtopics())
        appendSubtree(*subtopic, out);
}

void count(const Topic &topic, Counts &counts)
{
    const QString letter = topic.iconLetter();
    const QString category = HistorySummary::categoryName(topic) + u'-' + letter;

    const std::optional<int> introduced = HistorySummary::historyYear(topic, HistorySummary::Kind::introduced);
    Counter &added = counts.introduced[introduced ? yearIndex(*introduced) : 4];
    addOne(added, letter);
    addOne(added, category);

    if (const std::optional<int> deprecated = HistorySummary::historyYear(topic, HistorySummary::Kind::deprecated)) {
        addOne(counts.deprecated[yearIndex(*deprecated)], letter);
        addOne(counts.deprecated[yearIndex(*deprecated)], category);
    }

    const std::map<Platform, int> extensions = HistorySummary::extensionYears(topic);
    QSet<int> extensionYears;
    for (const auto &[platform, year] : extensions)
        extensionYears.insert(year);
    for (int year : extensionYears) {
        addOne(counts.extended[yearIndex(year)], letter);
        addOne(counts.extended[yearIndex(year)], category);
    }
    for (const auto &[platform, year] : extensions) {
        const QString prefix = platformName(platform) + u'-';
        addOne(counts.extended[yearIndex(year)], prefix + letter);
        addOne(counts.extended[yearIndex(year)], prefix + category);
    }
    counts.letters.insert(letter);
}

void printRows(const Counter &counter, const QString &keyPrefix, const ScanContext &context)
{
    for (int row = 0; row < int(std::size(rows)); ++row) {
        if (row == firstMemberRow)
            context.print(QString());
        context.print(QString::fromLatin1(rows[row].label) +
                      QString::number(counter.value(keyPrefix + QString::fromLatin1(rows[row].key))));
    }
}

} // namespace

QList<PlatformVersions> HistorySummary::subtreeVersions(const Topic &topic)
{
    QList<PlatformVersions> versions;
    appendSubtree(topic, versions);
    return versions;
}

std::optional<int> HistorySummary::historyYear(const Topic &topic, Kind kind)
{
    const QList<PlatformVersions> subtree = subtreeVersions(topic);
    const PlatformVersions earliest =
        kind == Kind::introduced ? PlatformVersion::earliestIntroduced(subtree) : PlatformVersion::earliestDeprecated(subtree);
    for (std::size_t year = 0; year < years.size(); ++year) {
        for (Platform platform : allPlatforms) {
            const PlatformVersion *version = earliest.find(platform);
            if (!version)
                continue;
            const std::optional<QString> &text = kind == Kind::introduced ? version->introduced : version->deprecated;
            if (text && text->startsWith(QLatin1String(yearPrefixes[year][std::size_t(platform)])))
                return years[year];
        }
    }
    return std::nullopt;
}

std::optional<int> HistorySummary::releaseYear(Platform platform, qint64 majorVersion)
{
    const qint64 first = platform == Platform::macOS ? 10 : platform == Platform::watchOS ? 6 : 13;
    if (majorVersion < first || majorVersion > first + 3)
        return std::nullopt;
    return years[std::size_t(majorVersion - first)];
}

std::map<Platform, int> HistorySummary::extensionYears(const Topic &topic)
{
    const PlatformVersions earliest = PlatformVersion::earliestIntroduced(subtreeVersions(topic));
    std::map<Platform, int> yearOf;
    for (Platform platform : allPlatforms) {
        const PlatformVersion *version = earliest.find(platform);
        if (!version || !version->introduced)
            continue;
        if (const std::optional<int> year = releaseYear(platform, versionComponents(*version->introduced).major))
            yearOf[platform] = *year;
    }
    std::map<Platform, int> extended;
    for (const auto &[platform, year] : yearOf) {
        // Copies: clang before 16 cannot capture structured bindings.
        const bool cameLater = std::any_of(yearOf.cbegin(), yearOf.cend(),
                                           [p = platform, y = year](const auto &other) { return other.first != p && other.second < y; });
        if (cameLater)
            extended[platform] = year;
    }
    return extended;
}

QString HistorySummary::categoryName(const Topic &topic)
{
    TopicPtr parent = topic.parent();
    if (!parent || !parent->parent())
        return topic.name();
    while (parent->parent() && parent->parent()->parent())
        parent = parent->parent();
    return parent->name();
}

void HistorySummary::printHistorySummary(const TopicList &topics, const ScanContext &context)
{
    Counts counts;
    for (const TopicPtr &topic : topics) {
        if (context.isCancelled())
            return;
        if (topic->type() != TopicType::folder)
            count(*topic, counts);
    }

    context.print(QString());
    context.print(QStringLiteral("SUMMARY ENDED! ") + setText(counts.letters));
    for (int year : years)
        context.print(QString::number(year) + QStringLiteral(" -> ") + mapText(counts.introduced[yearIndex(year)]));
    context.print(QStringLiteral("other -> ") + mapText(counts.introduced[4]));
    context.print(QStringLiteral("-=").repeated(42));

    for (int year : years) {
        const int index = yearIndex(year);
        context.print(QStringLiteral("YEAR ") + QString::number(year) + QStringLiteral(" -------------"));
        context.print(QStringLiteral("** ADDED"));
        printRows(counts.introduced[index], QString(), context);
        context.print(QString());
        context.print(QStringLiteral("** DEPRECATED"));
        printRows(counts.deprecated[index], QString(), context);
        for (Platform platform : allPlatforms) {
            context.print(QString());
            context.print(QStringLiteral("** EXTENDED to ") + platformName(platform));
            printRows(counts.extended[index], platformName(platform) + u'-', context);
        }
    }

    struct Operation {
        const char *text;
        const std::array<Counter, 4> *counters;
        QString keyPrefix;
    };
    const Operation operations[] = {
        {", operation: .introduced, count: ", nullptr, QString()},
        {", operation: .deprecated, count: ", &counts.deprecated, QString()},
        {", operation: .extended(.anyOS), count: ", &counts.extended, QString()},
        {", operation: .extended(.macOS), count: ", &counts.extended, QStringLiteral("macOS-")},
        {", operation: .extended(.iOS), count: ", &counts.extended, QStringLiteral("iOS-")},
        {", operation: .extended(.tvOS), count: ", &counts.extended, QStringLiteral("tvOS-")},
        {", operation: .extended(.watchOS), count: ", &counts.extended, QStringLiteral("watchOS-")},
    };
    context.print(QStringLiteral("let rawData: [HistoryDataPoint] = ["));
    for (int year : years) {
        const int index = yearIndex(year);
        for (const Operation &operation : operations) {
            const Counter &counter = operation.counters ? (*operation.counters)[index] : counts.introduced[index];
            for (const Row &row : rows) {
                const int value = counter.value(operation.keyPrefix + QString::fromLatin1(row.key));
                context.print(QStringLiteral("    HistoryDataPoint(year: ") + QString::number(year) + QStringLiteral(", dataType: ") +
                              QString::fromLatin1(row.dataType) + QString::fromLatin1(operation.text) + QString::number(value) +
                              QStringLiteral("), "));
            }
        }
    }
    context.print(QStringLiteral("]"));
}

} // namespace quillmark
