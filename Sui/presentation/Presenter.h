#pragma once

#include "Sui/presentation/Presentation.h"
#include "Sui/presentation/MenuItem.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace sui {

// An alert or a confirmation dialog as shown: its texts and buttons in order. `defaultButton` answers
// Return, `cancelButton` Escape (-1: none).
struct PresentedDialog {
    DialogKind kind = DialogKind::alert;
    QString title;
    bool showsTitle = true;
    QString message;
    std::vector<MenuItem> buttons;
    int defaultButton = -1;
    int cancelButton = -1;
    ColorScheme scheme = ColorScheme::light; // the appearance of the view that shows it
};

// A dialog on screen; destroying the handle closes it without an answer.
class DialogHandle {
public:
    virtual ~DialogHandle() = default;
};

// Shows dialogs and menus for the views of a host. The views never wait for an answer: a dialog calls
// `choose` with the index of the button chosen, a menu runs the action of the item chosen. A host's views
// use the presenter of its platform services (PlatformServices::presenter), Qt's when it gives none.
class Presenter {
public:
    virtual ~Presenter() = default;
    // A window-modal dialog of the host's window.
    virtual std::unique_ptr<DialogHandle> showDialog(QWidget *host, const PresentedDialog &dialog,
                                                     std::function<void(int button)> choose) = 0;
    // A pop-up menu at a global position, at least `minimumWidth` wide, in the appearance of the view that
    // opens it.
    virtual void showMenu(QWidget *host, const QPoint &globalPosition, const std::vector<MenuItem> &items, ColorScheme scheme,
                          int minimumWidth) = 0;
    // A context menu at a global position; `closed` runs once it has gone, chosen from or dismissed (at once
    // for a presenter that cannot tell).
    virtual void showContextMenu(QWidget *host, const QPoint &globalPosition, const std::vector<MenuItem> &items, ColorScheme scheme,
                                 std::function<void()> closed);
};

// The presenter of environment's platform services; Qt's alert windows and menus when they name none.
Presenter &presenterOf(const EnvironmentValues &environment);

// Records what is shown, shows nothing and answers when told to.
class RecordingPresenter final : public Presenter {
public:
    struct Dialog {
        PresentedDialog content;
        std::function<void(int)> choose;
        bool open = true;
    };
    struct ShownMenu {
        std::vector<MenuItem> items;
        QPoint position;
        ColorScheme scheme = ColorScheme::light;
        int minimumWidth = 0;
        std::function<void()> closed = {}; // a context menu's, run when it is chosen from or dismissed
    };

    std::unique_ptr<DialogHandle> showDialog(QWidget *host, const PresentedDialog &dialog, std::function<void(int)> choose) override;
    void showMenu(QWidget *host, const QPoint &globalPosition, const std::vector<MenuItem> &items, ColorScheme scheme,
                  int minimumWidth) override;
    void showContextMenu(QWidget *host, const QPoint &globalPosition, const std::vector<MenuItem> &items, ColorScheme scheme,
                         std::function<void()> closed) override;

    // The newest dialog still open, or null.
    const PresentedDialog *openDialog() const;
    // Chooses the open dialog's button with this title; false when there is none.
    bool choose(const QString &buttonTitle);
    // Chooses an item of the newest menu by its path ("Weekend/Sunday"); false when there is none.
    bool chooseMenuItem(const QString &path);
    // Closes the newest menu without a choice.
    void dismissMenu();
    const std::vector<std::shared_ptr<Dialog>> &dialogs() const { return m_dialogs; }
    const std::vector<ShownMenu> &menus() const { return m_menus; }

private:
    std::vector<std::shared_ptr<Dialog>> m_dialogs;
    std::vector<ShownMenu> m_menus;
};

} // namespace sui
