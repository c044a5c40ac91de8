#pragma once

#include <QObject>

namespace trestle {

// Whether the program currently draws in the dark appearance. The application sets it
// from the "DarkMode" setting or the desktop; named and theme colours resolve by it.
class DarkModeState : public QObject
{
    Q_OBJECT

public:
    static DarkModeState &shared();

    bool isDark() const { return m_dark; }
    void setDark(bool dark);

signals:
    void changed(bool dark);

private:
    bool m_dark = false;
};

} // namespace trestle
