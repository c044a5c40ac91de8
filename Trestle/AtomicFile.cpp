#include "Trestle/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QThreadPool>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace trestle {

namespace {

bool failWith(QString *error, const QString &reason)
{
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
    return false;
}

void flushToDisk(const QString &path)
{
#ifdef Q_OS_UNIX
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        ::fsync(file.handle());
#else
    Q_UNUSED(path);
#endif
}

// QSaveFile always waits for the disk before its rename: this one renames first.
bool replaceThenFlush(const QString &path, const QByteArray &data, QString *error)
{
    // A name beside the file, made only where free, so that the system gives it a new file's
    // permissions.
    QFile file;
    for (int attempt = 0;; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        file.setFileName(path + QStringLiteral(".%1.new").arg(tag, 8, 16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (attempt == 7 || !QFileInfo::exists(file.fileName()))
            return failWith(error, file.errorString());
    }
    const QFileInfo existing(path);
    if (existing.exists())
        file.setPermissions(existing.permissions());
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.remove();
        return failWith(error, reason);
    }
    file.close();
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(path).toStdString(), failure);
    if (failure) {
        file.remove();
        return failWith(error, QString::fromLocal8Bit(failure.message()));
    }
    QThreadPool::globalInstance()->start([path] { flushToDisk(path); });
    return true;
}

bool fail(QSaveFile &file, QString *error, const QString &reason)
{
    if (file.isOpen())
        file.cancelWriting();
    return failWith(error, reason);
}

} // namespace

bool openAtomically(QSaveFile &file, QString *error)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool commitAtomically(QSaveFile &file, QString *error)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, error, file.errorString());
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error, DiskFlush flush)
{
    if (flush == DiskFlush::afterReplacing)
        return replaceThenFlush(path, data, error);
    QSaveFile file(path);
    if (!openAtomically(file, error))
        return false;
    if (file.write(data) != data.size())
        return fail(file, error, file.errorString());
    return commitAtomically(file, error);
}

} // namespace trestle
