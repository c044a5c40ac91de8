#include "Trestle/OpenSslLibrary.h"

#include <QLibrary>

#include <cstdio>

namespace trestle {

namespace {

template <typename Function>
bool resolveFunction(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const OpenSslLibrary *OpenSslLibrary::functions()
{
    static const OpenSslLibrary *const loaded = []() -> const OpenSslLibrary * {
        // The major version names the interface the headers describe.
        QLibrary library(QStringLiteral("crypto"), 3);
        static OpenSslLibrary f;
        const bool complete =
            library.load() && resolveFunction(library, "EVP_aes_128_cbc", f.aes128Cbc) &&
            resolveFunction(library, "EVP_aes_192_cbc", f.aes192Cbc) && resolveFunction(library, "EVP_aes_256_cbc", f.aes256Cbc) &&
            resolveFunction(library, "EVP_sha1", f.sha1) && resolveFunction(library, "EVP_CIPHER_CTX_new", f.newCipherContext) &&
            resolveFunction(library, "EVP_CIPHER_CTX_free", f.freeCipherContext) &&
            resolveFunction(library, "EVP_CipherInit_ex", f.cipherInit) && resolveFunction(library, "EVP_CipherUpdate", f.cipherUpdate) &&
            resolveFunction(library, "EVP_CipherFinal_ex", f.cipherFinal) && resolveFunction(library, "PKCS5_PBKDF2_HMAC", f.pbkdf2Hmac) &&
            resolveFunction(library, "RAND_bytes", f.randomBytes);
        if (!complete) {
            std::fprintf(stderr, "The content cipher cannot run: %s\n", qPrintable(library.errorString()));
            return nullptr;
        }
        return &f;
    }();
    return loaded;
}

} // namespace trestle
