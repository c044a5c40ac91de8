#include "MAIN/model/PlatformVersions.h"
#include "MAIN/model/TopicType.h"
#include "MAIN/model/VersionComponents.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

TEST(VersionComponents, ReadsTheFirstThreeNumericParts)
{
    struct Case {
        const char *text;
        VersionComponents expected;
    };
    const Case cases[] = {
        {"10.15", {10, 15, 0}},
        {"13.4.1.2", {13, 4, 1}},
        {"", {0, 0, 0}},
        {"beta", {0, 0, 0}},
        {".5", {0, 5, 0}},
        {"+3.-2", {3, -2, 0}},
        {" 13.0", {0, 0, 0}},
        {"13.0b", {13, 0, 0}},
        {"14..2", {14, 0, 2}},
        {"9223372036854775807.9223372036854775808", {9223372036854775807, 0, 0}},
        {"-9223372036854775808", {std::numeric_limits<qint64>::min(), 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(versionComponents(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(VersionComponents, Order)
{
    struct Case {
        const char *a;
        const char *b;
        int expected;
    };
    const Case cases[] = {
        {"11", "10.15", 1},    {"10.9", "10.10", -1},   {"14", "14.0.0", 0}, {"16.1", "16.1.1", -1},
        {"16.1", "16.1.0", 0}, {"1.2.3.4", "1.2.3", 0}, {"", "beta", 0},     {"0.1", "", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected) << c.a << " vs " << c.b;
}

TEST(TopicType, CodesRawValuesAndBadges)
{
    EXPECT_EQ(topicTypeFromCode(u"k"), TopicType::class_);
    EXPECT_EQ(topicTypeFromCode(u"X"), TopicType::static_property);
    EXPECT_EQ(topicTypeFromCode(u"="), TopicType::description);
    for (const char16_t *code : {u"", u"vv", u"K", u"V"})
        EXPECT_EQ(topicTypeFromCode(QStringView(code)), TopicType::unknown);
    EXPECT_FALSE(topicTypeFromRawValue(19));
    EXPECT_EQ(topicTypeFromRawValue(14), TopicType::bookmark);
    EXPECT_FALSE(platformFromRawValue(4));
    EXPECT_EQ(platformFromRawValue(2), Platform::tvOS);
    EXPECT_EQ(platformName(Platform::watchOS), "watchOS");
    EXPECT_EQ(topicTypeBadgeLetter(TopicType::style), "Sy") << "not the protocols' letters";
    EXPECT_EQ(topicTypeBadgeLetter(TopicType::description), QString(QChar(0x2630)));
    EXPECT_EQ(topicTypeBadgeColor(TopicType::env_value), SystemColor::pink);
    EXPECT_TRUE(topicTypeCode(TopicType::bookmark).isEmpty());
}

TEST(PlatformVersion, AvailabilityText)
{
    using V = std::optional<QString>;
    const V none;
    struct Case {
        V introduced, deprecated, obsoleted;
        V expected;
    };
    const Case cases[] = {
        {"13.0", none, none, "13.0+"},
        {"10.15", "13.0", none, "10.15-13.0"},
        {"10.15", none, "12.0", "10.15+, 12.0!"},
        {"10.15", "11.0", "12.0", "10.15-11.0, 12.0!"},
        {none, "13.0", none, none},
        {none, none, "12.0", "12.0!"},
        {none, none, none, none},
        {"", none, none, none},
        {"", "13", none, "-13"},
        // Deprecated in a version nobody named: no dangling dash.
        {"10.15", "", none, "10.15+"},
        {"10.15", "", "12.0", "10.15+, 12.0!"},
        {"", "", none, none},
    };
    for (const Case &c : cases) {
        const PlatformVersion version{c.introduced, c.deprecated, c.obsoleted};
        EXPECT_EQ(version.availabilityText(), c.expected) << c.introduced.value_or("-").toStdString();
    }
}

TEST(PlatformVersion, EarliestKeepsTheWholeEntryAndTheFirstOfEqualVersions)
{
    auto map = [](PlatformVersion version) {
        PlatformVersions versions;
        versions.insert(Platform::macOS, version);
        return versions;
    };
    const PlatformVersions folded = PlatformVersion::earliestIntroduced({map({"11.0", {}, {}}), map({"10.15", {}, {}}), map({{}, {}, {}})});
    EXPECT_EQ(folded.value(Platform::macOS), (PlatformVersion{"10.15", {}, {}}));

    const PlatformVersions equal = PlatformVersion::earliestIntroduced({map({"14", "15", {}}), map({"14.0", {}, {}})});
    EXPECT_EQ(equal.value(Platform::macOS), (PlatformVersion{"14", "15", {}}));

    // A first entry without an introduced version is replaced by the next one.
    const PlatformVersions filled = PlatformVersion::earliestIntroduced({map({{}, {}, "12"}), map({"12", {}, {}})});
    EXPECT_EQ(filled.value(Platform::macOS), (PlatformVersion{"12", {}, {}}));

    const PlatformVersions deprecated = PlatformVersion::earliestDeprecated({map({"10", "13", {}}), map({"11", "12", {}})});
    EXPECT_EQ(deprecated.value(Platform::macOS), (PlatformVersion{"11", "12", {}}));
    EXPECT_TRUE(PlatformVersion::earliestIntroduced({}).isEmpty());
}

} // namespace quillmark
