#pragma once

#include "MAIN/model/KnownVersions.h"

#include <QWidget>

class QStackedWidget;
class QToolBar;
class QActionGroup;

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class AlertPresenter;
class KeyboardSetup;
struct PreferencePaneActions;
class Settings;

// The preferences window: a row of pane buttons over the pane shown. Every change in a
// pane applies at once; there is no OK or Apply button.
class PreferencesWindow : public QWidget {
    Q_OBJECT

public:
    explicit PreferencesWindow(QWidget *parent = nullptr);
    // The window with its four panes: General, Appearance, Menu Bar and Shortcuts, over these
    // settings, telling the user through alerts; the actions are what the panes ask of the
    // open windows after a change, the versions those the General pane's flag settings offer, in
    // the appearance darkMode tells.
    static PreferencesWindow *createWithPanes(Settings &settings, KeyboardSetup &setup, AlertPresenter &alerts,
                                              const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                                              const PreferencePaneActions &actions, QWidget *parent = nullptr);

    // True while a shortcut capture field of this window listens for a key; no menu
    // shortcut acts then.
    bool disableMainMenu() const { return m_disableMainMenu; }
    void setDisableMainMenu(bool disabled) { m_disableMainMenu = disabled; }

    void addPane(const QString &title, const QIcon &icon, QWidget *pane);
    // A pane whose picture is a glyph of the symbol font, drawn in the text colour.
    void addPane(const QString &title, char16_t glyph, QWidget *pane);
    int paneCount() const;
    QWidget *pane(int index) const;
    void showPane(int index);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolBar *m_paneBar;
    QActionGroup *m_paneButtons;
    QStackedWidget *m_panes;
    bool m_disableMainMenu = false;
};

} // namespace quillmark
