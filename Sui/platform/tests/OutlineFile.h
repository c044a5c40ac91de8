#pragma once

// Small packed outline files for tests of what reads and draws them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <initializer_list>
#include <utility>

namespace outline {

// One line of the given kind through (latitude, longitude) points in minutes of arc.
inline QByteArray line(quint8 kind, std::initializer_list<std::pair<qint16, qint16>> points)
{
    QByteArray out(1, char(kind));
    quint32 count = qToLittleEndian<quint32>(quint32(points.size()));
    out.append(reinterpret_cast<const char *>(&count), 4);
    for (auto [lat, lon] : points) {
        const qint16 v[2] = {qToLittleEndian(lat), qToLittleEndian(lon)};
        out.append(reinterpret_cast<const char *>(v), 4);
    }
    return out;
}

// A file announcing `count` lines, followed by `lines`.
inline QByteArray file(quint32 count, const QByteArray &lines)
{
    QByteArray out("QMBM");
    count = qToLittleEndian(count);
    out.append(reinterpret_cast<const char *>(&count), 4);
    return out + lines;
}

inline QString write(const QTemporaryDir &dir, const QByteArray &bytes)
{
    static int n = 0;
    const QString path = dir.filePath(QString::number(++n));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace outline
