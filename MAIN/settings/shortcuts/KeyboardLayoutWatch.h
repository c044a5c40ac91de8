#pragma once

#include <QObject>

namespace quillmark {

class HotKeyPlatform;

// Tells, for as long as it lives, that the keyboard layout changed (another layout chosen or
// the map reloaded), on a desktop whose hot keys follow the layout. Any number of watches
// may be alive at once; each is told.
class KeyboardLayoutWatch : public QObject {
    Q_OBJECT

public:
    // The platform outlives the watch.
    explicit KeyboardLayoutWatch(HotKeyPlatform &platform, QObject *parent = nullptr);
    ~KeyboardLayoutWatch() override;

signals:
    void layoutChanged();

private:
    HotKeyPlatform &m_platform;
};

} // namespace quillmark
