#include "Trestle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>

using namespace trestle;

namespace {

class ResourceRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("root/DOCS/SNIPPETS/Circle.rtfd")));
        touch(QStringLiteral("root/DOCS/SNIPPETS/Circle.rtfd/TXT.rtf"));
        touch(QStringLiteral("root/DOCS/SNIPPETS/Circle.rtfd/image.png"));
        touch(QStringLiteral("secret"));
        QFile::link(base.filePath(QStringLiteral("secret")), base.filePath(QStringLiteral("root/DOCS/escape")));
        setResourceRoot(base.filePath(QStringLiteral("root")));
    }
    void TearDown() override { setResourceRoot(QString()); }

    void touch(const QString &relative)
    {
        QFile file(base.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir base;
};

} // namespace

TEST_F(ResourceRoot, ResolvesOnlyInsideTheRoot)
{
    QFile::link(base.filePath(QStringLiteral("gone")), base.filePath(QStringLiteral("root/DOCS/nowhere")));
    const QString root = QDir(base.filePath(QStringLiteral("root"))).canonicalPath();
    const QString escape = QDir(base.path()).canonicalPath() + QStringLiteral("/secret");
    // What is there but refused is told; what is not there at all, or not asked for inside the root, is not.
    const std::pair<const char *, QString> refused[] = {
        {"DOCS/missing", {}},
        {"DOCS/SNIPPETS/Circle.rtfd/missing", {}},
        {"DOCS/missing/TXT.rtf", {}},
        {"../secret", {}},
        {"DOCS/../../secret", {}},
        {"DOCS/escape", "leads out of the resources through a symbolic link, to " + escape},
        {"DOCS/nowhere", "a symbolic link that leads nowhere"},
        {"", {}},
        {"/etc/passwd", {}},
    };
    // The same answers from the folders' names as from the system.
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "from the folders' names" : "from the system");
        keepResourceListings(listed);
        EXPECT_EQ(resourcePath(QStringLiteral("DOCS/SNIPPETS/Circle"), QStringLiteral("rtfd")),
                  root + QStringLiteral("/DOCS/SNIPPETS/Circle.rtfd"));
        EXPECT_EQ(resourcePath(QStringLiteral("DOCS//SNIPPETS/./Circle.rtfd/TXT.rtf")),
                  root + QStringLiteral("/DOCS/SNIPPETS/Circle.rtfd/TXT.rtf"));
        EXPECT_EQ(resourcePath(QStringLiteral(".")), root);
        for (const auto &[path, why] : refused) {
            QString refusal;
            EXPECT_TRUE(resourcePath(QString::fromUtf8(path), &refusal).isEmpty()) << path;
            EXPECT_EQ(refusal, why) << path;
        }
        EXPECT_TRUE(resourcePath(base.filePath(QStringLiteral("secret"))).isEmpty());
    }
    keepResourceListings(false);
}

TEST_F(ResourceRoot, ListsTheFilesOfAFolder)
{
    const QStringList files = resourceFiles(QStringLiteral("DOCS/SNIPPETS/Circle.rtfd"));
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("/TXT.rtf")));
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("/image.png")));
    EXPECT_TRUE(resourceFiles(QStringLiteral("DOCS/none")).isEmpty());
    EXPECT_TRUE(resourceFiles(QStringLiteral("..")).isEmpty());
}

TEST(ResourceRootDefault, SitsBesideTheExecutables)
{
    EXPECT_EQ(resourceRoot(), QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillmark")));
}

TEST(BundleVersion, ReadsTheInformationDictionary)
{
    EXPECT_FALSE(bundleVersion().isEmpty());
    EXPECT_EQ(bundleVersion(), shortVersionString());

    setBundleInfo(QVariantMap{{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.1")}});
    EXPECT_EQ(bundleVersion(), QString());
    EXPECT_EQ(shortVersionString(), QStringLiteral("2.1"));
    setBundleInfo(QVariantMap{{QStringLiteral("CFBundleVersion"), 42}});
    EXPECT_EQ(bundleVersion(), QString());
    setBundleInfo(QVariantMap());
    EXPECT_EQ(shortVersionString(), QString());
    setBundleInfo(std::nullopt);
}
