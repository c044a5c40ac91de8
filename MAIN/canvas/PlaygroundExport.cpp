#include "MAIN/canvas/PlaygroundExport.h"

#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/services/Alerts.h"
#include "Trestle/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace quillmark {

const char playgroundContentsXml[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                     "<playground version='5.0' target-platform='ios'>\n"
                                     "    <timeline fileName='timeline.xctimeline'/>\n"
                                     "</playground>";

namespace {

const QString warningIgnoreKey = QString::fromLatin1(SettingsKey::playgroundWarningIgnore);

// The folders of path, itself included, that do not exist yet, from the innermost outwards.
QStringList missingFolders(const QString &path)
{
    QStringList missing;
    for (QString folder = QDir::cleanPath(path); !QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink();
         folder = QFileInfo(folder).path())
        missing.append(folder);
    return missing;
}

// Makes path with the folders on the way to it; false with the reason.
bool makeFolders(const QString &path, QString *error)
{
    std::error_code code;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), code);
    if (!code && QFileInfo(path).isDir())
        return true;
    *error = code ? QString::fromLocal8Bit(code.message()) : QStringLiteral("not a folder");
    return false;
}

// Removes what the playground's missing folders became: the playground with what it holds, then each
// folder made on the way to it while it is empty.
void removeMade(const QStringList &made)
{
    if (made.isEmpty())
        return;
    QDir(made.first()).removeRecursively();
    for (const QString &folder : made.mid(1))
        if (!QDir().rmdir(folder))
            break;
}

} // namespace

QString playgroundFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TMPDIR");
    return fromEnvironment.isEmpty() ? QStringLiteral("/tmp") : fromEnvironment;
}

QString playgroundContentsSwift(const QString &code)
{
    return QStringLiteral("import SwiftUI\nimport PlaygroundSupport\n\n") + code +
           QStringLiteral("\n\nPlaygroundPage.current.setLiveView(ExampleView())");
}

std::optional<QString> writePlayground(const QString &code, const QString &folder, QString *error)
{
    if (QDir::isRelativePath(folder)) {
        if (error)
            *error = QStringLiteral("it is no absolute path");
        return std::nullopt;
    }
    QString reason;
    const QString playground = QDir(QDir::cleanPath(folder))
                                   .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".playground"));
    const QStringList made = missingFolders(playground);
    if (makeFolders(playground, &reason) &&
        trestle::writeFileAtomically(QDir(playground).filePath(QStringLiteral("contents.xcplayground")), QByteArray(playgroundContentsXml),
                                     &reason) &&
        trestle::writeFileAtomically(QDir(playground).filePath(QStringLiteral("Contents.swift")), playgroundContentsSwift(code).toUtf8(),
                                     &reason))
        return playground;
    removeMade(made);
    if (error)
        *error = reason;
    return std::nullopt;
}

void exportPlayground(CanvasServices &services, const QString &code, bool skipWarning)
{
    if (!skipWarning && !services.settings().defaults().boolForKey(warningIgnoreKey)) {
        confirmPlaygroundWarning(services, code);
        return;
    }
    const QString folder = playgroundFolder();
    QString reason;
    if (const std::optional<QString> playground = writePlayground(code, folder, &reason)) {
        services.revealFolder(*playground);
        return;
    }
    services.consoleLine(QStringLiteral("unable to save playground"));
    showAlert(services.alerts(), nullptr,
              QStringLiteral("Quillmark could not write the playground into the temporary folder %1: %2. "
                             "Nothing was opened.")
                  .arg(folder, reason),
              QStringLiteral("Playground Not Saved"), {QStringLiteral("OK")});
}

void confirmPlaygroundWarning(CanvasServices &services, const QString &code)
{
    showAlert(services.alerts(), nullptr,
              QStringLiteral("Not all SwiftUI features are fully supported in Xcode Playground. As a "
                             "result, the Playground app may crash or show unexpected results. Should "
                             "that be the case, run the code on the iOS Simulator or a real device "
                             "instead."),
              QStringLiteral("Playground Support"), {QStringLiteral("OK"), QStringLiteral("Cancel")}, AlertStyle::informational, QString(),
              [target = &services, code](int response, bool suppressed) {
                  if (response == AlertResponse::firstButton)
                      exportPlayground(*target, code, true);
                  if (suppressed)
                      target->settings().defaults().setObject(warningIgnoreKey, true);
              });
}

} // namespace quillmark
