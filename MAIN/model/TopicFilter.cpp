#include "MAIN/model/TopicFilter.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace quillmark {

namespace {

std::optional<qint64> jsonInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    constexpr qint64 sentinel = std::numeric_limits<qint64>::min();
    const qint64 integer = value.toInteger(sentinel);
    if (integer == sentinel && value.toDouble() != double(sentinel))
        return std::nullopt;
    return integer;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Reads a required integer member.
bool readInteger(const QJsonObject &object, const char *member, qint64 &out, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(member));
    if (value.isUndefined())
        return fail(error, QStringLiteral("the member \"%1\" is missing").arg(QLatin1String(member)));
    const std::optional<qint64> integer = jsonInteger(value);
    if (!integer)
        return fail(error, QStringLiteral("the member \"%1\" is no integer").arg(QLatin1String(member)));
    out = *integer;
    return true;
}

bool readString(const QJsonObject &object, const char *member, QString &out, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(member));
    if (value.isUndefined())
        return fail(error, QStringLiteral("the member \"%1\" is missing").arg(QLatin1String(member)));
    if (!value.isString())
        return fail(error, QStringLiteral("the member \"%1\" is no text").arg(QLatin1String(member)));
    out = value.toString();
    return true;
}

} // namespace

bool TopicFilterCondition::matches(const QString &topicVersion) const { return versionRelationHolds(topicVersion, op, version); }

QJsonObject TopicFilterCondition::toJson() const
{
    return {
        {QStringLiteral("platform"), static_cast<int>(platform)},
        {QStringLiteral("version"), version},
        {QStringLiteral("operator"), static_cast<int>(op)},
    };
}

std::optional<TopicFilterCondition> TopicFilterCondition::fromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject()) {
        fail(error, QStringLiteral("a condition is no object"));
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    qint64 platform = 0;
    qint64 op = 0;
    TopicFilterCondition condition;
    if (!readInteger(object, "platform", platform, error) || !readString(object, "version", condition.version, error) ||
        !readInteger(object, "operator", op, error))
        return std::nullopt;
    const std::optional<Platform> knownPlatform = platformFromRawValue(int(std::clamp<qint64>(platform, -1, 4)));
    if (!knownPlatform) {
        fail(error, QStringLiteral("the platform %1 is unknown").arg(platform));
        return std::nullopt;
    }
    const std::optional<ComparisonOperator> knownOperator = comparisonFromRawValue(op);
    if (!knownOperator) {
        fail(error, QStringLiteral("the operator %1 is unknown").arg(op));
        return std::nullopt;
    }
    condition.platform = *knownPlatform;
    condition.op = *knownOperator;
    return condition;
}

TopicFilter::TopicFilter(qint64 id, const QString &name, TopicFilterBehavior behavior, const QList<TopicFilterCondition> &conditions)
    : m_id(id), m_name(name), m_behavior(behavior), m_conditions(conditions)
{
}

TopicFilterPtr TopicFilter::copy() const { return std::make_shared<TopicFilter>(m_id, m_name, m_behavior, m_conditions); }

QJsonObject TopicFilter::toJson() const
{
    QJsonArray conditions;
    for (const TopicFilterCondition &condition : m_conditions)
        conditions.append(condition.toJson());
    return {
        {QStringLiteral("id"), m_id},
        {QStringLiteral("name"), m_name},
        {QStringLiteral("behavior"), static_cast<int>(m_behavior)},
        {QStringLiteral("conditions"), conditions},
    };
}

TopicFilterPtr TopicFilter::fromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject()) {
        fail(error, QStringLiteral("a filter is no object"));
        return nullptr;
    }
    const QJsonObject object = value.toObject();
    qint64 id = 0;
    qint64 behavior = 0;
    QString name;
    if (!readInteger(object, "id", id, error) || !readString(object, "name", name, error) ||
        !readInteger(object, "behavior", behavior, error))
        return nullptr;
    if (behavior != 1 && behavior != 2) {
        fail(error, QStringLiteral("the behavior %1 is unknown").arg(behavior));
        return nullptr;
    }
    const QJsonValue conditionsValue = object.value(QLatin1String("conditions"));
    if (!conditionsValue.isArray()) {
        fail(error, conditionsValue.isUndefined() ? QStringLiteral("the member \"conditions\" is missing")
                                                  : QStringLiteral("the member \"conditions\" is no list"));
        return nullptr;
    }
    QList<TopicFilterCondition> conditions;
    for (const QJsonValue &entry : conditionsValue.toArray()) {
        std::optional<TopicFilterCondition> condition = TopicFilterCondition::fromJson(entry, error);
        if (!condition)
            return nullptr;
        conditions.append(*condition);
    }
    return std::make_shared<TopicFilter>(id, name, static_cast<TopicFilterBehavior>(behavior), conditions);
}

