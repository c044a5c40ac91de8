#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace quillmark {

class KeyboardSetup;
class Settings;

// The Menu bar pane: whether the menu-bar icon is shown, the colour scheme of its
// quick-search popover, where a topic chosen there opens, and whether the popover's
// global hot key works on this desktop.
class PrefMenuBarController : public QWidget {
    Q_OBJECT

public:
    // settings: what the pane shows and changes; not owned.
    PrefMenuBarController(Settings &settings, KeyboardSetup &setup, QWidget *parent = nullptr);

    // The explanation of each navigate behaviour, by index (stored value = index + 1).
    static QString behaviorText(int index);

    QRadioButton *radioColorFollowSystem() const { return m_followSystem; }
    QRadioButton *radioColorDark() const { return m_dark; }
    QRadioButton *radioColorLight() const { return m_light; }
    QCheckBox *checkboxMenuBarEnabled() const { return m_menuBarEnabled; }
    QComboBox *popupBehavior() const { return m_behavior; }
    QLabel *labelBehavior() const { return m_behaviorLabel; }
    QLabel *labelHotKey() const { return m_hotKeyLabel; }

    void updateControls();
    void updateBehaviorLabel();
    void updateHotKeyLabel();

    void changedColorScheme(QObject *sender);
    void changeMenuItemDisabled();
    void changeBehavior();

private:
    Settings &m_settings;
    KeyboardSetup &m_setup;
    QRadioButton *m_followSystem;
    QRadioButton *m_dark;
    QRadioButton *m_light;
    QCheckBox *m_menuBarEnabled;
    QComboBox *m_behavior;
    QLabel *m_behaviorLabel;
    QLabel *m_hotKeyLabel;
};

} // namespace quillmark
