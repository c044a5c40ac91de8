#include "MAIN/AppDelegate/AppDelegate.h"
#include "MAIN/AppDelegate/ApplicationContext.h"
#include "MAIN/AppDelegate/FontDatabasePreload.h"
#include "MAIN/AppDelegate/SingleInstance.h"
#include "MAIN/AppDelegate/TerminationSignals.h"
#include "MAIN/AppDelegate/WindowServerCatchUp.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/UnreadableDocumentation.h"
#include "MAIN/services/SessionBus.h"
#include "MAIN/windows/main-window/DesktopColorScheme.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "Sui/render/FillsOnPaintingThread.h"
#include "Trestle/Bundle.h"
#include "Trestle/HeapReserve.h"

#include <QApplication>

#include <clocale>

using namespace quillmark;

int main(int argc, char **argv)
{
    AppDelegate::noteProcessStart();
    trestle::HeapReserve::prepareHeap();
    SessionBus::neverLaunch();
    // Before anything else: a second start hands over to the running program and ends here, with no
    // thread to stop and no connection to the display.
    SingleInstance instance(SingleInstance::defaultName());
    if (!instance.claim())
        return 0;

    // Making the application object mostly waits for the display and the bus. Meanwhile other cores read the
    // table of contents, which the first window shows, and fontconfig's configuration, which its first text
    // needs: files only, which need no application object (Qt took this thread for its main one with the
    // instance's object above). Started after the application object, both were still going when the first
    // window asked for them. The locale is set first, as the application object sets it: fontconfig reads
    // numbers by it.
    std::setlocale(LC_ALL, "");
    std::unique_ptr<TocStorage> tableOfContents = TocStorage::readInBackground();
    FontDatabasePreload::readConfiguration();
    QApplication app(argc, argv);
    // What these threads read (fonts, the bus) needs the application.
    FontDatabasePreload::start();
    DesktopColorScheme::connectInBackground();
    // The windows' painting keeps its fills, conversions and scalings on this thread: split among Qt's pool for
    // a scroll bar or a picture, each would wait for pool threads to wake, longer than the pixels take.
    const sui::FillsOnPaintingThread fillsOnThisThread;
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));

    QVariantMap info = trestle::bundleInfo();
    info.insert(QStringLiteral("CFBundleName"), QStringLiteral("Quillmark"));
    info.insert(QStringLiteral("CFBundleDisplayName"), QStringLiteral("Quillmark"));
    info.insert(QStringLiteral("CFBundleIdentifier"), QStringLiteral("org.quillmark.Quillmark"));
    info.insert(QStringLiteral("NSHumanReadableCopyright"),
                QStringLiteral("Copyright \u00A9 2026 The Quillmark developers. All rights reserved."));
    trestle::setBundleInfo(info);
    instance.answerLaterStarts();

    ApplicationContext context(std::move(tableOfContents));
    AppDelegate &delegate = context.delegate();
    QObject::connect(&instance, &SingleInstance::reopenRequested, &delegate, [&delegate] {
        // The request brings no event of this display: the front window is activated with the server's time of
        // now, which a click in another window since the program's last event does not outdate.
        afterWindowServerTimeIsNow(
            &delegate, [&delegate] { delegate.applicationShouldHandleReopen(delegate.hasVisibleWindows()); }, 500);
    });
    // A polite request to stop (logout, kill, Ctrl+C in a terminal) ends the run normally.
    TerminationSignals::install([&delegate] { delegate.quit(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate, [&context] { TabSession::saveAllTabs(context.tabService()); });

    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    tellUnreadableDocumentation(context.stores().tableOfContents, context.stores().alerts);
    return app.exec();
}