TopicFilterPtr TopicFilter::builtIn2019()
{
    return std::make_shared<TopicFilter>(1, QStringLiteral("WWDC '19"), TopicFilterBehavior::include,
                                         QList<TopicFilterCondition>{
                                             {Platform::macOS, QStringLiteral("10.15"), ComparisonOperator::equal},
                                             {Platform::iOS, QStringLiteral("13.0"), ComparisonOperator::equal},
                                             {Platform::tvOS, QStringLiteral("13.0"), ComparisonOperator::equal},
                                             {Platform::watchOS, QStringLiteral("6.0"), ComparisonOperator::equal},
                                         });
}

TopicFilterPtr TopicFilter::builtIn2020()
{
    return makeBuiltIn(2, QStringLiteral("WWDC '20"), QStringLiteral("11.0"), QStringLiteral("14.0"), QStringLiteral("7.0"));
}

TopicFilterPtr TopicFilter::builtIn2021()
{
    return makeBuiltIn(3, QStringLiteral("WWDC '21"), QStringLiteral("12.0"), QStringLiteral("15.0"), QStringLiteral("8.0"));
}

TopicFilterPtr TopicFilter::builtIn2022()
{
    return std::make_shared<TopicFilter>(4, QStringLiteral("WWDC '22"), TopicFilterBehavior::include,
                                         QList<TopicFilterCondition>{
                                             {Platform::macOS, QStringLiteral("13.0"), ComparisonOperator::equal},
                                             {Platform::iOS, QStringLiteral("16.0"), ComparisonOperator::equal},
                                             {Platform::iOS, QStringLiteral("16.1"), ComparisonOperator::equal},
                                             {Platform::tvOS, QStringLiteral("16.0"), ComparisonOperator::equal},
                                             {Platform::watchOS, QStringLiteral("9.0"), ComparisonOperator::equal},
                                         });
}

TopicFilterPtr TopicFilter::makeBuiltIn(qint64 id, const QString &name, const QString &macOS, const QString &iOS, const QString &watchOS)
{
    return std::make_shared<TopicFilter>(id, name, TopicFilterBehavior::include,
                                         QList<TopicFilterCondition>{
                                             {Platform::macOS, macOS, ComparisonOperator::equal},
                                             {Platform::iOS, iOS, ComparisonOperator::equal},
                                             {Platform::tvOS, iOS, ComparisonOperator::equal},
                                             {Platform::watchOS, watchOS, ComparisonOperator::equal},
                                         });
}

namespace {

bool matchesFilter(const TopicFilter &filter, const Topic &topic)
{
    for (Platform platform : allPlatforms) {
        const PlatformVersion *version = topic.versions().find(platform);
        if (!version || !version->introduced)
            continue;
        for (const TopicFilterCondition &condition : filter.conditions()) {
            if (condition.platform == platform && condition.matches(*version->introduced))
                return true;
        }
    }
    return false;
}

} // namespace

TopicList applyTopicFilter(const TopicFilter *filter, const TopicList &topics)
{
    if (!filter)
        return topics;
    TopicList result;
    for (const TopicPtr &topic : topics) {
        if (!topic->versions().isEmpty()) {
            const bool matches = matchesFilter(*filter, *topic);
            const bool passes = filter->behavior() == TopicFilterBehavior::include ? matches : !matches;
            if (!passes)
                continue;
        }
        result.append(topic);
        topic->setSubtopics(applyTopicFilter(filter, topic->subtopics()));
    }
    return result;
}

} // namespace quillmark
