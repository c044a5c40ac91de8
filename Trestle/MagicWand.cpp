#include "Trestle/MagicWand.h"

#include "Trestle/OpenSslLibrary.h"

#include <memory>

namespace trestle {

namespace {

MagicWand::ContentKeySource &contentKeySource()
{
    static MagicWand::ContentKeySource source;
    return source;
}

[[noreturn]] void cryptoFailed(qint32 status) { throw MagicWand::Error(MagicWand::Error::Kind::cryptoFailed, status); }

// The library's functions; a missing library fails the cipher as a bad parameter would.
const OpenSslLibrary &openSsl(MagicWand::Error::Kind failure)
{
    if (const OpenSslLibrary *functions = OpenSslLibrary::functions())
        return *functions;
    throw MagicWand::Error(failure, MagicWand::paramError);
}

const EVP_CIPHER *cipherForKeyLength(const OpenSslLibrary &ssl, qsizetype length)
{
    switch (length) {
    case 16: return ssl.aes128Cbc();
    case 24: return ssl.aes192Cbc();
    case 32: return ssl.aes256Cbc();
    default: return nullptr;
    }
}

} // namespace

const char *MagicWand::Error::what() const noexcept
{
    switch (m_kind) {
    case Kind::keyGeneration: return "key generation failed";
    case Kind::cryptoFailed: return "cipher failed";
    case Kind::badKeyLength: return "bad key length";
    case Kind::badInputVectorLength: return "bad initialisation vector length";
    }
    return "cipher error";
}

MagicWand::MagicWand(const QByteArray &key, const QByteArray &iv)
{
    if (key.size() != 32)
        throw Error(Error::Kind::badKeyLength);
    if (iv.size() != 16)
        throw Error(Error::Kind::badInputVectorLength);
    this->key = key;
    this->iv = iv;
}

QByteArray MagicWand::encipher(const QByteArray &data) const { return crypt(data, Operation::encrypt, key, iv); }

QByteArray MagicWand::decipher(const QByteArray &data) const { return crypt(data, Operation::decrypt, key, iv); }

QByteArray MagicWand::crypt(const QByteArray &data, Operation operation, const QByteArray &key, const QByteArray &iv)
{
    const OpenSslLibrary &ssl = openSsl(Error::Kind::cryptoFailed);
    const EVP_CIPHER *cipher = cipherForKeyLength(ssl, key.size());
    if (!cipher)
        cryptoFailed(keySizeError);
    // The IV is read as one whole block; a shorter one would be read past its end.
    if (iv.size() != 16)
        cryptoFailed(paramError);
    if (operation == Operation::decrypt && data.size() % 16 != 0)
        cryptoFailed(alignmentError);

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(ssl.newCipherContext(), ssl.freeCipherContext);
    const int encrypt = operation == Operation::encrypt ? 1 : 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (!context || ssl.cipherInit(context.get(), cipher, nullptr, keyBytes, ivBytes, encrypt) != 1)
        cryptoFailed(paramError);

    QByteArray output(data.size() + 16, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int produced = 0;
    if (ssl.cipherUpdate(context.get(), out, &produced, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) != 1)
        cryptoFailed(paramError);
    int last = 0;
    if (ssl.cipherFinal(context.get(), out + produced, &last) != 1)
        cryptoFailed(decodeError);
    output.truncate(produced + last);
    return output;
}

void MagicWand::prepare() { OpenSslLibrary::functions(); }

QByteArray MagicWand::pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    const OpenSslLibrary &ssl = openSsl(Error::Kind::keyGeneration);
    QByteArray output(length, '\0');
    const int status = ssl.pbkdf2Hmac(password.constData(), int(password.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                                      int(salt.size()), iterations, ssl.sha1(), length, reinterpret_cast<unsigned char *>(output.data()));
    if (status != 1)
        throw Error(Error::Kind::keyGeneration, status);
    return output;
}

QByteArray MagicWand::createKey(const QByteArray &password, const QByteArray &salt) { return pbkdf2Sha1(password, salt, 10000, 32); }

ContentKey MagicWand::deriveContentKey(const QByteArray &passPhrase, const QByteArray &salt)
{
    const QByteArray bytes = pbkdf2Sha1(passPhrase, salt, 10000, 48);
    return {bytes.left(32), bytes.mid(32)};
}

QByteArray MagicWand::randomData(int length)
{
    QByteArray bytes(qMax(length, 0), '\0');
    if (!bytes.isEmpty() &&
        openSsl(Error::Kind::cryptoFailed).randomBytes(reinterpret_cast<unsigned char *>(bytes.data()), int(bytes.size())) != 1)
        cryptoFailed(paramError);
    return bytes;
}

QByteArray MagicWand::randomSalt() { return randomData(8); }

QByteArray MagicWand::randomIv() { return randomData(16); }

QByteArray MagicWand::decrypt(const QByteArray &data) { return MagicWand(contentKeyAndIV()).decipher(data); }

QByteArray MagicWand::encryptContent(const QByteArray &data) { return MagicWand(contentKeyAndIV()).encipher(data); }

void MagicWand::setContentKeySource(ContentKeySource source) { contentKeySource() = std::move(source); }

ContentKey MagicWand::contentKeyAndIV()
{
    const ContentKeySource &source = contentKeySource();
    return source ? source() : builtInCipherKeyAndIV();
}

ContentKey MagicWand::builtInCipherKeyAndIV()
{
    // Kept in pieces so the pair does not stand in the binary as one run of bytes.
    static const unsigned char keyHead[] = {0x3a, 0x0f, 0x05, 0x9d, 0x70, 0xf3, 0x7e, 0x1b, 0x06, 0x73, 0x9d, 0x18, 0x11, 0xba, 0x7e, 0xc6};
    static const unsigned char ivPart[] = {0x0b, 0xa8, 0x06, 0x2e, 0xe8, 0x05, 0xa6, 0x5e, 0x20, 0x38, 0x14, 0xa4, 0x61, 0xb0, 0x8d, 0x73};
    static const unsigned char keyTail[] = {0x93, 0xd9, 0xd7, 0x0b, 0x2d, 0xe2, 0x07, 0x76, 0x92, 0x0e, 0xd6, 0x2f, 0xd0, 0x27, 0x30, 0x75};
    QByteArray key(reinterpret_cast<const char *>(keyHead), sizeof keyHead);
    key.append(reinterpret_cast<const char *>(keyTail), sizeof keyTail);
    return {key, QByteArray(reinterpret_cast<const char *>(ivPart), sizeof ivPart)};
}

} // namespace trestle
