#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/ExampleInventory.h"

#include "DiagnosticsTestSupport.h"
#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleRegistry.h"
#include "Vivantry/runtime/ExampleTable.h"

#include <QSet>
#include <QWidget>

using namespace vivantry;

namespace quillmark {

TEST(ExampleInventory, ThreeFixedListsOfIdentifiers)
{
    const QList<QStringList> &lists = ExampleInventory::exampleInventoryLists();
    ASSERT_EQ(lists.size(), 3);
    EXPECT_EQ(lists[2], QStringList("TitleAndIconLabelStyle"));
    EXPECT_EQ(lists[0].first(), "TupleView");
    EXPECT_EQ(lists[0].last(), "view-matchedGeometryEffect2");
    EXPECT_EQ(lists[1].first(), "ColorPicker1");
    EXPECT_EQ(lists[1].last(), "BackgroundStyle");
    QSet<QString> seen;
    for (const QStringList &list : lists)
        for (const QString &identifier : list) {
            EXPECT_FALSE(identifier.isEmpty() || identifier.contains(u' ')) << identifier.toStdString();
            EXPECT_FALSE(seen.contains(identifier)) << identifier.toStdString() << " is listed twice";
            seen.insert(identifier);
        }
}

TEST(ExampleInventory, GoesThroughAllListsWhateverItFinds)
{
    // Some listed identifiers are older names that no registry table holds any more: each identifier of
    // every list gets its line, in the lists' order, whether its type is found or not.
    CapturedConsole output;
    EXPECT_TRUE(ExampleInventory::logAllExampleViewNames(ScanContext(output.console(), ExampleLookup::registryTables())));
    QStringList identifiers;
    for (const QStringList &list : ExampleInventory::exampleInventoryLists())
        identifiers += list;
    const QStringList lines = output.lines();
    ASSERT_EQ(lines.size(), identifiers.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i] == "NOT FOUND " + identifiers[i] || lines[i].startsWith(identifiers[i] + " -> ")) << lines[i].toStdString();
    EXPECT_EQ(lines.first(), "TupleView -> SV_TupleView");
    EXPECT_EQ(lines.at(4), "AlignmentID -> SV_AlignmentID");
    EXPECT_EQ(lines.at(5), "NOT FOUND PrimitiveButtonStyle");
    EXPECT_EQ(lines.last(), "NOT FOUND TitleAndIconLabelStyle");
}

TEST(ExampleInventory, NamesTheTypeOrSaysNotFound)
{
    CapturedConsole output;
    const bool notFound = ExampleInventory::logExampleViewNames({"capsule", "Nowhere", "circle"},
                                                                ScanContext(output.console(), knownExamples({"capsule", "circle"})));
    EXPECT_TRUE(notFound);
    EXPECT_EQ(output.lines(), QStringList({"capsule -> SV_capsule", "NOT FOUND Nowhere", "circle -> SV_circle"}));
}

TEST(ExampleInventory, BuildConditions)
{
    CapturedConsole output;
    ExampleInventory::logToolchainConditions(ScanContext(output.console(), knownExamples({})));
    ASSERT_EQ(output.lines().size(), 2);
    EXPECT_TRUE(output.lines()[0].endsWith(" >= 5.5"));
    EXPECT_EQ(output.lines()[1], "compiler >= 5.5");
}

namespace {

int builds = 0;

AnyViewWithModel buildStandIn(const ExampleEntry &, ExampleHost &)
{
    ++builds;
    return AnyViewWithModel(new QWidget);
}

// Two example types replaced by a stand-in that counts its builds.
class RegistryQuestions : public ::testing::Test {
protected:
    static constexpr const char *types[] = {"SV_Capsule", "EV_13_0_Grid_Init1"};

    void SetUp() override
    {
        for (const char *type : types) {
            m_saved.append(ExampleCatalog::builder(type));
            ExampleCatalog::remove(type);
            ExampleCatalog::add(type, &buildStandIn);
        }
        builds = 0;
    }
    void TearDown() override
    {
        for (qsizetype i = 0; i < m_saved.size(); ++i) {
            ExampleCatalog::remove(types[i]);
            if (m_saved[i])
                ExampleCatalog::add(types[i], m_saved[i]);
        }
    }

    FixtureSettings settings;

private:
    QList<ExampleCatalog::Builder> m_saved;
};

} // namespace

TEST_F(RegistryQuestions, AskingWhetherAnExampleIsKnownBuildsNothing)
{
    const ExampleLookup registries = ExampleLookup::registries(settings.settings());
    EXPECT_EQ(registries.exampleTypeName("capsule"), "SV_Capsule");
    EXPECT_EQ(registries.exampleTypeName("EV_13_0_Grid_Init1"), "EV_13_0_Grid_Init1");
    EXPECT_EQ(registries.exampleTypeName("NoSuchExample"), std::nullopt);
    // An example listed in a registry but not built into this program yet, if there is one.
    if (const QList<const ExampleEntry *> unbuilt = unbuiltExamples(); !unbuilt.isEmpty()) {
        const QString identifier = QString::fromLatin1(unbuilt.first()->identifier.data(), qsizetype(unbuilt.first()->identifier.size()));
        EXPECT_EQ(registries.exampleTypeName(identifier), std::nullopt) << identifier.toStdString();
        EXPECT_TRUE(ExampleLookup::registryTables().knows(identifier)) << identifier.toStdString();
    }

    CapturedConsole output;
    ExampleInventory::logExampleViewNames({"capsule", "NoSuchExample"}, ScanContext(output.console(), registries));
    EXPECT_EQ(output.lines(), QStringList({"capsule -> SV_Capsule", "NOT FOUND NoSuchExample"}));

    FixtureDocs docs;
    docs.writeCard("views/Text/__head", "Text\\par [CUSTOM:EV_13_0_Grid_Init1::200]\\par");
    docs.writeCard("views/Text/bold", "bold()\\par [BEGIN DEF]\\par x\\par [END DEF]\\par [CUSTOM:capsule::200]\\par");
    CapturedConsole scan;
    EXPECT_FALSE(CardDocumentScans::scanMissingExamples(docs.topics(), ScanContext(scan.console(), registries))) << scan.text();
    EXPECT_EQ(builds, 0);
}

TEST_F(RegistryQuestions, AnOlderEmulatedSystemDoesNotAskTheNewerRegistries)
{
    settings.settings().setEmulatedMacOSVersion(QStringLiteral("12.0"));
    CapturedConsole output;
    ExampleInventory::logExampleViewNames({"EV_13_0_Grid_Init1", "capsule"},
                                          ScanContext(output.console(), ExampleLookup::registries(settings.settings())));
    EXPECT_EQ(output.lines(), QStringList({"NOT FOUND EV_13_0_Grid_Init1", "capsule -> SV_Capsule"}));
    EXPECT_EQ(builds, 0);
}

} // namespace quillmark
