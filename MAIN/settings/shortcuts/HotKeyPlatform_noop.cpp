#include "MAIN/settings/shortcuts/HotKeyPlatform.h"

#include <QCoreApplication>

namespace quillmark {

class HotKeyPlatform::Desktop {};

HotKeyPlatform::HotKeyPlatform() = default;

HotKeyPlatform::~HotKeyPlatform() = default;

bool HotKeyPlatform::isAvailable() const { return false; }

QString HotKeyPlatform::unavailableReason() const
{
    return QCoreApplication::translate("HotKeyPlatform", "Global hot keys are not supported on this system.");
}

bool HotKeyPlatform::grab(quint32, quint32) { return false; }

void HotKeyPlatform::ungrab(quint32, quint32) {}

void HotKeyPlatform::setKeyHandler(KeyHandler) {}

void HotKeyPlatform::addLayoutWatch(KeyboardLayoutWatch *) {}

void HotKeyPlatform::removeLayoutWatch(KeyboardLayoutWatch *) {}

KeyCodeMaps HotKeyPlatform::keyCodeMaps() const { return {}; }

void HotKeyPlatform::readKeyboardInBackground(std::function<void()> ready) { ready(); }

} // namespace quillmark
