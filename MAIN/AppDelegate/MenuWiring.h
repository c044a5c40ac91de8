#pragma once

#include <QObject>

#include <functional>

class QAction;

namespace quillmark {

class AppCommands;
class MainMenu;

// Connects the main menu's items to the commands and to the key window's tab, and keeps
// every item's enabled and checked state up to date.
class MenuWiring : public QObject {
    Q_OBJECT

public:
    MenuWiring(MainMenu &menu, AppCommands &commands, std::function<void()> quit);

    // Brings every menu item's enabled and checked state up to date.
    void validateMenuItems();

private:
    // The item runs the command when it is triggered.
    void connectCommand(QAction *action, void (AppCommands::*command)());
    void connectApplicationItems();
    void connectPageItems();
    void connectWindowItems();

    MainMenu &m_menu;
    AppCommands &m_commands;
    std::function<void()> m_quit;
};

} // namespace quillmark
