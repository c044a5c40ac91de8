#pragma once

#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/preferences/panes/ShortcutInputView.h"

#include <QWidget>

class QIcon;
class QLabel;
class QToolButton;

namespace quillmark {

class AlertPresenter;

// One command's row in the Shortcuts pane: its name, the capture field with the current
// key combination, the two readings of a shifted key when there are two, and a reset
// button. Every change is applied and saved at once.
class ShortcutTableCellView : public QWidget, public ShortcutInputViewDelegate {
    Q_OBJECT

public:
    // Bits of conflicts(): another command of the table has the key; a fixed menu item has it.
    static constexpr int tableConflict = 1;
    static constexpr int menuConflict = 256;

    // setup: the table the cell edits; alerts: how a clash is told; both outlive the cell. resetIcon: the reset
    // button's, made once for every cell of a table (the style reads it from image files each time).
    ShortcutTableCellView(KeyboardSetup &setup, AlertPresenter &alerts, const QIcon &resetIcon, QWidget *parent = nullptr);

    KeyboardSetup::ShortcutRef shortcut() const { return m_shortcut; }
    void setShortcut(const KeyboardSetup::ShortcutRef &shortcut) { m_shortcut = shortcut; }

    QLabel *textField() const { return m_textField; }
    ShortcutInputView *shortcutInput() const { return m_shortcutInput; }
    QToolButton *resetShortcutButton() const { return m_resetShortcutButton; }
    QToolButton *optionAButton() const { return m_optionA; }
    QToolButton *optionBButton() const { return m_optionB; }

    void clearDisplay();
    void refreshDisplay();
    int conflicts() const;
    bool conflictsWithMenu() const;
    void commitShortcut();
    void swapKeys();

    void resetShortcut();
    void selectOptionA();
    void selectOptionB();

    void shortcutInputViewDidCaptureKey(ShortcutInputView *view, const KeyboardSetup::ShortcutKey &key,
                                        const std::optional<KeyboardSetup::ShortcutKey> &alternateKey) override;

private:
    // Qt runs neither of two commands that share a key, so a key another command of the
    // table already has is refused with a message.
    bool refuseClash(const KeyboardSetup::ShortcutKey &key);

    KeyboardSetup &m_setup;
    AlertPresenter &m_alerts;
    KeyboardSetup::ShortcutRef m_shortcut;
    QLabel *m_textField;
    ShortcutInputView *m_shortcutInput;
    QToolButton *m_optionA;
    QToolButton *m_optionB;
    QToolButton *m_resetShortcutButton;
};

} // namespace quillmark
