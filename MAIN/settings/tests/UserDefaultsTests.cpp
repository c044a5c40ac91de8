#include "MAIN/settings/UserDefaults.h"

#include "MAIN/services/tests/FileReplacements.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillmark {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(UserDefaults, StandardFileLivesInTheConfigFolder)
{
    EXPECT_TRUE(UserDefaults::standardPath().endsWith("/config/org.quillmark.Quillmark/settings.json"))
        << UserDefaults::standardPath().toStdString();
}

TEST(UserDefaults, TypesSurviveTheFile)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    {
        UserDefaults defaults(path, presenter);
        ASSERT_TRUE(defaults.setObject("Flag", true));
        ASSERT_TRUE(defaults.setObject("Size", 1.25));
        ASSERT_TRUE(defaults.setObject("Count", 3));
        ASSERT_TRUE(defaults.setObject("Name", "Quill"));
        ASSERT_TRUE(defaults.setObject("Margins", QVariantMap{{"top", 1.0}}));
        ASSERT_TRUE(defaults.setObject("Gone", "x"));
        ASSERT_TRUE(defaults.removeObject("Gone"));
    }
    UserDefaults again(path, presenter);
    EXPECT_EQ(again.object("Flag").typeId(), QMetaType::Bool);
    EXPECT_TRUE(again.boolForKey("Flag"));
    EXPECT_DOUBLE_EQ(again.doubleForKey("Size"), 1.25);
    EXPECT_DOUBLE_EQ(again.doubleForKey("Count"), 3);
    EXPECT_EQ(again.stringForKey("Name"), "Quill");
    EXPECT_EQ(again.dictionaryForKey("Margins"), (QVariantMap{{"top", 1.0}}));
    EXPECT_FALSE(again.contains("Gone"));
    EXPECT_FALSE(again.stringForKey("Size"));
    EXPECT_DOUBLE_EQ(again.doubleForKey("Name"), 0);
}

// Each write flushes the disk: one that leaves the file's JSON as it is does not happen, with the
// file read at start as after one of its own writes.
TEST(UserDefaults, WritesOnlyWhatChangesTheFile)
{
    RecordingAlertPresenter presenter;
    struct Case {
        const char *name;
        QVariant stored; // invalid: the key is absent
        QVariant value; // invalid: the key is removed
        bool writes;
    };
    const Case cases[] = {
        {"same Boolean", true, true, false},
        {"changed Boolean", true, false, true},
        {"same text", "Quill", "Quill", false},
        {"changed text", "Quill", "Mark", true},
        {"same dictionary", QVariantMap{{"top", 1.0}}, QVariantMap{{"top", 1.0}}, false},
        {"changed dictionary", QVariantMap{{"top", 1.0}}, QVariantMap{{"top", 2.0}}, true},
        {"the same number as a Boolean", 1, true, true},
        {"the same number as a text", 1, "1", true},
        {"an integer as a double: the same JSON number", 1, 1.0, false},
        {"removal", "Quill", QVariant(), true},
        {"removal of an absent key", QVariant(), QVariant(), false},
        {"a new key", QVariant(), false, true},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        {
            UserDefaults first(path, presenter);
            ASSERT_TRUE(first.setObject("Other", 1));
            if (c.stored.isValid()) {
                ASSERT_TRUE(first.setObject("Key", c.stored));
            }
        }
        UserDefaults defaults(path, presenter);
        FileReplacements writes(path);
        EXPECT_TRUE(defaults.setObject("Key", c.value)) << c.name;
        EXPECT_EQ(writes.take(), c.writes ? 1 : 0) << c.name;
        EXPECT_TRUE(defaults.setObject("Key", c.value)) << c.name;
        EXPECT_EQ(writes.take(), 0) << c.name << ", again";
        EXPECT_EQ(UserDefaults(path, presenter).object("Key"), defaults.object("Key")) << c.name;
    }
}

