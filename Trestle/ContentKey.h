#pragma once

#include <QByteArray>

namespace trestle {

// The key (32 bytes) and IV (16 bytes) that card documents are enciphered with.
struct ContentKey {
    QByteArray key;
    QByteArray iv;
};

} // namespace trestle
