#include "MAIN/model/TocStorage.h"
#include "MAIN/model/Topic.h"

#include <QFontInfo>
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

namespace {

std::optional<PlatformVersion> version(const std::optional<QString> &introduced, const std::optional<QString> &deprecated = std::nullopt,
                                       const std::optional<QString> &obsoleted = std::nullopt)
{
    return PlatformVersion{introduced, deprecated, obsoleted};
}

} // namespace

TEST(TopicLine, FieldsOfAFullLine)
{
    const TopicPtr topic = Topic::fromTocLine(u"v|1|Text|views:Text|1|13.0|10.15|13.0|6.0", true);
    EXPECT_EQ(topic->type(), TopicType::view);
    EXPECT_TRUE(topic->topicSelectable());
    EXPECT_TRUE(topic->section());
    EXPECT_EQ(topic->name(), "Text");
    EXPECT_EQ(topic->location(), "views");
    EXPECT_EQ(topic->code(), "Text");
    EXPECT_FALSE(topic->anchor());
    EXPECT_EQ(topic->marked(), true);
    EXPECT_EQ(topic->versions().size(), 4);
    EXPECT_EQ(topic->versions().value(Platform::iOS), version("13.0"));
    EXPECT_EQ(topic->versions().value(Platform::macOS), version("10.15"));
    EXPECT_EQ(topic->versions().value(Platform::watchOS), version("6.0"));
    EXPECT_FALSE(topic->noshow());
    EXPECT_FALSE(topic->expanded());
}

TEST(TopicLine, ShortAndLongLines)
{
    struct Case {
        const char16_t *line;
        std::optional<bool> marked;
        int versions;
        bool noshow;
    };
    const Case cases[] = {
        {u"m|1|body|View/body", std::nullopt, 0, false},           {u"m|1|body|View/body|0", false, 0, false},
        {u"m|1|body|View/body|1|13.0|10.15|13.0", true, 0, false}, {u"m|1|body|View/body|yes|13.0|10.15||", false, 2, false},
        {u"m|1|body|View/body|1|||||noshow", true, 0, true},       {u"m|1|body|View/body|1|||||NoShow", true, 0, false},
        {u"m|1|body|View/body|1|||||noshow|extra", true, 0, true},
    };
    for (const Case &c : cases) {
        const TopicPtr topic = Topic::fromTocLine(QStringView(c.line), false);
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(topic->marked(), c.marked) << line.toStdString();
        EXPECT_EQ(topic->versions().size(), c.versions) << line.toStdString();
        EXPECT_EQ(topic->noshow(), c.noshow) << line.toStdString();
    }
    EXPECT_EQ(Topic::fromTocLine(u"    m|0|body|View/body", false)->type(), TopicType::method);
    EXPECT_FALSE(Topic::fromTocLine(u"m|0|body|View/body", false)->topicSelectable());
    EXPECT_EQ(Topic::fromTocLine(u"m|1| spaced |View/body", false)->name(), " spaced ");
}

TEST(TopicLine, LocationColumn)
{
    struct Case {
        const char16_t *column;
        const char *location;
        const char *code;
        std::optional<QString> anchor;
    };
    const Case cases[] = {
        {u"Text/init-1", "", "Text", QString("init-1")}, {u"a:b:c/d", "a", "b", std::nullopt}, {u"b/x/y", "", "b", QString("x")},
        {u"views:Text/", "views", "Text", QString("")},  {u"", "", "", std::nullopt},
    };
    for (const Case &c : cases) {
        const TopicLocation parsed = parseTopicLocation(QStringView(c.column));
        EXPECT_EQ(parsed.location, c.location);
        EXPECT_EQ(parsed.code, c.code);
        EXPECT_EQ(parsed.anchor, c.anchor);
    }
}

TEST(TopicLine, PlatformColumn)
{
    EXPECT_EQ(parseVersionSpec(u""), std::nullopt);
    EXPECT_EQ(parseVersionSpec(u"!"), (PlatformVersion{}));
    EXPECT_EQ(parseVersionSpec(u"13.0-15.0,16.0"), version("13.0", "15.0", "16.0"));
    EXPECT_EQ(parseVersionSpec(u",16.0"), version("", std::nullopt, "16.0"));
    EXPECT_EQ(parseVersionSpec(u" "), version(" "));
    EXPECT_EQ(parseVersionSpec(u"1-2-3,4,5"), version("1", "2", "4"));
}

// The search matches names by their case folding, whichever way the name came.
TEST(Topic, FoldedNameIsTheNamesCaseFolding)
{
    for (const QString &name :
         {QStringLiteral("navigationTitle(_:)"), QStringLiteral("NavigationSplitView"), QStringLiteral("ZStack @ 3 [A-Z]"), QString(),
          QStringLiteral("Stra\u00DFe"), QStringLiteral("\u00C9COLE"), QStringLiteral("\u212Aelvin"), QStringLiteral("\u03A3\u03C3")}) {
        Topic topic;
        topic.setName(name);
        EXPECT_EQ(topic.foldedName(), name.toCaseFolded()) << name.toStdString();
        EXPECT_EQ(Topic::fromTocLine(QStringLiteral("v|1|%1|x|1").arg(name), false)->foldedName(), name.toCaseFolded());
    }
}

TEST(Topic, CopySharesMembersAndDescribesItself)
{
    auto parent = std::make_shared<Topic>();
    const TopicPtr topic = Topic::fromTocLine(u"v|1|Text|views:Text/init-1|1", false);
    topic->setParent(parent);
    topic->subtopics().append(std::make_shared<Topic>());
    const TopicPtr copy = topic->copy();
    EXPECT_NE(copy, topic);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->subtopics().first(), topic->subtopics().first());
    EXPECT_EQ(copy->description(), "Topic: Text/init-1");
}

