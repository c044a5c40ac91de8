#include "MAIN/preferences/shortcuts/KeyboardLayoutWatch.h"

#include "MAIN/preferences/shortcuts/HotKeyPlatform.h"

KeyboardLayoutWatch::KeyboardLayoutWatch(QObject *parent)
    : QObject(parent)
{
    HotKeyPlatform::addLayoutWatch(this);
}

KeyboardLayoutWatch::~KeyboardLayoutWatch()
{
    HotKeyPlatform::removeLayoutWatch(this);
}
