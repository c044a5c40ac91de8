#pragma once

#include <QObject>

// Tells the menus that something they show may have changed: the key window, its history,
// its sidebar, the list of windows.
class ShellEvents : public QObject
{
    Q_OBJECT

public:
    static ShellEvents &shared();

signals:
    void windowStateChanged();
};
