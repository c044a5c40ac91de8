#include "MAIN/model/FlagConfiguration.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

TEST(FlagConfiguration, DictionaryRoundTrip)
{
    FlagConfiguration configuration;
    configuration.show = true;
    configuration.op_macOS = ComparisonOperator::greater;
    configuration.op_iOS = ComparisonOperator::ignore;
    configuration.op_watchOS = ComparisonOperator::less;
    configuration.op_tvOS = ComparisonOperator::non_equal;
    configuration.version_macOS = "13.0";
    configuration.version_iOS = "16.1";
    configuration.version_tvOS = "16";
    const QVariantMap dictionary = configuration.dictionaryRepresentation();
    EXPECT_EQ(dictionary.size(), 9);
    EXPECT_EQ(dictionary.value("op_iOS"), -1);
    EXPECT_EQ(dictionary.value("op_macOS"), 5);
    EXPECT_EQ(FlagConfiguration::fromDictionary(dictionary), configuration);
}

TEST(FlagConfiguration, ReadingForgivesEveryEntry)
{
    using Op = ComparisonOperator;
    struct Case {
        QVariant stored;
        Op expected;
    };
    const Case cases[] = {
        {4, Op::greater_or_equal},
        {-1, Op::ignore},
        {0, Op::less},
        {6, Op::ignore},
        {-2, Op::ignore},
        {QString("4"), Op::ignore},
        {4.0, Op::greater_or_equal},
        {4.5, Op::ignore},
        {true, Op::ignore},
        {QVariant(), Op::ignore},
    };
    for (const Case &c : cases) {
        const FlagConfiguration read = FlagConfiguration::fromDictionary(QVariantMap{{"op_iOS", c.stored}});
        EXPECT_EQ(read.op_iOS, c.expected) << c.stored.toString().toStdString();
    }

    const FlagConfiguration odd = FlagConfiguration::fromDictionary(QVariantMap{{"show", 1}, {"version_macOS", 13}});
    EXPECT_FALSE(odd.show);
    EXPECT_EQ(odd.version_macOS, "");
    EXPECT_EQ(odd.version_tvOS, "");
    EXPECT_EQ(FlagConfiguration::fromDictionary(QVariantMap()), FlagConfiguration()); // not the default one
}

TEST(FlagConfiguration, DefaultTakesTheHighestKnownVersions)
{
    const KnownVersions known = {
        {Platform::macOS, {"10.15", "11.0", "13.0"}},
        {Platform::iOS, {"13.0", "16.1"}},
        {Platform::tvOS, {}},
        {Platform::watchOS, {"9.0"}},
    };
    const FlagConfiguration configuration = FlagConfiguration::defaultConfiguration(known);
    EXPECT_FALSE(configuration.show);
    for (Platform platform : allPlatforms)
        EXPECT_EQ(configuration.operatorFor(platform), ComparisonOperator::greater_or_equal);
    EXPECT_EQ(configuration.version_macOS, "13.0");
    EXPECT_EQ(configuration.version_iOS, "16.1");
    EXPECT_EQ(configuration.version_tvOS, "");
    EXPECT_EQ(configuration.version_watchOS, "9.0");
    EXPECT_EQ(FlagConfiguration::operatorFromRawValue(6), std::nullopt);
    EXPECT_EQ(FlagConfiguration::allOperators.front(), ComparisonOperator::ignore);
}

} // namespace quillmark
