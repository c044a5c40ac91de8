#pragma once

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace trestle {

// The functions of OpenSSL's libcrypto that the content cipher uses. The library is loaded when the cipher
// first runs, not with the program: only the pages' documents need it.
struct OpenSslLibrary {
    decltype(&EVP_aes_128_cbc) aes128Cbc;
    decltype(&EVP_aes_192_cbc) aes192Cbc;
    decltype(&EVP_aes_256_cbc) aes256Cbc;
    decltype(&EVP_sha1) sha1;
    decltype(&EVP_CIPHER_CTX_new) newCipherContext;
    decltype(&EVP_CIPHER_CTX_free) freeCipherContext;
    decltype(&EVP_CipherInit_ex) cipherInit;
    decltype(&EVP_CipherUpdate) cipherUpdate;
    decltype(&EVP_CipherFinal_ex) cipherFinal;
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2Hmac;
    decltype(&RAND_bytes) randomBytes;

    // The library's functions, loaded on first use from any thread; nullptr when the library or one of them
    // is missing (the reason goes to the console once).
    static const OpenSslLibrary *functions();
};

} // namespace trestle
