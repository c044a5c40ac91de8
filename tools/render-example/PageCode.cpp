#include "tools/render-example/PageCode.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace PageCode {

std::optional<QString> beforeMarker(const QString &page, const QString &identifier)
{
    const QRegularExpression marker(QStringLiteral("^\\[CUSTOM:") + QRegularExpression::escape(identifier) +
                                    QStringLiteral("(:[^\\]]*)?\\]$"));
    static const QRegularExpression anyMarker(QStringLiteral("^\\[CUSTOM:[^\\]]*\\]$"));
    const QStringList lines = page.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (!marker.match(lines[at].trimmed()).hasMatch())
            continue;
        // Back to the closing fence of the block before it; a card's start or another marker ends the search.
        qsizetype close = at - 1;
        while (close >= 0 && lines[close].trimmed() != QLatin1String("```") && !lines[close].startsWith(QLatin1String("== ")) &&
               !anyMarker.match(lines[close].trimmed()).hasMatch())
            --close;
        if (close < 0 || lines[close].trimmed() != QLatin1String("```"))
            continue;
        qsizetype open = close - 1;
        while (open >= 0 && !lines[open].trimmed().startsWith(QLatin1String("```")))
            --open;
        if (open < 0)
            continue;
        return lines.mid(open + 1, close - open - 1).join(u'\n');
    }
    return std::nullopt;
}

std::optional<QString> findBeforeMarker(const QString &folder, const QString &identifier)
{
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.page")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    const QString tag = QStringLiteral("[CUSTOM:") + identifier;
    for (const QString &path : std::as_const(pages)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString page = QString::fromUtf8(file.readAll());
        if (!page.contains(tag))
            continue;
        if (std::optional<QString> code = beforeMarker(page, identifier))
            return code;
    }
    return std::nullopt;
}

} // namespace PageCode
