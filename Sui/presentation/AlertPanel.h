#pragma once

#include "Sui/views/View.h"
#include "Sui/presentation/Presenter.h"
#include "Sui/presentation/WindowCompositing.h"

#include <QDialog>
#include <QImage>

#include <functional>

namespace sui {

class HostingView;

// The panel of a macOS alert, drawn by Sui (Sui/presentation/README.md): the application's icon, the title in
// bold and the message, both centred and wrapped at the panel's width, then the buttons; `choose` hears the
// index of the button clicked.
View alertPanel(const PresentedDialog &dialog, const QImage &icon, std::function<void(int button)> choose);

// A window-modal dialog showing an alert panel for the host's window. Return answers the default button and
// Escape or Ctrl+. (a Mac's Command-period) the cancel button; a dialog without a cancel button stays open at
// those, as NSAlert does. Shown, the panel slides down into place in about a fifth of a second. `shadowed`: the window holds the panel's
// shadow around it; otherwise it is cut to the panel.
class AlertWindow final : public QDialog {
public:
    AlertWindow(QWidget *parent, const PresentedDialog &dialog, std::function<void(int button)> choose,
                bool shadowed = windowsBlendWithWhatIsBehind());

    // Hangs the panel from the top of the host's content as a Mac's sheet hangs below its window's toolbar:
    // centred across the window, its top on the top of the outermost scroll area holding the host (the
    // window's document), or of the window when there is none.
    void hangBelowToolbarOf(const QWidget *host);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void slideIn();
    void answer(int button);
    PresentedDialog m_dialog;
    std::function<void(int)> m_choose;
    QWidget *m_clip = nullptr; // cuts the panel at the top while it slides in
    HostingView *m_host = nullptr;
    int m_margin = 0;
};

} // namespace sui
