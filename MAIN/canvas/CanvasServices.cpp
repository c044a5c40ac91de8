#include "MAIN/canvas/CanvasServices.h"

#include "MAIN/settings/Settings.h"
#include "MAIN/services/Alerts.h"
#include "MAIN/services/UrlOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>

namespace quillmark {

void CanvasServices::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void CanvasServices::setClipboard(QMimeData *data) { QGuiApplication::clipboard()->setMimeData(data); }

QString CanvasServices::copyFormatDefaultsKey() const { return QString::fromLatin1(SettingsKey::inverseCopyBehavior); }

void CanvasServices::writeToClipboard(std::unique_ptr<QMimeData> data)
{
    clearClipboard();
    if (data)
        setClipboard(data.release());
}

void CanvasServices::setPrimarySelection(QMimeData *data)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setMimeData(data, QClipboard::Selection);
    else
        delete data;
}

bool CanvasServices::openUrl(const QUrl &url)
{
    const UrlOpener opener([this](const QUrl &allowed) { return openWithDesktop(allowed); }, &alerts());
    return opener.open(url, QApplication::activeWindow());
}

bool CanvasServices::openWithDesktop(const QUrl &url) { return QDesktopServices::openUrl(url); }

void CanvasServices::revealFolder(const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void CanvasServices::beep() { QApplication::beep(); }

void CanvasServices::consoleLine(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

Qt::KeyboardModifiers CanvasServices::keyboardModifiers() const { return QGuiApplication::queryKeyboardModifiers(); }

const trestle::DarkModeState &CanvasServices::darkMode() const { return m_stores.darkMode; }

QString CanvasServices::emulatedMacOSVersion() const { return settings().emulatedMacOSVersion(); }

bool CanvasServices::boolForKey(const QString &key) const { return settings().defaults().boolForKey(key); }

void CanvasServices::showAlert(const Alert &alert, std::function<void()> dismissed)
{
    quillmark::showAlert(alerts(), QApplication::activeWindow(), alert.informativeText, alert.messageText, alert.buttonTitles,
                         AlertStyle::warning, std::nullopt, [dismissed](int, bool) {
                             if (dismissed)
                                 dismissed();
                         });
}

QString CanvasServices::developerSourceFolderPath()
{
    // This file sits at <root>/MAIN/canvas/CanvasServices.cpp; four components up is the
    // folder that holds the source root.
    QString path = QStringLiteral(__FILE__);
    for (int i = 0; i < 4; ++i)
        path = QFileInfo(path).path();
    return path;
}

} // namespace quillmark
