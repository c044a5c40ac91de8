#pragma once

#include "Trestle/ContentKey.h"

#include <QByteArray>

#include <exception>
#include <functional>

namespace trestle {

// AES-256-CBC with PKCS#7 padding, the cipher of enciphered card documents ("TXT.rtx":
// the ciphertext alone, no header), plus PBKDF2-HMAC-SHA1 key derivation.
class MagicWand {
public:
    class Error : public std::exception {
    public:
        enum class Kind { keyGeneration, cryptoFailed, badKeyLength, badInputVectorLength };

        Error(Kind kind, qint64 status = 0) : m_kind(kind), m_status(status) {}
        Kind kind() const { return m_kind; }
        qint64 status() const { return m_status; }
        const char *what() const noexcept override;

    private:
        Kind m_kind;
        qint64 m_status;
    };

    enum class Operation { encrypt, decrypt };

    // Cipher statuses, numbered as the original cipher library numbers them, so stored
    // diagnostics keep their meaning.
    static constexpr qint32 paramError = -4300;
    static constexpr qint32 alignmentError = -4303;
    static constexpr qint32 decodeError = -4304;
    static constexpr qint32 keySizeError = -4310;

    // Throws badKeyLength unless key has 32 bytes, then badInputVectorLength unless iv has 16.
    MagicWand(const QByteArray &key, const QByteArray &iv);
    explicit MagicWand(const ContentKey &contentKey) : MagicWand(contentKey.key, contentKey.iv) {}

    QByteArray key;
    QByteArray iv;

    QByteArray encipher(const QByteArray &data) const;
    QByteArray decipher(const QByteArray &data) const;

    // The one place the cipher runs; AES-128, -192 or -256 by the key's length.
    // Throws cryptoFailed; never returns partial output.
    static QByteArray crypt(const QByteArray &data, Operation operation, const QByteArray &key, const QByteArray &iv);

    // Loads the cipher's library (OpenSSL's libcrypto, loaded on first use) now, from any thread, so that
    // the first document deciphered does not wait for it.
    static void prepare();

    // PBKDF2-HMAC-SHA1, 10,000 iterations, 32 bytes. Throws keyGeneration.
    static QByteArray createKey(const QByteArray &password, const QByteArray &salt);
    static QByteArray pbkdf2Sha1(const QByteArray &password, const QByteArray &salt, int iterations, int length);

    // Key and IV both derived from a pass phrase (PBKDF2-HMAC-SHA1, 10,000 iterations,
    // 48 bytes: the key, then the IV). The same phrase and salt give the same pair.
    static ContentKey deriveContentKey(const QByteArray &passPhrase, const QByteArray &salt);

    // Bytes from the system's generator; throws cryptoFailed if it cannot give any.
    static QByteArray randomSalt();
    static QByteArray randomIv();
    static QByteArray randomData(int length);

    // Content documents, with the content key (see setContentKeySource).
    static QByteArray decrypt(const QByteArray &data);
    static QByteArray encryptContent(const QByteArray &data);

    // The content key comes from the settings, whose default is the built-in pair. The
    // settings store lives above this module, so it installs its getter here; without
    // one (or after passing nullptr) the built-in pair is used.
    using ContentKeySource = std::function<ContentKey()>;
    static void setContentKeySource(ContentKeySource source);
    static ContentKey contentKeyAndIV();
    static ContentKey builtInCipherKeyAndIV();
};

} // namespace trestle