TEST(Topic, TitleFont)
{
    const TopicPtr section = Topic::fromTocLine(u"v|1|Text|Text", true);
    const QFont sectionFont = section->titleFont(0);
    EXPECT_TRUE(sectionFont.bold());
    EXPECT_DOUBLE_EQ(sectionFont.pointSizeF(), 15.6);

    const TopicPtr method = Topic::fromTocLine(u"m|1|body|body", false);
    EXPECT_DOUBLE_EQ(method->titleFont(2).pointSizeF(), 24);
    EXPECT_TRUE(QFontInfo(method->titleFont(2)).fixedPitch());
    EXPECT_DOUBLE_EQ(Topic::fromTocLine(u"M|1|make|make", false)->titleFont(0).pointSizeF(), 14.4);
}

TEST(Topic, BadgesOfFoldersComeFromTheirAncestors)
{
    const TopicPtr root = TocStorage::parseToc({
        "-|0|Top|top",
        "v|1|View|view",
        "    -|0|Outer|outer",
        "        -|0|Inner|inner",
        "            i|1|init()|inner-init",
    });
    const TopicList &top = root->subtopics();
    ASSERT_EQ(top.size(), 2);
    const TopicPtr view = top.at(0);
    const TopicPtr topFolder = top.at(1);
    EXPECT_EQ(topFolder->iconLetter(), "V"); // the file's root is a view
    EXPECT_EQ(topFolder->iconColor(), SystemColor::green);
    const TopicPtr inner = view->subtopics().at(0)->subtopics().at(0);
    EXPECT_EQ(inner->iconLetter(), "V");
    EXPECT_EQ(Topic::containerName(inner->subtopics().at(0).get()), "View");
    EXPECT_EQ(inner->subtopics().at(0)->name(), "View()");

    const auto orphan = Topic::fromTocLine(u"-|0|Loose|loose", false);
    EXPECT_EQ(orphan->iconLetter(), "?");
    EXPECT_EQ(orphan->iconColor(), SystemColor::black);
    EXPECT_FALSE(Topic::containerName(orphan.get()));
    EXPECT_FALSE(Topic::containerName(nullptr));
}

// A class under a section names its own initialisers, as a struct does: the section's name is
// not the type's.
TEST(Topic, InitialisersOfAClassTakeTheClassName)
{
    const TopicPtr root = TocStorage::parseToc({
        "v|1|Structures|structs:category-structs",
        "    k|1|ImageRenderer|structs:ImageRenderer",
        "        i|1|init(content:)|structs:ImageRenderer/init",
        "    k|1|NSHostingView|structs:NSHostingView",
        "        -|0|Creating|structs:NSHostingView/creating",
        "            i|1|init(rootView:)|structs:NSHostingView/init-rootView",
    });
    const TopicPtr renderer = root->subtopics().at(0)->subtopics().at(0);
    EXPECT_EQ(renderer->subtopics().at(0)->name(), "ImageRenderer(content:)");
    const TopicPtr initialiser = root->subtopics().at(0)->subtopics().at(1)->subtopics().at(0)->subtopics().at(0);
    EXPECT_EQ(initialiser->name(), "NSHostingView(rootView:)");
    EXPECT_EQ(Topic::containerName(initialiser.get()), "NSHostingView");
}

TEST(Topic, FlagTestPerPlatform)
{
    const TopicPtr topic = Topic::fromTocLine(u"v|1|T|t|1|16.0|13.1|!|", false);
    using Op = ComparisonOperator;
    struct Case {
        Platform platform;
        Op op;
        const char *version;
        bool expected;
    };
    const Case cases[] = {
        {Platform::macOS, Op::greater_or_equal, "13.0", true},
        {Platform::macOS, Op::greater, "13.1", false},
        {Platform::macOS, Op::equal, "13.1.0", true},
        {Platform::macOS, Op::non_equal, "13.1", false},
        {Platform::macOS, Op::less, "14", true},
        {Platform::macOS, Op::less_or_equal, "13", false},
        {Platform::macOS, Op::ignore, "13.0", false},
        {Platform::macOS, Op::greater_or_equal, "", false},
        {Platform::macOS, Op::greater_or_equal, "0.0", false},
        {Platform::tvOS, Op::greater_or_equal, "1.0", false}, // unavailable: no introduced version
        {Platform::watchOS, Op::greater_or_equal, "1.0", false}, // no entry
    };
    for (const Case &c : cases)
        EXPECT_EQ(topic->isFlagged(c.platform, c.op, c.version), c.expected) << c.version;
}

TEST(Topic, FlaggedOnSomePlatformAndSiblings)
{
    FlagConfiguration configuration;
    configuration.op_macOS = ComparisonOperator::greater_or_equal;
    configuration.version_macOS = "13.0";

    const TopicPtr root = TocStorage::parseToc({
        "v|1|New|new|1|16.0|13.1||",
        "v|1|Old|old|1|15.0|12.4||",
        "v|1|iOSOnly|ios|1|16.0|||",
    });
    const TopicList &top = root->subtopics();
    EXPECT_TRUE(top.at(0)->isFlagged(configuration));
    EXPECT_FALSE(top.at(1)->isFlagged(configuration));
    EXPECT_FALSE(top.at(2)->isFlagged(configuration));
    EXPECT_TRUE(top.at(1)->hasFlaggedSibling(configuration));

    configuration.version_macOS = "0.0";
    EXPECT_FALSE(top.at(0)->isFlagged(configuration));
    EXPECT_FALSE(Topic::fromTocLine(u"v|1|Loose|loose|1|16.0|13.1||", false)->hasFlaggedSibling(configuration));
}

} // namespace quillmark
