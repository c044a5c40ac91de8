#include "Sui/platform/PhotosPickerItem.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace sui::platform {

namespace {

PhotosPickerItem::Loader &customLoader()
{
    static PhotosPickerItem::Loader loader;
    return loader;
}

// Photos larger than this are refused rather than read whole into memory.
constexpr qint64 largestPhoto = 256 * 1024 * 1024;

PhotosPickerItem::Result readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    if (file.size() > largestPhoto)
        return {std::nullopt, QStringLiteral("%1 is too large to load").arg(path)};
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return {std::nullopt, QString()};
    return {data, QString()};
}

} // namespace

void PhotosPickerItem::setLoader(Loader loader) { customLoader() = std::move(loader); }

std::shared_ptr<TransferProgress> PhotosPickerItem::loadTransferable(std::function<void(const Result &)> completion) const
{
    auto progress = std::make_shared<TransferProgress>();
    auto done = [progress, completion = std::move(completion)](const Result &result) {
        progress->finished = true;
        completion(result);
    };
    if (customLoader()) {
        customLoader()(m_path, done);
        return progress;
    }
    QPointer<QCoreApplication> app = QCoreApplication::instance();
    const QString path = m_path;
    (void)QtConcurrent::run([path, done, app] {
        const Result result = readFile(path);
        if (app)
            QMetaObject::invokeMethod(app, [done, result] { done(result); }, Qt::QueuedConnection);
    });
    return progress;
}

} // namespace sui::platform
