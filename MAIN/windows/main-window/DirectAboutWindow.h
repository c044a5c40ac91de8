#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace quillmark {

// The About window: the program's icon, name, version line and copyright from the bundle
// information, and the credits document "Credits.rtf" from the resources.
class DirectAboutWindow : public QDialog {
    Q_OBJECT

public:
    DirectAboutWindow();

    // Brings the window to the front without making it the key window.
    void showWindow();

    QLabel *appNameLabel() const { return m_appNameLabel; }
    QLabel *appVersionLabel() const { return m_appVersionLabel; }
    QLabel *appCopyrightLabel() const { return m_appCopyrightLabel; }
    QLabel *appIconImageView() const { return m_appIconImageView; }
    QTextBrowser *creditsTextView() const { return m_creditsTextView; }

    // Fills the labels and the credits from the bundle information and resources.
    void updateLabels();

private:
    void windowDidLoad();

    QLabel *m_appNameLabel = nullptr;
    QLabel *m_appVersionLabel = nullptr;
    QLabel *m_appCopyrightLabel = nullptr;
    QLabel *m_appIconImageView = nullptr;
    QTextBrowser *m_creditsTextView = nullptr;
};

} // namespace quillmark
