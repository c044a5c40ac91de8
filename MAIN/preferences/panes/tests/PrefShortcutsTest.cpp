#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/shortcuts/MenuItemLookup.h"
#include "MAIN/settings/shortcuts/ModifierFlags.h"
#include "MAIN/preferences/panes/PrefShortcutsController.h"
#include "MAIN/preferences/panes/FiltersPopOverHelpController.h"
#include "MAIN/preferences/panes/PreferencesWindow.h"
#include "MAIN/preferences/panes/ShortcutTableCellView.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

using M = ModifierFlags;
using Action = KeyboardSetup::Action;
using Key = KeyboardSetup::ShortcutKey;

// The Shortcuts pane in a preferences window, over a table of its own whose "Shortcuts"
// lives in memory, with a menu bar that holds two table items and one fixed item.
class ShortcutsPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        setup = std::make_unique<KeyboardSetup>(KeyboardSetup::Storage{[this] { return stored; },
                                                                       [this](const QJsonObject &object) {
                                                                           stored = object;
                                                                           ++writes;
                                                                       }},
                                                hotKeys);
        QMenu *file = bar.addMenu(QStringLiteral("File"));
        newTabItem = file->addAction(QStringLiteral("New Tab"));
        setMenuItemTag(newTabItem, int(Action::newTab));
        saveItem = file->addAction(QStringLiteral("Save"));
        saveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        QMenu *view = bar.addMenu(QStringLiteral("View"));
        zoomOutItem = view->addAction(QStringLiteral("Zoom Out"));
        setMenuItemTag(zoomOutItem, int(Action::zoomOut));
        setup->addMenuRoot(&bar);

        pane = new PrefShortcutsController(*setup, alerts);
        window.addPane(QStringLiteral("Shortcuts"), QIcon(), pane);
        window.resize(640, 520);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    ShortcutTableCellView *cell(Action action) const { return pane->cellFor(int(action)); }

    void capture(Action action, int key, Qt::KeyboardModifiers modifiers)
    {
        ShortcutInputView *field = cell(action)->shortcutInput();
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->isCapturing());
        QTest::keyClick(field, Qt::Key(key), modifiers);
    }

    QJsonValue stored;
    int writes = 0;
    GlobalHotKeys hotKeys;
    std::unique_ptr<KeyboardSetup> setup;
    QMenuBar bar;
    QAction *newTabItem = nullptr;
    QAction *saveItem = nullptr;
    QAction *zoomOutItem = nullptr;
    RecordingAlertPresenter alerts;
    PreferencesWindow window;
    PrefShortcutsController *pane = nullptr;
};

QJsonValue json(const char *text) { return QJsonDocument::fromJson(text).object(); }

