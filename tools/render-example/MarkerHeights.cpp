#include "tools/render-example/MarkerHeights.h"

#include "Trestle/AtomicFile.h"
#include "Vivantry/runtime/CustomMarker.h"
#include "Vivantry/runtime/tests/ExampleFit.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

using namespace vivantry;

namespace MarkerHeights {

QString withHeights(const QString &page, const std::function<std::optional<int>(const CustomMarker &)> &height)
{
    QString text = page;
    const QList<CustomMarker> markers = parseCustomMarkers(page);
    // From the end, so that the places of the earlier markers stay right.
    for (auto it = markers.crbegin(); it != markers.crend(); ++it) {
        const std::optional<int> wanted = height(*it);
        if (!wanted)
            continue;
        // "[CUSTOM:name:width:height]", where a marker may leave out its width and height.
        const QString tag = text.mid(it->range().location, it->range().length);
        QStringList fields = tag.mid(8, tag.size() - 9).split(u':');
        fields.resize(3);
        fields[2] = QString::number(*wanted);
        text.replace(it->range().location, it->range().length, QStringLiteral("[CUSTOM:") + fields.join(u':') + u']');
    }
    return text;
}

namespace {

QString describe(const QString &page, const CustomMarker &marker, const ExampleFit &fit)
{
    return QStringLiteral("%1: %2 at %3 high needs %4%5, reaches %6 past the left and %7 past the right")
        .arg(page, marker.name())
        .arg(marker.size().height())
        .arg(std::ceil(fit.neededHeight))
        .arg(fit.fillsHeight ? QStringLiteral(" at least (it fills any height)") : QString())
        .arg(fit.pastLeft)
        .arg(fit.pastRight);
}

} // namespace

int fitFolder(const QString &folder, bool write, QStringList *changed, QStringList *problems)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.page")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    int measured = 0;
    for (const QString &path : std::as_const(pages)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problems->append(path + QStringLiteral(": ") + file.errorString());
            continue;
        }
        const QString page = QString::fromUtf8(file.readAll());
        file.close();
        const QString name = path.mid(folder.size() + 1);
        const QString fitted = withHeights(page, [&](const CustomMarker &marker) -> std::optional<int> {
            const QSizeF size = marker.sizeInDefaultWindow();
            const double width = size.width();
            const std::optional<ExampleFit> fit = measureExampleFit(marker.name(), width, size.height());
            if (!fit)
                return std::nullopt;
            ++measured;
            const bool fitsHeight = fit->fitsHeight(size.height());
            if (!fit->fitsWidth() || (fit->fillsHeight && !fitsHeight))
                problems->append(describe(name, marker, *fit));
            for (const QString &covering : fit->covered)
                problems->append(QStringLiteral("%1: %2: %3").arg(name, marker.name(), covering));
            if (fitsHeight || fit->fillsHeight)
                return std::nullopt;
            const int height = int(std::ceil(fit->neededHeight - ExampleFit::tolerance)) + air;
            // A drawing that reaches past the top of a marker of any height stays cut.
            const std::optional<ExampleFit> refit = measureExampleFit(marker.name(), width, height);
            if (!refit || !refit->fitsHeight(height))
                problems->append(describe(name, marker, refit.value_or(*fit)) + QStringLiteral(", also at %1 high").arg(height));
            changed->append(describe(name, marker, *fit) + QStringLiteral(": %1 high").arg(height));
            return height;
        });
        if (!write || fitted == page)
            continue;
        QSaveFile out(path);
        if (!trestle::openAtomically(out) || out.write(fitted.toUtf8()) < 0 || !trestle::commitAtomically(out))
            problems->append(path + QStringLiteral(": cannot be written"));
    }
    return measured;
}

} // namespace MarkerHeights
