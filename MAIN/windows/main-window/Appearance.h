#pragma once

#include "Trestle/DarkModeState.h"

#include <QObject>
#include <QPalette>

#include <optional>

namespace quillmark {

class DesktopColorScheme;

// The application's light or dark look: the Fusion style with our own two palettes. The
// choice is the "DarkMode" setting: true dark, false light, unset follows the desktop
// (DesktopColorScheme). The application context makes the one Appearance and hands its
// dark-mode state on with the stores, to everything drawn in one appearance or the other; nothing
// changes until the first apply().
class Appearance : public QObject {
    Q_OBJECT

public:
    Appearance();

    // Applies a "DarkMode" value to the whole application.
    void apply(std::optional<bool> darkMode);

    std::optional<bool> requestedMode() const { return m_requested; }

    // The appearance in effect now (the desktop's when unset).
    bool isDark() const { return m_dark; }
    // The same, for what follows its changes.
    const trestle::DarkModeState &darkMode() const { return m_darkMode; }

    DesktopColorScheme &desktop() { return *m_desktop; }

    static QPalette lightPalette();
    static QPalette darkPalette();

signals:
    // Emitted whenever the effective appearance turns light or dark.
    void changed(bool dark);

private:
    void update();

    DesktopColorScheme *m_desktop = nullptr;
    std::optional<bool> m_requested;
    bool m_dark = false;
    bool m_applied = false;
    trestle::DarkModeState m_darkMode;
};

} // namespace quillmark