TEST_F(ShortcutsPane, ACapturedKeyIsShownAppliedAndSavedWhileMenuShortcutsWait)
{
    QAction closeEverywhere(&window);
    closeEverywhere.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    closeEverywhere.setShortcutContext(Qt::ApplicationShortcut);
    window.addAction(&closeEverywhere);
    QSignalSpy closed(&closeEverywhere, &QAction::triggered);

    ShortcutInputView *field = cell(Action::newTab)->shortcutInput();
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(window.disableMainMenu());
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);

    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(field->isCapturing());
    EXPECT_FALSE(window.disableMainMenu());
    EXPECT_EQ(field->text(), QStringLiteral("Ctrl+W"));
    EXPECT_EQ(newTabItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(stored, json(R"({"1001": {"key": "w", "mask": 1048576}})"));

    // Once the capture is over, the shortcut acts again.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ShortcutsPane, EscapeEndsTheCaptureAndKeepsTheKey)
{
    capture(Action::newTab, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(cell(Action::newTab)->shortcutInput()->isCapturing());
    EXPECT_EQ(cell(Action::newTab)->shortcutInput()->text(), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(writes, 0);
}

// The help opens on the screen however close to its edge the window stands.
TEST_F(ShortcutsPane, TheHelpOpensOnTheScreenBesideAWindowAtItsLeftEdge)
{
    const QRect area = window.screen()->availableGeometry();
    window.move(area.topLeft());
    QPushButton *help = nullptr;
    for (QPushButton *button : pane->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("?"))
            help = button;
    ASSERT_TRUE(help);
    help->click();
    auto *popup = pane->findChild<FiltersPopOverHelpController *>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(area.contains(popup->frameGeometry())) << popup->frameGeometry().x() << "," << popup->frameGeometry().y();
    popup->close();
}

TEST_F(ShortcutsPane, AKeyAnotherCommandHasIsRefusedWithAMessage)
{
    capture(Action::zoomOut, Qt::Key_Plus, Qt::ControlModifier); // Zoom In's key
    ASSERT_EQ(alerts.requests.size(), 1);
    EXPECT_EQ(alerts.requests[0].messageText, QStringLiteral("Shortcut Already in Use"));
    EXPECT_TRUE(alerts.requests[0].informativeText.contains(QStringLiteral("\"Zoom In\"")));
    EXPECT_EQ(*setup->mappings().value(Action::zoomOut), Key(QStringLiteral("-"), M::command));
    EXPECT_EQ(zoomOutItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(cell(Action::zoomOut)->shortcutInput()->text(), QStringLiteral("Ctrl+-"));
    EXPECT_EQ(writes, 0);
}

TEST_F(ShortcutsPane, AKeyAFixedMenuItemHasIsStoredMarkedRedAndNotApplied)
{
    capture(Action::newTab, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(stored, json(R"({"1001": {"key": "s", "mask": 1048576}})"));
    EXPECT_EQ(newTabItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(saveItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(cell(Action::newTab)->conflicts(), ShortcutTableCellView::menuConflict);
    EXPECT_TRUE(cell(Action::newTab)->shortcutInput()->exclamation());
    EXPECT_FALSE(cell(Action::zoomOut)->shortcutInput()->exclamation());
}

TEST_F(ShortcutsPane, AShiftedDigitOffersBothReadings)
{
    capture(Action::newTab, Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier);
    ShortcutTableCellView *row = cell(Action::newTab);
    EXPECT_TRUE(row->optionAButton()->isVisible());
    EXPECT_EQ(*setup->mappings().value(Action::newTab), Key(QStringLiteral("!"), M::command | M::shift));

    row->selectOptionB();
    EXPECT_EQ(*setup->mappings().value(Action::newTab), Key(QStringLiteral("!"), M::command));
    EXPECT_EQ(row->shortcutInput()->text(), QStringLiteral("Ctrl+!"));
    EXPECT_EQ(newTabItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Exclam));

    row->selectOptionA();
    EXPECT_EQ(*setup->mappings().value(Action::newTab), Key(QStringLiteral("!"), M::command | M::shift));
    const int writesBefore = writes;
    row->selectOptionA();
    EXPECT_EQ(writes, writesBefore);
}

TEST_F(ShortcutsPane, ResettingARowAndTheWholeTableIsSaved)
{
    capture(Action::newTab, Qt::Key_T, Qt::ControlModifier);
    capture(Action::zoomOut, Qt::Key_Underscore, Qt::ControlModifier);
    cell(Action::newTab)->resetShortcut();
    EXPECT_EQ(newTabItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(stored, json(R"({"4003": {"key": "_", "mask": 1048576}})"));

    pane->resetToDefaults();
    EXPECT_EQ(stored, QJsonValue(QJsonObject()));
    EXPECT_EQ(cell(Action::zoomOut)->shortcutInput()->text(), QStringLiteral("Ctrl+-"));
    EXPECT_EQ(zoomOutItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // The rows show the table's new shortcut records.
    EXPECT_EQ(cell(Action::zoomOut)->shortcut()->shortcutKey, setup->mappings().value(Action::zoomOut));
}

} // namespace

namespace {

// The text fills the field's height less its margins, unless a size is set that fits.
TEST(ShortcutInputView, TextSizeFollowsTheFieldHeight)
{
    GlobalHotKeys hotKeys;
    ShortcutInputView field(hotKeys);
    field.resize(150, 22);
    const QFont automatic22 = field.textFont();
    field.setFontSize(8);
    EXPECT_LT(field.textFont().pointSizeF(), automatic22.pointSizeF());
    field.setFontSize(30);
    EXPECT_DOUBLE_EQ(field.textFont().pointSizeF(), automatic22.pointSizeF());
    field.setFontSize(0);
    field.resize(150, 40);
    EXPECT_GT(field.textFont().pointSizeF(), automatic22.pointSizeF());
    EXPECT_LE(QFontMetricsF(field.textFont()).height(), 40 - 2 * field.verticalMargins() + 0.5);
}

} // namespace

} // namespace quillmark
