#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// Every test executable starts here: a headless QApplication whose XDG folders
// point into a fresh temporary folder, so no test reads or writes the user's files.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QByteArray root = home.path().toLocal8Bit();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", QByteArray(root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", QByteArray(root + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", QByteArray(root + "/cache").constData(), 1);
    setenv("XDG_STATE_HOME", QByteArray(root + "/state").constData(), 1);
    setenv("XDG_RUNTIME_DIR", QByteArray(root + "/runtime").constData(), 1);
    setenv("TMPDIR", QByteArray(root + "/tmp").constData(), 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char *sub : {"/config", "/data", "/cache", "/state", "/runtime", "/tmp"})
        QDir().mkpath(home.path() + QString::fromLatin1(sub));
    // Qt warns about a runtime folder others may read.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationName(QStringLiteral("org.quillmark.Quillmark"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
