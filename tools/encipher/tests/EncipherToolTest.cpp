#include "Trestle/MagicWand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using trestle::MagicWand;

namespace {

class EncipherTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        write(QStringLiteral("Views/Text/__main.rtfd/TXT.rtf"), "{\\rtf1 main}");
        write(QStringLiteral("Views/Text/init-1.rtfd/TXT.rtf"), "{\\rtf1 entry}");
        write(QStringLiteral("Views/Text/init-1.rtfd/picture.png"), "not text");
        write(QStringLiteral("Views/loose/TXT.rtf"), "{\\rtf1 not in a document folder}");
    }

    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &relative)
    {
        QFile file(dir.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int run(const QStringList &arguments, const QByteArray &input, QByteArray *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(ENCIPHER_TOOL), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the tool did not finish within 30 s";
            return -1;
        }
        if (process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "the tool crashed";
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput();
        return process.exitCode();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(EncipherTool, DerivesTheKeyFromThePassPhraseOnStandardInput)
{
    QByteArray printed;
    ASSERT_EQ(run({QStringLiteral("--print-key"), dir.path()}, "correct horse\n", &printed), 0);

    const auto pair = MagicWand::deriveContentKey("correct horse", "org.quillmark.Quillmark");
    EXPECT_EQ(pair.key.toHex(), "b7a80ad97f3997ad28f523693c9346828a8722d0e60eb52accbc9c91b1739bb9");
    EXPECT_TRUE(printed.startsWith("0xb7, 0xa8, 0x0a,"));
    const MagicWand wand(pair);
    EXPECT_EQ(wand.decipher(read(QStringLiteral("Views/Text/__main.rtfd/TXT.rtx"))), "{\\rtf1 main}");
    EXPECT_EQ(wand.decipher(read(QStringLiteral("Views/Text/init-1.rtfd/TXT.rtx"))), "{\\rtf1 entry}");
    EXPECT_EQ(read(QStringLiteral("Views/Text/__main.rtfd/TXT.rtf")), "{\\rtf1 main}");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Views/loose/TXT.rtx"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Views/Text/init-1.rtfd/picture.rtx"))));
}

TEST_F(EncipherTool, ContentKeyModeMakesDocumentsTheProgramReads)
{
    ASSERT_EQ(run({QStringLiteral("--content-key"), dir.path()}, QByteArray()), 0);
    EXPECT_EQ(MagicWand::decrypt(read(QStringLiteral("Views/Text/__main.rtfd/TXT.rtx"))), "{\\rtf1 main}");
}

TEST_F(EncipherTool, RefusesToRunWithoutAPassPhrase)
{
    EXPECT_EQ(run({dir.path()}, QByteArray()), 2);
    EXPECT_EQ(run({dir.path()}, "\n"), 2);
    EXPECT_EQ(run({QStringLiteral("--content-key"), QStringLiteral("--print-key"), dir.path()}, QByteArray()), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Views/Text/__main.rtfd/TXT.rtx"))));
}