// A change kept for the next write reaches the file with it, even when that write's own value
// is the one the file holds.
TEST(UserDefaults, ChangeForTheNextWriteGoesWithIt)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    UserDefaults defaults(path, presenter);
    ASSERT_TRUE(defaults.setObject("Running", true));
    FileReplacements writes(path);
    EXPECT_TRUE(defaults.setObject("Version", "2.1", UserDefaults::Write::withNext));
    EXPECT_EQ(writes.take(), 0);
    EXPECT_FALSE(UserDefaults(path, presenter).contains("Version"));
    EXPECT_EQ(defaults.stringForKey("Version"), "2.1");
    EXPECT_TRUE(defaults.setObject("Running", true));
    EXPECT_EQ(writes.take(), 1);
    EXPECT_EQ(UserDefaults(path, presenter).stringForKey("Version"), "2.1");
}

TEST(UserDefaults, BooleanReadingOfOtherTypes)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("settings.json"), presenter);
    struct Case {
        QVariant stored;
        bool expected;
    };
    const Case cases[] = {
        {QVariant(), false},
        {true, true},
        {false, false},
        {0, false},
        {2, true},
        {0.5, true},
        {"YES", true},
        {"true", true},
        {"no", false},
        {"1", true},
        {"0", false},
        {"word", false},
        {QVariantMap{{"a", 1}}, false},
    };
    for (const Case &c : cases) {
        defaults.setObject("B", c.stored);
        EXPECT_EQ(defaults.boolForKey("B"), c.expected) << c.stored.toString().toStdString();
    }
}

TEST(UserDefaults, UnreadableFileIsKeptAsideAndNeverOverwritten)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    for (const QByteArray &bad : {QByteArray("{\"DarkMode\": tru"), QByteArray("[1, 2]")}) {
        writeFile(path, bad);
        UserDefaults defaults(path, presenter);
        EXPECT_FALSE(defaults.contains("DarkMode"));
        EXPECT_TRUE(defaults.setObject("CardDrawBorder", true));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter.requests.size(), 2); // once per unreadable file

    QFile aside(path + ".unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "{\"DarkMode\": tru");
    EXPECT_TRUE(QFile::exists(path + ".unreadable-2"));
    EXPECT_TRUE(UserDefaults(path, presenter).boolForKey("CardDrawBorder"));
}

// A settings file that links to a file in another folder (a kept copy of dotfiles, say) is set aside
// like an unreadable one: the file it names is never rewritten or replaced, and the user is told.
TEST(UserDefaults, ASettingsFileLinkingOutOfItsFolderIsSetAside)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    const QString target = dir.filePath("dotfiles/settings.json");
    writeFile(target, "{\"DarkMode\": true}");
    const QString path = dir.filePath("config/settings.json");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    ASSERT_TRUE(QFile::link(target, path));

    UserDefaults defaults(path, presenter);
    EXPECT_FALSE(defaults.contains("DarkMode"));
    EXPECT_TRUE(defaults.setObject("CardDrawBorder", true));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(QFileInfo(path + ".unreadable").isSymLink());
    QFile named(target);
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_EQ(named.readAll(), "{\"DarkMode\": true}");
    QCoreApplication::processEvents();
    ASSERT_EQ(presenter.requests.size(), 1);
    EXPECT_TRUE(presenter.requests.first().informativeText.contains(target)) << qPrintable(presenter.requests.first().informativeText);
}

TEST(UserDefaults, WriteFailureReachesTheCaller)
{
    RecordingAlertPresenter presenter;
    QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "a file where the settings folder should be");
    UserDefaults defaults(dir.filePath("blocker/settings.json"), presenter);
    EXPECT_FALSE(defaults.setObject("CardDrawBorder", true));
    EXPECT_FALSE(defaults.lastError().isEmpty());
    EXPECT_TRUE(defaults.boolForKey("CardDrawBorder")); // kept in memory all the same

    // Once the folder can be made, setting the same value again writes what was not saved.
    ASSERT_TRUE(QFile::remove(dir.filePath("blocker")));
    EXPECT_TRUE(defaults.setObject("CardDrawBorder", true));
    EXPECT_TRUE(defaults.lastError().isEmpty());
    EXPECT_TRUE(UserDefaults(dir.filePath("blocker/settings.json"), presenter).boolForKey("CardDrawBorder"));
}

} // namespace quillmark
