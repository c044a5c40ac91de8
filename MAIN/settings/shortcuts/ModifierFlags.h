#pragma once

#include <QString>
#include <Qt>

namespace quillmark {

// Modifier bits of a stored shortcut mask. The values are those the settings file has
// always used (bit 16 caps lock ... bit 23 function), so masks written by earlier
// versions read back unchanged. Command is the Ctrl key here, Option is Alt, Control
// is Meta (the Super/Windows key) and Shift is Shift.
struct ModifierFlags {
    static constexpr quint64 capsLock = quint64(1) << 16;
    static constexpr quint64 shift = quint64(1) << 17;
    static constexpr quint64 control = quint64(1) << 18;
    static constexpr quint64 option = quint64(1) << 19;
    static constexpr quint64 command = quint64(1) << 20;
    static constexpr quint64 numericPad = quint64(1) << 21;
    static constexpr quint64 help = quint64(1) << 22;
    static constexpr quint64 function = quint64(1) << 23;

    // The four modifiers that take part in comparisons, display and hot keys.
    static constexpr quint64 compared = shift | control | option | command;

    // Hot-key modifier bits, as the hot-key registry takes them.
    static constexpr quint32 hotKeyCommand = 256;
    static constexpr quint32 hotKeyShift = 512;
    static constexpr quint32 hotKeyOption = 2048;
    static constexpr quint32 hotKeyControl = 4096;

    static quint64 fromQt(Qt::KeyboardModifiers modifiers);
    static Qt::KeyboardModifiers toQt(quint64 mask);
    static quint32 hotKeyModifiers(quint64 mask);

    // ["shift", "command"]: the names of the set flags in bit order.
    static QString description(quint64 mask);
};

} // namespace quillmark
