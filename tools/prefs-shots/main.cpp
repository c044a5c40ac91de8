// prefs-shots OUTDIR: writes a picture of each preference pane, of the shortcut editor
// while it listens for a key, and of the filter editor, into OUTDIR. Runs on any display (offscreen too);
// the settings it shows are those of the user's settings file, read-only.
#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/windows/filter-editor/FilterViewController.h"
#include "MAIN/settings/shortcuts/GlobalHotKeys.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/preferences/panes/PrefShortcutsController.h"
#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/preferences/panes/PreferencesWindow.h"
#include "MAIN/preferences/panes/ShortcutTableCellView.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/UnattendedAlertPresenter.h"
#include "Trestle/DarkModeState.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QMenu>
#include <QTextStream>
#include <QTimer>

using namespace quillmark;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("org.quillmark.Quillmark"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: prefs-shots OUTDIR" << Qt::endl;
        return 2;
    }
    const QDir out(arguments[1]);
    QDir().mkpath(out.path());

    // A table of its own, so that nothing is written to the user's settings, with one key
    // that two commands share and one that a fixed menu item has, to show both marks.
    const QJsonObject stored{{QStringLiteral("4003"), QJsonObject{{"key", "+"}, {"mask", 1048576}}},
                             {QStringLiteral("1001"), QJsonObject{{"key", "s"}, {"mask", 1048576}}}};
    GlobalHotKeys hotKeys;
    KeyboardSetup setup(KeyboardSetup::Storage{[stored] { return QJsonValue(stored); }, {}}, hotKeys);
    QMenu fixed;
    fixed.addAction(QStringLiteral("Save"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    setup.addMenuRoot(&fixed);
    const TocStorage tableOfContents;
    NotificationCenter notifications;
    UnattendedAlertPresenter alerts;
    UserDefaults defaults(UserDefaults::standardPath(), alerts);
    Settings settings(defaults, notifications);
    const trestle::DarkModeState appearance;
    PreferencesWindow *window =
        PreferencesWindow::createWithPanes(settings, setup, alerts, tableOfContents.knownVersions(), appearance, PreferencePaneActions{});
    window->show();
    QApplication::setActiveWindow(window);

    const QStringList names{QStringLiteral("general"), QStringLiteral("appearance"), QStringLiteral("menubar"),
                            QStringLiteral("shortcuts")};
    int failures = 0;
    const auto save = [&](const QString &name) {
        QApplication::processEvents();
        const QString path = out.filePath(QStringLiteral("prefs-%1.png").arg(name));
        if (!window->grab().save(path))
            ++failures;
        QTextStream(stdout) << path << Qt::endl;
    };
    for (int pane = 0; pane < window->paneCount(); ++pane) {
        window->showPane(pane);
        save(names.value(pane));
    }
    if (auto *shortcuts = qobject_cast<PrefShortcutsController *>(window->pane(3))) {
        ShortcutTableCellView *cell = shortcuts->cellFor(int(KeyboardSetup::Action::searchTopic));
        cell->shortcutInput()->setFocus(Qt::MouseFocusReason);
        save(QStringLiteral("shortcuts-capturing"));
    }
    delete window;

    // The filter editor over a store of its own, editing a copy of a built-in filter.
    FilterManager store(std::nullopt, false, notifications, alerts);
    FilterViewController sheet(store, alerts, tableOfContents.knownVersions(), appearance);
    sheet.configure(store.filters().value(3) ? store.filters()[3]->copy() : nullptr);
    sheet.show();
    QApplication::processEvents();
    const QString sheetPath = out.filePath(QStringLiteral("filter-editor.png"));
    if (!sheet.grab().save(sheetPath))
        ++failures;
    QTextStream(stdout) << sheetPath << Qt::endl;
    return failures == 0 ? 0 : 1;
}
