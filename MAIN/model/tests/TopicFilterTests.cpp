#include "MAIN/model/TopicFilter.h"
#include "MAIN/model/tests/TopicTestSupport.h"
#include "testsupport/QtPrinters.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

TopicFilterCondition condition(Platform platform, const QString &version, ComparisonOperator op) { return {platform, version, op}; }

TopicPtr available(const QString &name, const PlatformVersions &versions, const TopicList &subtopics = {})
{
    TopicPtr topic = makeTopic(name, name, std::nullopt, subtopics);
    topic->setVersions(versions);
    return topic;
}

PlatformVersions introduced(std::initializer_list<std::pair<Platform, QString>> entries)
{
    PlatformVersions versions;
    for (const auto &[platform, version] : entries)
        versions.insert(platform, PlatformVersion{version, std::nullopt, std::nullopt});
    return versions;
}

} // namespace

TEST(TopicFilterCondition, ComparesInVersionOrder)
{
    using Op = ComparisonOperator;
    struct Case {
        Op op;
        const char *conditionVersion;
        const char *topicVersion;
        bool expected;
    };
    const Case cases[] = {
        {Op::greater_or_equal, "10.15", "10.15", true},
        {Op::greater_or_equal, "10.15", "10.15.0", true},
        {Op::greater_or_equal, "10.15", "11.0", true},
        {Op::greater_or_equal, "10.15", "12", true},
        {Op::greater_or_equal, "10.15", "10.9", false},
        {Op::greater_or_equal, "10.15", "10.14.6", false},
        {Op::equal, "", "0", true},
        {Op::equal, "", "0.0", true},
        {Op::equal, "", "beta", true},
        {Op::greater, "", "0.1", true},
        {Op::greater, "", "1", true},
        {Op::greater, "", "0.0.0", false},
        {Op::less, "16.1.1", "16.1", true},
        {Op::equal, "16.1.0", "16.1", true},
        {Op::non_equal, "16.1", "16.1.0", false},
        {Op::less_or_equal, "16", "16.0", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(condition(Platform::macOS, c.conditionVersion, c.op).matches(c.topicVersion), c.expected)
            << c.topicVersion << " vs " << c.conditionVersion;
}

TEST(TopicFilter, CopyIsDeep)
{
    const TopicFilterPtr source = TopicFilter::builtIn2020();
    const TopicFilterPtr copy = source->copy();
    copy->setName("Changed");
    copy->conditions()[0].version = "99";
    copy->conditions().removeLast();
    EXPECT_EQ(source->name(), "WWDC '20");
    EXPECT_EQ(source->conditions().size(), 4);
    EXPECT_EQ(source->conditions().first().version, "11.0");
    EXPECT_EQ(copy->id(), 2);
}

TEST(TopicFilter, BuiltInsAndTheirCodedForm)
{
    const TopicFilterPtr filters[] = {TopicFilter::builtIn2019(), TopicFilter::builtIn2020(), TopicFilter::builtIn2021(),
                                      TopicFilter::builtIn2022()};
    const char *names[] = {"WWDC '19", "WWDC '20", "WWDC '21", "WWDC '22"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(filters[i]->id(), i + 1);
        EXPECT_EQ(filters[i]->name(), names[i]);
        EXPECT_EQ(filters[i]->behavior(), TopicFilterBehavior::include);
    }
    EXPECT_EQ(filters[2]->conditions().at(2), condition(Platform::tvOS, "15.0", ComparisonOperator::equal));
    EXPECT_NE(TopicFilter::builtIn2019(), TopicFilter::builtIn2019()); // new every time

    const QJsonObject coded = filters[3]->toJson();
    EXPECT_EQ(QJsonDocument(coded).toJson(QJsonDocument::Compact),
              "{\"behavior\":1,\"conditions\":[{\"operator\":2,\"platform\":0,\"version\":\"13.0\"},"
              "{\"operator\":2,\"platform\":1,\"version\":\"16.0\"},{\"operator\":2,\"platform\":1,\"version\":\"16.1\"},"
              "{\"operator\":2,\"platform\":2,\"version\":\"16.0\"},{\"operator\":2,\"platform\":3,\"version\":\"9.0\"}],"
              "\"id\":4,\"name\":\"WWDC '22\"}");
    const TopicFilterPtr read = TopicFilter::fromJson(coded);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->conditions(), filters[3]->conditions());
    EXPECT_EQ(read->name(), "WWDC '22");
}

TEST(TopicFilter, MalformedObjectsCannotBeRead)
{
    const char *good =
        R"({"id": 10, "name": "Mine", "behavior": 2, "conditions": [{"platform": 3, "version": "", "operator": 5}], "extra": true})";
    EXPECT_TRUE(TopicFilter::fromJson(QJsonDocument::fromJson(good).object()));
    const char *bad[] = {
        R"({"id": 10, "name": "Mine", "behavior": 0, "conditions": []})",
        R"({"id": 10, "name": "Mine", "behavior": 3, "conditions": []})",
        R"({"id": 10, "name": "Mine", "behavior": 1})",
        R"({"id": 10.5, "name": "Mine", "behavior": 1, "conditions": []})",
        R"({"id": "10", "name": "Mine", "behavior": 1, "conditions": []})",
        R"({"id": 10, "name": 7, "behavior": 1, "conditions": []})",
        R"({"id": 10, "name": "Mine", "behavior": 1, "conditions": [{"platform": 4, "version": "", "operator": 0}]})",
        R"({"id": 10, "name": "Mine", "behavior": 1, "conditions": [{"platform": 0, "version": "", "operator": 6}]})",
        R"({"id": 10, "name": "Mine", "behavior": 1, "conditions": [{"platform": 0, "operator": 0}]})",
        R"({"id": 10, "name": "Mine", "behavior": 1, "conditions": {}})",
    };
    for (const char *text : bad) {
        QString error;
        EXPECT_FALSE(TopicFilter::fromJson(QJsonDocument::fromJson(text).object(), &error)) << text;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ApplyTopicFilter, IncludeAndExclude)
{
    using Op = ComparisonOperator;
    const TopicList topics = {
        available("folder", {}, {available("iOS only", introduced({{Platform::iOS, "15.0"}}))}),
        available("ios 16.1 + mac 12", introduced({{Platform::iOS, "16.1"}, {Platform::macOS, "12.0"}})),
        available("mac 13.1", introduced({{Platform::macOS, "13.1"}}), {available("child", {})}),
        available("mac 10.15 + ios 13", introduced({{Platform::macOS, "10.15"}, {Platform::iOS, "13.0"}})),
        available("mac 11 + ios 9", introduced({{Platform::macOS, "11.0"}, {Platform::iOS, "9.0"}})),
    };
    PlatformVersions unavailable;
    unavailable.insert(Platform::macOS, PlatformVersion{});
    const TopicPtr nowhere = available("nowhere", unavailable);

    struct Case {
        TopicFilterPtr filter;
        QStringList expected;
    };
    const TopicFilterPtr excludeOld = std::make_shared<TopicFilter>(
        10, "old", TopicFilterBehavior::exclude, QList<TopicFilterCondition>{condition(Platform::macOS, "11.0", Op::less)});
    const Case cases[] = {
        {TopicFilter::builtIn2022(), {"folder", "ios 16.1 + mac 12"}},
        {excludeOld, {"folder", "  iOS only", "ios 16.1 + mac 12", "mac 13.1", "  child", "mac 11 + ios 9", "nowhere"}},
        {std::make_shared<TopicFilter>(11, "empty include", TopicFilterBehavior::include, QList<TopicFilterCondition>{}), {"folder"}},
        {std::make_shared<TopicFilter>(12, "empty exclude", TopicFilterBehavior::exclude, QList<TopicFilterCondition>{}),
         {"folder", "  iOS only", "ios 16.1 + mac 12", "mac 13.1", "  child", "mac 10.15 + ios 13", "mac 11 + ios 9", "nowhere"}},
        {std::make_shared<TopicFilter>(13, "mac only", TopicFilterBehavior::include,
                                       QList<TopicFilterCondition>{condition(Platform::macOS, "1.0", Op::greater)}),
         {"folder", "ios 16.1 + mac 12", "mac 13.1", "  child", "mac 10.15 + ios 13", "mac 11 + ios 9"}},
    };
    for (const Case &c : cases) {
        // Each case filters a deep copy, as the callers do.
        std::function<TopicList(const TopicList &)> deepCopy = [&](const TopicList &list) {
            TopicList copies;
            for (const TopicPtr &topic : list) {
                TopicPtr copy = topic->copy();
                copy->setSubtopics(deepCopy(topic->subtopics()));
                copies.append(copy);
            }
            return copies;
        };
        const TopicList copied = deepCopy(topics + TopicList{nowhere});
        EXPECT_EQ(outline(applyTopicFilter(c.filter.get(), copied)), c.expected) << c.filter->name().toStdString();
    }

    // No filter: the same list, untouched; a passing folder whose children all fail stays, empty.
    EXPECT_EQ(applyTopicFilter(nullptr, topics), topics);
    EXPECT_TRUE(applyTopicFilter(TopicFilter::builtIn2019().get(), {}).isEmpty());
    const TopicList kept = applyTopicFilter(TopicFilter::builtIn2019().get(), topics);
    EXPECT_EQ(names(kept), QStringList({"folder", "mac 10.15 + ios 13"}));
    EXPECT_EQ(kept.first(), topics.first()); // the same object, its subtopics rewritten
    EXPECT_TRUE(topics.first()->subtopics().isEmpty());
}

} // namespace quillmark
