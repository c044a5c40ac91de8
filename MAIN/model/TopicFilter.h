#pragma once

#include "MAIN/model/ComparisonOperator.h"
#include "MAIN/model/Platform.h"
#include "MAIN/model/Topic.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace quillmark {

enum class TopicFilterBehavior : int { include = 1, exclude = 2 };

// One test of a filter: how a topic's introduced version on a platform compares with a
// version. A value: copying a condition (or a filter's list of them) copies it.
struct TopicFilterCondition {
    Platform platform = Platform::macOS;
    QString version;
    ComparisonOperator op = ComparisonOperator::equal;

    bool operator==(const TopicFilterCondition &) const = default;

    // Whether the version stands in the operator's relation to the condition's version,
    // in version order (an unreadable version counts as 0.0.0).
    bool matches(const QString &topicVersion) const;

    QJsonObject toJson() const;
    // Fails (none, with the reason) on a missing member, a wrong JSON type or a value out of range.
    static std::optional<TopicFilterCondition> fromJson(const QJsonValue &value, QString *error = nullptr);
};

class TopicFilter;
using TopicFilterPtr = std::shared_ptr<TopicFilter>;

// A named set of conditions that restricts topics by platform availability. Shared: whoever
// holds a stored filter holds the store's own object.
class TopicFilter {
public:
    // The id of a filter that has not been stored.
    static constexpr qint64 unstoredId = -1;

    TopicFilter(qint64 id, const QString &name, TopicFilterBehavior behavior, const QList<TopicFilterCondition> &conditions);

    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    TopicFilterBehavior behavior() const { return m_behavior; }
    void setBehavior(TopicFilterBehavior behavior) { m_behavior = behavior; }
    const QList<TopicFilterCondition> &conditions() const { return m_conditions; }
    QList<TopicFilterCondition> &conditions() { return m_conditions; }
    void setConditions(const QList<TopicFilterCondition> &conditions) { m_conditions = conditions; }

    // A new filter with the same id, name, behaviour and copies of the conditions.
    TopicFilterPtr copy() const;

    QJsonObject toJson() const;
    static TopicFilterPtr fromJson(const QJsonValue &value, QString *error = nullptr);

    // The built-in filters of the WWDC years, made new on every call (ids 1 to 4).
    static TopicFilterPtr builtIn2019();
    static TopicFilterPtr builtIn2020();
    static TopicFilterPtr builtIn2021();
    static TopicFilterPtr builtIn2022();
    // iOS and tvOS share their version.
    static TopicFilterPtr makeBuiltIn(qint64 id, const QString &name, const QString &macOS, const QString &iOS, const QString &watchOS);

private:
    qint64 m_id;
    QString m_name;
    TopicFilterBehavior m_behavior;
    QList<TopicFilterCondition> m_conditions;
};

// The topics that pass the filter, in order, each with its subtopics filtered the same way.
// The topics themselves are kept (their subtopic lists are replaced), so callers filter a
// copy of their tree. No filter: the list unchanged.
TopicList applyTopicFilter(const TopicFilter *filter, const TopicList &topics);

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::TopicFilterPtr)
