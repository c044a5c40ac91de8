#include "MAIN/model/FilterManager.h"
#include "MAIN/windows/filter-editor/FilterViewController.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"
#include "Trestle/DarkModeState.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

const KnownVersions versions{
    {Platform::macOS, {"10.15", "11.0", "13.0"}}, {Platform::iOS, {"13.0", "16.1"}}, {Platform::tvOS, {"13.0"}}, {Platform::watchOS, {}}};

// A store of its own (the four built-in filters to begin with).
class FilterEditor : public ::testing::Test {
protected:
    QTemporaryDir folder;
    NotificationCenter notifications;
    RecordingAlertPresenter alerts;
    FilterManager store{folder.path(), false, notifications, alerts};
    const trestle::DarkModeState appearance{};
};

TopicFilterPtr userFilter(const QString &name)
{
    return std::make_shared<TopicFilter>(TopicFilter::unstoredId, name, TopicFilterBehavior::exclude,
                                         QList<TopicFilterCondition>{{Platform::iOS, "13.0", ComparisonOperator::less}});
}

TEST_F(FilterEditor, ANewFilterOpensEmpty)
{
    FilterViewController sheet(store, alerts, versions, appearance);
    sheet.configure(nullptr);
    EXPECT_TRUE(sheet.isNew());
    EXPECT_EQ(sheet.nameTextField()->text(), QString());
    EXPECT_TRUE(sheet.includeRadio()->isChecked());
    EXPECT_TRUE(sheet.conditionCells().isEmpty());
    EXPECT_NE(sheet.addCell(), nullptr);
    EXPECT_TRUE(sheet.deleteButton()->isHidden());
    EXPECT_EQ(sheet.saveButton()->text(), QStringLiteral("Create Filter"));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
}

TEST_F(FilterEditor, SavingNeedsANameAConditionAndEveryVersion)
{
    const struct {
        QString name;
        QStringList conditionVersions;
        bool enabled;
    } cases[] = {
        {"", {"11.0"}, false},      {" ", {"11.0"}, true},           {"Recent", {}, false},
        {"Recent", {"11.0"}, true}, {"Recent", {"11.0", ""}, false}, {"Recent", {"11.0", "10.15"}, true},
    };
    for (const auto &c : cases) {
        QList<TopicFilterCondition> conditions;
        for (const QString &version : c.conditionVersions)
            conditions.append({Platform::macOS, version, ComparisonOperator::greater_or_equal});
        FilterViewController sheet(store, alerts, versions, appearance);
        sheet.configure(std::make_shared<TopicFilter>(12, c.name, TopicFilterBehavior::include, conditions));
        EXPECT_EQ(sheet.saveButton()->isEnabled(), c.enabled) << c.name.toStdString() << " " << c.conditionVersions.join(',').toStdString();
    }
}

TEST_F(FilterEditor, ConditionRowsEditTheFilter)
{
    FilterViewController sheet(store, alerts, versions, appearance);
    sheet.configure(nullptr);
    QTest::keyClicks(sheet.nameTextField(), QStringLiteral("Mine"));
    EXPECT_EQ(sheet.topicFilter()->name(), QStringLiteral("Mine"));
    EXPECT_FALSE(sheet.saveButton()->isEnabled());

    sheet.addCell()->addButton()->click();
    ASSERT_EQ(sheet.conditionCells().size(), 1);
    FilterConditionTableViewCell *row = sheet.conditionCells()[0];
    EXPECT_EQ(row->platformPopUp()->currentText(), QStringLiteral("macOS"));
    EXPECT_EQ(row->operatorPopUp()->currentData().toInt(), int(ComparisonOperator::equal));
    EXPECT_EQ(row->versionPopUp()->currentText(), QStringLiteral("10.15"));
    EXPECT_TRUE(sheet.saveButton()->isEnabled());

    // Another platform has other versions: the row's version is gone until one is chosen.
    row->platformPopUp()->setCurrentIndex(row->platformPopUp()->findData(int(Platform::iOS)));
    row->changedPlatform();
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].platform, Platform::iOS);
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].version, QString());
    EXPECT_EQ(row->versionPopUp()->currentIndex(), -1);
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    row->versionPopUp()->setCurrentIndex(1);
    row->changedVersion();
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].version, QStringLiteral("16.1"));
    EXPECT_TRUE(sheet.saveButton()->isEnabled());

    // A second row, then the first removed: the remaining row edits the right condition.
    sheet.addCell()->addButton()->click();
    sheet.conditionCells()[0]->deleteButton()->click();
    ASSERT_EQ(sheet.topicFilter()->conditions().size(), 1);
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].platform, Platform::macOS);
    FilterConditionTableViewCell *left = sheet.conditionCells()[0];
    left->operatorPopUp()->setCurrentIndex(left->operatorPopUp()->findData(int(ComparisonOperator::greater)));
    left->changedOperator();
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].op, ComparisonOperator::greater);
}

