#include "Trestle/AtomicFile.h"

#include <QSaveFile>

namespace trestle {

namespace {

bool fail(QSaveFile &file, QString *error, const QString &reason)
{
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
    if (file.isOpen())
        file.cancelWriting();
    return false;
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

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!openAtomically(file, error))
        return false;
    if (file.write(data) != data.size())
        return fail(file, error, file.errorString());
    return commitAtomically(file, error);
}

} // namespace trestle
