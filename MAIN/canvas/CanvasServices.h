#pragma once

#include "MAIN/stores/sidebar-search/Stores.h"
#include "Vivantry/runtime/ExampleHost.h"

#include <QString>
#include <QUrl>

class QMimeData;

namespace quillmark {

// What the canvas reaches beyond its page: the program's stores (the table of contents
// for links, the filters, the bookmarks, the settings), its alerts, and the edges that reach
// outside the program: the clipboard, the desktop's URL and folder opening, the bell, the
// console and the keyboard state. It is also the host of the page's live examples, which read
// the program's settings and show its alerts through it. This class is the desktop's own; each canvas is handed one
// when it is made, and passes it on to its cards, texts and finders. Tests hand one that records what would have left
// the program.
class CanvasServices : public vivantry::ExampleHost {
public:
    explicit CanvasServices(const Stores &stores) : m_stores(stores) {}

    const Stores &stores() const { return m_stores; }
    Settings &settings() const { return m_stores.settings; }
    AlertPresenter &alerts() const { return m_stores.alerts; }

    virtual void clearClipboard();
    // Takes ownership of data.
    virtual void setClipboard(QMimeData *data);
    // The primary selection, where the desktop has one; takes ownership of data.
    virtual void setPrimarySelection(QMimeData *data);
    // Every address a page opens, a link of its text or of an example: it leaves through the program's opener,
    // which refuses what it would not open whole and tells the user why.
    bool openUrl(const QUrl &url) final;
    // Hands an address the opener let through to the desktop's browser or mail program.
    virtual bool openWithDesktop(const QUrl &url);
    virtual void revealFolder(const QString &path);
    void beep() override;
    virtual void consoleLine(const QString &line);
    Qt::KeyboardModifiers keyboardModifiers() const override;
    // The program's appearance, as the stores hand it.
    const trestle::DarkModeState &darkMode() const override;

    // The examples' settings and alerts are the program's; a snippet's copy format is swapped by its
    // "InverseCopyBehavior" setting, its copies go to the clipboard above and an example prints on the console.
    QString emulatedMacOSVersion() const override;
    bool boolForKey(const QString &key) const override;
    void showAlert(const Alert &alert, std::function<void()> dismissed) override;
    QString copyFormatDefaultsKey() const override;
    void writeToClipboard(std::unique_ptr<QMimeData> data) override;
    void print(const QString &line) override { consoleLine(line); }

    // The folder beside the source tree on the machine the program was built on, where the
    // documentation's sources are kept.
    static QString developerSourceFolderPath();

private:
    const Stores m_stores;
};

} // namespace quillmark
