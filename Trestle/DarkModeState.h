#pragma once

#include <QObject>

namespace trestle {

// Whether what is handed it draws in the dark appearance, with a signal when that turns. Its
// owner (the application's appearance, a tool's or a test's own) sets it; named and theme
// colours resolve by it.
class DarkModeState : public QObject {
    Q_OBJECT

public:
    bool isDark() const { return m_dark; }
    void setDark(bool dark);

signals:
    void changed(bool dark);

private:
    bool m_dark = false;
};

} // namespace trestle
