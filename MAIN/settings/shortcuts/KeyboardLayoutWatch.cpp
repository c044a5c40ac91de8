#include "MAIN/settings/shortcuts/KeyboardLayoutWatch.h"

#include "MAIN/settings/shortcuts/HotKeyPlatform.h"

namespace quillmark {

KeyboardLayoutWatch::KeyboardLayoutWatch(HotKeyPlatform &platform, QObject *parent) : QObject(parent), m_platform(platform)
{
    m_platform.addLayoutWatch(this);
}

KeyboardLayoutWatch::~KeyboardLayoutWatch() { m_platform.removeLayoutWatch(this); }

} // namespace quillmark
