#include "Trestle/DocumentCipher.h"
#include "Trestle/MagicWand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using trestle::ContentKey;
using trestle::MagicWand;
using Kind = MagicWand::Error::Kind;

namespace {

template <typename F>
std::optional<MagicWand::Error> errorOf(F &&call)
{
    try {
        call();
    } catch (const MagicWand::Error &error) {
        return error;
    }
    return std::nullopt;
}

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

} // namespace

TEST(MagicWand, MatchesTheNistAes256CbcVectors)
{
    // NIST SP 800-38A, F.2.5 and F.2.6; the fifth block is the PKCS#7 padding.
    const QByteArray key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cipher = hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
                                  "3f461796d6b0d6b2e0c2a72b4d80e644");
    const MagicWand wand(key, iv);
    EXPECT_EQ(wand.encipher(plain).toHex(), cipher.toHex());
    EXPECT_EQ(wand.decipher(cipher), plain);
}

TEST(MagicWand, MatchesTheRfc6070Pbkdf2Vectors)
{
    const struct {
        QByteArray password, salt;
        int iterations, length;
        const char *expected;
    } cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MagicWand::pbkdf2Sha1(c.password, c.salt, c.iterations, c.length).toHex(), QByteArray(c.expected));
    EXPECT_EQ(MagicWand::createKey("password", "salt").toHex(), "a2c2646186828474b754591a547c18f132d88d744c152655a470161a1a052135");
}

TEST(MagicWand, RoundTripsAndPadsToWholeBlocks)
{
    for (const QByteArray &data :
         {QByteArray(), QByteArray(15, 'x'), QByteArray(16, 'y'), QByteArray("{\\rtf1\\ansi text}"), QByteArray(1000, '\0')}) {
        const QByteArray cipher = MagicWand::encryptContent(data);
        EXPECT_EQ(cipher.size(), (data.size() / 16 + 1) * 16);
        EXPECT_EQ(MagicWand::decrypt(cipher), data);
    }
}

TEST(MagicWand, RefusesBadInput)
{
    const QByteArray key(32, 'k');
    const QByteArray iv(16, 'i');
    const struct {
        QByteArray key, iv;
        Kind kind;
    } lengths[] = {
        {QByteArray(31, 'k'), iv, Kind::badKeyLength},
        {key, QByteArray(15, 'i'), Kind::badInputVectorLength},
        {QByteArray(), QByteArray(), Kind::badKeyLength},
        {QByteArray(33, 'k'), QByteArray(17, 'i'), Kind::badKeyLength},
    };
    for (const auto &c : lengths) {
        const auto error = errorOf([&] { MagicWand(c.key, c.iv); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), c.kind);
    }

    const MagicWand wand(key, iv);
    const auto misaligned = errorOf([&] { wand.decipher(QByteArray(20, 'x')); });
    ASSERT_TRUE(misaligned);
    EXPECT_EQ(misaligned->kind(), Kind::cryptoFailed);

    // A whole block under the wrong key fails the padding check (or, rarely, decodes to
    // garbage); either way the plain text never comes back.
    const QByteArray cipher = wand.encipher("secret text");
    const MagicWand other(QByteArray(32, 'K'), iv);
    QByteArray decoded;
    const auto wrongKey = errorOf([&] { decoded = other.decipher(cipher); });
    EXPECT_TRUE(wrongKey ? wrongKey->kind() == Kind::cryptoFailed : decoded != "secret text");

    EXPECT_EQ(errorOf([&] { MagicWand::crypt("x", MagicWand::Operation::encrypt, QByteArray(20, 'k'), iv); })->status(),
              MagicWand::keySizeError);
    EXPECT_EQ(errorOf([&] { MagicWand::crypt("x", MagicWand::Operation::encrypt, key, QByteArray(8, 'i')); })->status(),
              MagicWand::paramError);
}

TEST(MagicWand, GivesFreshRandomBytes)
{
    EXPECT_EQ(MagicWand::randomSalt().size(), 8);
    EXPECT_EQ(MagicWand::randomIv().size(), 16);
    EXPECT_EQ(MagicWand::randomData(5).size(), 5);
    EXPECT_NE(MagicWand::randomIv(), MagicWand::randomIv());
}

TEST(MagicWand, ContentKeyComesFromItsSource)
{
    const ContentKey builtIn = MagicWand::builtInCipherKeyAndIV();
    EXPECT_EQ(builtIn.key.size(), 32);
    EXPECT_EQ(builtIn.iv.size(), 16);
    const QByteArray withBuiltIn = MagicWand::encryptContent("card");

    MagicWand::setContentKeySource([] { return ContentKey{QByteArray(32, 'a'), QByteArray(16, 'b')}; });
    const QByteArray withSetting = MagicWand::encryptContent("card");
    EXPECT_NE(withSetting, withBuiltIn);
    EXPECT_EQ(MagicWand(QByteArray(32, 'a'), QByteArray(16, 'b')).decipher(withSetting), "card");

    MagicWand::setContentKeySource([] { return ContentKey{QByteArray(16, 'a'), QByteArray(16, 'b')}; });
    const auto shortKey = errorOf([] { MagicWand::decrypt(QByteArray(16, 'x')); });
    ASSERT_TRUE(shortKey);
    EXPECT_EQ(shortKey->kind(), Kind::badKeyLength);

    MagicWand::setContentKeySource(nullptr);
    EXPECT_EQ(MagicWand::encryptContent("card"), withBuiltIn);
}

TEST(EncipherDocumentTree, ReportsDocumentsThatCannotBeEnciphered)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("a/__main.rtfd")));
    QDir().mkpath(dir.filePath(QStringLiteral("b/__main.rtfd/TXT.rtx"))); // a folder in the way
    for (const char *path : {"a/__main.rtfd/TXT.rtf", "b/__main.rtfd/TXT.rtf"}) {
        QFile file(dir.filePath(QString::fromUtf8(path)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 x}");
    }
    const auto result = trestle::encipherDocumentTree(dir.path(), MagicWand(MagicWand::builtInCipherKeyAndIV()));
    EXPECT_EQ(result.enciphered.size(), 1);
    EXPECT_EQ(result.failures.size(), 1);
}
