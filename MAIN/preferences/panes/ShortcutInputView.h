#pragma once

#include "MAIN/settings/shortcuts/KeyboardSetup.h"

#include <QColor>
#include <QWidget>

namespace quillmark {

class GlobalHotKeys;
class ShortcutInputView;

class ShortcutInputViewDelegate {
public:
    virtual ~ShortcutInputViewDelegate() = default;
    virtual void shortcutInputViewDidCaptureKey(ShortcutInputView *view, const KeyboardSetup::ShortcutKey &key,
                                                const std::optional<KeyboardSetup::ShortcutKey> &alternateKey) = 0;
};

// The field in a row of the Shortcuts pane into which the user types a new key
// combination. A click starts the capture; the next key press (Escape cancels) is shown
// and handed to the delegate, and the capture ends. While it captures, no menu
// shortcut and no global hot key acts, so any combination reaches the field.
class ShortcutInputView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool exclamation READ exclamation WRITE setExclamation)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize)

public:
    // hotKeys: whose grabs are let go while the field captures; it outlives the field.
    explicit ShortcutInputView(GlobalHotKeys &hotKeys, QWidget *parent = nullptr);

    ShortcutInputViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(ShortcutInputViewDelegate *delegate) { m_delegate = delegate; }

    qreal verticalMargins() const { return m_verticalMargins; }
    void setVerticalMargins(qreal margins);
    qreal borderLineWidth() const { return m_borderLineWidth; }
    void setBorderLineWidth(qreal width);

    bool exclamation() const { return m_exclamation; }
    void setExclamation(bool on);
    QString text() const { return m_text; }
    void setText(const QString &text);
    // 0: the size follows the height of the field.
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor exclamationColor() const { return m_exclamationColor; }
    void setExclamationColor(const QColor &color);

    bool isCapturing() const { return hasFocus(); }
    // The font the text is drawn in, for the field's present height.
    QFont textFont() const;

    QSize sizeHint() const override;

signals:
    void captureStarted();
    void captureEnded();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setMenusDisabled(bool disabled);

    GlobalHotKeys &m_hotKeys;
    ShortcutInputViewDelegate *m_delegate = nullptr;
    qreal m_verticalMargins = 3.0;
    qreal m_borderLineWidth = 1.0;
    bool m_exclamation = true;
    QString m_text = QStringLiteral("?");
    qreal m_fontSize = 0;
    QColor m_exclamationColor;
};

} // namespace quillmark
