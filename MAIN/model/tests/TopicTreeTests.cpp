#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicIndex.h"
#include "MAIN/model/TopicTree.h"

#include "MAIN/model/tests/TopicTestSupport.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

TEST(SearchTopics, MatchesNamesIgnoringCaseButNotAccents)
{
    const TopicList topics = {
        makeTopic("Text", "Text"),
        makeTopic("TextField", "TextField"),
        makeTopic("CustomTextStyle", "CustomTextStyle"),
        makeTopic("Image", "Image"),
        makeTopic("résumé", "r1"),
        makeTopic("Resume", "r2"),
        makeTopic("Group", "Group", std::nullopt,
                  {makeTopic("Holder", "Holder", std::nullopt, {makeTopic("deepText", "deep")}), makeTopic("Other", "Other")}),
    };
    EXPECT_EQ(searchTopics("", topics), topics);
    EXPECT_TRUE(searchTopics("", topics, false).isEmpty());
    EXPECT_EQ(names(searchTopics("text", topics)), QStringList({"Text", "TextField", "CustomTextStyle", "Group"}));
    EXPECT_EQ(names(searchTopics("resume", topics)), QStringList({"Resume"}));
    EXPECT_EQ(names(searchTopics("RESUME", topics)), QStringList({"Resume"}));
    EXPECT_EQ(names(searchTopics("RÉSUMÉ", topics)), QStringList({"résumé"}));
    // A parent found through a grandchild brings all its subtopics, unfiltered.
    const TopicList found = searchTopics("deeptext", topics);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first(), topics.last());
    EXPECT_EQ(found.first()->subtopics().size(), 2);
}

TEST(TopicLookup, CodeAndAnchorLevelFirstThenSubtreeBySubtree)
{
    const TopicPtr anchored = makeTopic("Text init", "Text", QString("init-1"));
    const TopicPtr plain = makeTopic("Text", "Text");
    const TopicPtr deepInFirst = makeTopic("deep", "X", std::nullopt, {makeTopic("deeper", "Y")});
    const TopicList topics = {
        anchored,
        makeTopic("A", "A", std::nullopt, {deepInFirst}),
        makeTopic("B", "B", std::nullopt, {makeTopic("shallow Y", "Y")}),
        plain,
    };
    EXPECT_EQ(findTopicByCodeAndAnchor("Text", std::nullopt, topics), plain);
    EXPECT_EQ(findTopicByCodeAndAnchor("Text", QString("init-1"), topics), anchored);
    EXPECT_EQ(findTopicByCodeAndAnchor("Y", std::nullopt, topics)->name(), "deeper"); // the earlier subtree, in full
    EXPECT_FALSE(findTopicByCodeAndAnchor("Text", QString("other"), topics));
    const TopicIndex index(topics); // the same answers, for many lookups in one tree
    EXPECT_EQ(index.find("Text", std::nullopt), plain);
    EXPECT_EQ(index.find("Text", QString("init-1")), anchored);
    EXPECT_EQ(index.find("Y", std::nullopt)->name(), "deeper");
    EXPECT_FALSE(index.find("Text", QString("other")));
    EXPECT_FALSE(index.find("Text", QString()));

    EXPECT_EQ(findTopicByCode("Text", topics), anchored); // whatever its anchor
    EXPECT_EQ(findTopicByCode("X", topics), deepInFirst);
    EXPECT_FALSE(findTopicByCode("none", topics));

    EXPECT_EQ(findTopicByFullcode(QString("Text/init-1"), topics), anchored);
    EXPECT_EQ(findTopicByFullcode(QString("Text"), topics), plain);
    EXPECT_FALSE(findTopicByFullcode(QString("/Text"), topics));
    EXPECT_FALSE(findTopicByFullcode(QString("Text//init-1"), topics));
    EXPECT_FALSE(findTopicByFullcode(std::nullopt, topics));

    // Canonically equivalent codes are equal: é as one character or as e and a combining accent.
    const TopicList accented = {makeTopic("café", QString::fromUtf8("caf\u00e9"))};
    EXPECT_TRUE(findTopicByCode(QString::fromUtf8("cafe\u0301"), accented));
    EXPECT_TRUE(TopicIndex(accented).find(QString::fromUtf8("cafe\u0301"), std::nullopt));
    // An ASCII code finds a code whose characters normalise to it (the Kelvin sign is K), but
    // not a longer one that starts with it.
    const TopicList kelvin = {makeTopic("long", QString::fromUtf8("\u212Aey")), makeTopic("Kelvin", QString::fromUtf8("\u212A"))};
    EXPECT_EQ(findTopicByCode("K", kelvin)->name(), "Kelvin");
}

