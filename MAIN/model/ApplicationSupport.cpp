#include "MAIN/model/ApplicationSupport.h"

#include "MAIN/services/UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quillmark {

QString bundleIdentifier() { return QStringLiteral("org.quillmark.Quillmark"); }

std::optional<QString> applicationSupportDirectory(const std::optional<QString> &subfolder, QString *problem)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("the system names no folder for user data");
        return std::nullopt;
    }
    QString folder = base + u'/' + bundleIdentifier();
    if (subfolder) {
        for (const QString &part : subfolder->split(u'/', Qt::SkipEmptyParts)) {
            // Callers name fixed folders; a part that climbs out is refused, not followed.
            if (part == QLatin1String("..") || part == QLatin1String(".")) {
                if (problem)
                    *problem = QStringLiteral("the folder \u201C%1\u201D lies outside its own").arg(*subfolder);
                return std::nullopt;
            }
            folder += u'/' + part;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error || !QFileInfo(folder).isDir()) {
        const std::string reason = error ? error.message() : std::string("it is not a folder");
        if (error)
            std::printf("Failed to create Application Support directory: %s\n", reason.c_str());
        if (problem)
            *problem =
                QStringLiteral("the folder \u201C%1\u201D could not be created (%2)").arg(folder, QString::fromLocal8Bit(reason.c_str()));
        return std::nullopt;
    }
    return folder;
}

std::optional<QString> applicationSupportDirectoryTellingUser(AlertPresenter &alerts)
{
    QString problem;
    const std::optional<QString> folder = applicationSupportDirectory(std::nullopt, &problem);
    if (!folder)
        UserFile::tellNotKept(QStringLiteral("your open tabs, bookmarks and filters"), problem, alerts);
    return folder;
}

} // namespace quillmark