TEST_F(FilterEditor, AVersionTheListLacksIsClearedWhenShown)
{
    FilterViewController sheet(store, alerts, {{Platform::macOS, {"11.0"}}}, appearance);
    sheet.configure(nullptr);
    sheet.addCell()->addButton()->click(); // macOS 10.15, not in this list
    EXPECT_EQ(sheet.topicFilter()->conditions()[0].version, QString());
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
}

TEST_F(FilterEditor, CreatingReportsTheNewIdAndADuplicateNameIsRefused)
{
    FilterViewController sheet(store, alerts, versions, appearance);
    QSignalSpy finished(&sheet, &FilterViewController::sheetDidFinish);
    sheet.configure(userFilter(QStringLiteral("WWDC '21")));
    sheet.configure(nullptr);
    sheet.topicFilter()->setName(QStringLiteral("WWDC '21"));
    sheet.topicFilter()->conditions().append({Platform::macOS, "11.0", ComparisonOperator::equal});
    sheet.save();
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("Already Exists"));
    EXPECT_EQ(alerts.requests[0].informativeText,
              QStringLiteral("A filter named 'WWDC '21' already exists. Please select a different name."));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(sheet.topicFilter()->conditions().size(), 1);

    sheet.topicFilter()->setName(QStringLiteral("Mine"));
    sheet.save();
    ASSERT_EQ(finished.count(), 1);
    const auto result = finished[0][0].value<FilterSheetResult>();
    EXPECT_EQ(result, (FilterSheetResult{FilterSheetResult::Kind::created, true, 10}));
    ASSERT_TRUE(store.filterWithId(10));
    EXPECT_EQ(store.filterWithId(10)->name(), QStringLiteral("Mine"));
}

// A filter the store could not write is not reported as made: the user hears why and
// keeps the sheet with the input.
TEST_F(FilterEditor, AFilterThatCannotBeWrittenIsNotReportedAsSaved)
{
    QFile::remove(QDir(folder.path()).filePath(QStringLiteral("filters.json")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("filters.json/blocked"))); // no file can go there
    FilterViewController sheet(store, alerts, versions, appearance);
    QSignalSpy finished(&sheet, &FilterViewController::sheetDidFinish);
    sheet.configure(userFilter(QStringLiteral("Mine")));
    sheet.configure(nullptr);
    sheet.topicFilter()->setName(QStringLiteral("Mine"));
    sheet.topicFilter()->conditions().append({Platform::macOS, "11.0", ComparisonOperator::equal});
    const qsizetype before = store.filters().size();
    sheet.save();
    EXPECT_EQ(finished.count(), 0);
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("The Filter Could Not Be Saved"));
    EXPECT_EQ(store.filters().size(), before);
    EXPECT_EQ(sheet.topicFilter()->name(), QStringLiteral("Mine"));
}

TEST_F(FilterEditor, CancelLeavesTheStoreAndDeleteAsksFirst)
{
    const TopicFilterPtr stored = store.filters()[1];
    const QString name = stored->name();
    FilterViewController sheet(store, alerts, versions, appearance);
    QSignalSpy finished(&sheet, &FilterViewController::sheetDidFinish);
    QSignalSpy cancelled(&sheet, &FilterViewController::cancelled);
    sheet.configure(stored->copy());
    EXPECT_FALSE(sheet.deleteButton()->isHidden());
    EXPECT_EQ(sheet.saveButton()->text(), QStringLiteral("Update"));
    sheet.topicFilter()->setName(QStringLiteral("Changed"));
    sheet.cancel();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(stored->name(), name);

    alerts.response = AlertResponse::secondButton; // "Cancel"
    sheet.deleteFilter();
    EXPECT_EQ(alerts.requests.last().messageText, QStringLiteral("Confirmation Required"));
    EXPECT_EQ(alerts.requests.last().buttonTitles, (QStringList{"Delete Filter", "Cancel"}));
    EXPECT_TRUE(store.filterWithId(stored->id()));

    alerts.response = AlertResponse::firstButton;
    sheet.deleteFilter();
    EXPECT_FALSE(store.filterWithId(stored->id()));
    EXPECT_EQ(finished.count(), 0); // reported on the next turn of the event loop
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_EQ(finished[0][0].value<FilterSheetResult>(), (FilterSheetResult{FilterSheetResult::Kind::deleted, true, stored->id()}));
}

} // namespace

} // namespace quillmark
