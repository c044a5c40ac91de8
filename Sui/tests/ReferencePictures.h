#pragma once

// Pictures compared with the reference pictures in fixtures/. After a deliberate change of a look, run the
// test with the update variable its test names set to write them again, look at each one and commit them. A
// picture that differs is written to the temporary folder (<name>-actual.png) to look at.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace suitest {

// A pixel counts as changed when a channel moves by more than this; a picture may have a few such pixels
// (antialiasing of text differs by a step between runs of the font rasteriser).
inline constexpr int referenceChannelTolerance = 40;
inline constexpr double referenceChangedShare = 0.002;

// How many pixels differ by more than the tolerance in some channel (all of them when the sizes differ).
inline qsizetype changedPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return qsizetype(a.width()) * a.height();
    qsizetype changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            changed += d > referenceChannelTolerance;
        }
    }
    return changed;
}

inline bool savePicture(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// `actual` against fixtures/<folder>/<name>.png, or written there when `update`.
inline void expectLooksAsReference(const QImage &actual, const QString &folder, const QString &name, bool update)
{
    const QString path = QStringLiteral(SUI_TEST_FIXTURES "/%1/%2.png").arg(folder, name);
    if (update) {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()) && savePicture(actual, path)) << qPrintable(path);
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference picture " << qPrintable(path);
    const QImage converted = actual.convertToFormat(QImage::Format_ARGB32);
    const qsizetype changed = changedPixels(converted, expected);
    const qsizetype allowed = qsizetype(referenceChangedShare * double(expected.width()) * double(expected.height()));
    if (changed > allowed)
        savePicture(converted, QDir::temp().filePath(QStringLiteral("%1-%2-actual.png").arg(folder, name)));
    EXPECT_LE(changed, allowed) << qPrintable(name) << ": " << changed << " pixels differ";
}

} // namespace suitest