TEST(TopicLookup, ReadingFullcodes)
{
    struct Case {
        const char *fullcode;
        std::optional<QString> code;
        std::optional<QString> anchor;
    };
    const Case cases[] = {
        {"", std::nullopt, std::nullopt},   {"/", std::nullopt, std::nullopt}, {"/Text", "Text", std::nullopt},
        {"Text//init-1", "Text", "init-1"}, {"Text/a/b", "Text", "a"},         {"Text", "Text", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<CodeAndAnchor> read = readFullcode(c.fullcode);
        EXPECT_EQ(read.has_value(), c.code.has_value()) << c.fullcode;
        if (read) {
            EXPECT_EQ(read->code, *c.code);
            EXPECT_EQ(read->anchor, c.anchor);
        }
    }
    EXPECT_EQ(splitAnchorLink("alpha#beta#gamma"), std::make_pair(QString("alpha"), std::optional<QString>("beta")));
    EXPECT_EQ(splitAnchorLink("alpha"), std::make_pair(QString("alpha"), std::optional<QString>()));
    EXPECT_EQ(splitAnchorLink(""), std::make_pair(QString(""), std::optional<QString>()));
}

TEST(TopicLookup, TopicForFullcodeWithAndWithoutFallback)
{
    const TopicPtr alpha = makeTopic("Alpha", "alpha");
    const TopicPtr beta = makeTopic("Alpha beta", "alpha", QString("beta"));
    const TopicList topics = {alpha, makeTopic("Other", "other", std::nullopt, {beta})};

    EXPECT_FALSE(topicForFullcode("", true, topics));
    EXPECT_FALSE(topicForFullcode("/", true, topics));
    EXPECT_EQ(topicForFullcode("alpha/beta", false, topics), beta);
    EXPECT_EQ(topicForFullcode("a//b", true, {makeTopic("AB", "a", QString("b"))})->name(), "AB");
    EXPECT_FALSE(topicForFullcode("alpha/gamma", false, topics));

    const TopicPtr fallback = topicForFullcode("alpha/gamma", true, topics);
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback, alpha);
    EXPECT_EQ(fallback->name(), "Alpha");
    EXPECT_EQ(fallback->anchor(), "gamma");
    EXPECT_FALSE(alpha->anchor()); // the tree is not changed
}

TEST(MergeTopicTree, KeepsWantedObjectsAndFollowsTheNewOrder)
{
    const TopicPtr a = makeTopic("A", "a");
    const TopicPtr b = makeTopic("B", "b", std::nullopt, {makeTopic("B1", "b1"), makeTopic("B2", "b2")});
    TopicList displayed = {a, b};
    const TopicPtr newB = makeTopic("B renamed", "b", std::nullopt, {makeTopic("B2", "b2"), makeTopic("B3", "b3")});
    const TopicPtr c = makeTopic("C", "c");

    mergeTopicTree({newB, c}, displayed);
    ASSERT_EQ(displayed.size(), 2);
    EXPECT_EQ(displayed.at(0), b);
    EXPECT_EQ(b->name(), "B renamed");
    EXPECT_NE(displayed.at(1), c); // a copy
    EXPECT_EQ(displayed.at(1)->name(), "C");
    EXPECT_EQ(names(b->subtopics()), QStringList({"B2", "B3"}));

    TopicList reordered = {makeTopic("1", "1"), makeTopic("2", "2"), makeTopic("3", "3")};
    const TopicPtr three = reordered.at(2);
    mergeTopicTree({makeTopic("3", "3"), makeTopic("1", "1"), makeTopic("2", "2")}, reordered);
    EXPECT_EQ(names(reordered), QStringList({"3", "1", "2"}));
    EXPECT_EQ(reordered.first(), three);
}

TEST(TopicTree, LinkParentsAndInheritLocations)
{
    const TopicPtr root = makeTopic("root", "root");
    const TopicPtr top = makeTopic("top", "top", std::nullopt, {makeTopic("mid", "mid", std::nullopt, {makeTopic("leaf", "leaf")})});
    top->setParent(root);
    top->setLocation("views");
    TopicList list = {top};
    linkParents(list);
    inheritLocations(list);
    const TopicPtr mid = top->subtopics().first();
    EXPECT_EQ(top->parent(), root);
    EXPECT_EQ(mid->parent(), top);
    EXPECT_EQ(mid->subtopics().first()->parent(), mid);
    EXPECT_EQ(mid->subtopics().first()->location(), "views");

    // A copy shares the children and takes them over when linked; linking the original gets them back.
    TopicList copy = {top->copy()};
    linkParents(copy);
    EXPECT_EQ(mid->parent(), copy.first());
    EXPECT_FALSE(mid->hasParent(top));
    linkParents(list);
    EXPECT_EQ(mid->parent(), top);
    EXPECT_TRUE(mid->hasParent(top));
    EXPECT_FALSE(mid->hasParent(copy.first()));
}

} // namespace quillmark
