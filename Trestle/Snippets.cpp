#include "Trestle/Snippets.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"
#include "Trestle/Bundle.h"
#include "Trestle/ColorManager.h"
#include "Trestle/FragmentFormats.h"
#include "Trestle/Markup.h"
#include "Trestle/RtfdDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace trestle {

std::unique_ptr<QTextDocument> loadSnippet(const QString &name)
{
    const QString folder = resourcePath(QStringLiteral("DOCS/SNIPPETS/") + name, QStringLiteral("rtfd"));
    if (!folder.isEmpty()) {
        if (auto document = RtfdDocument::read(folder))
            return document;
    }
    return std::make_unique<QTextDocument>();
}

QTextDocument &styleSnippet(QTextDocument &document, std::optional<TextRange> range)
{
    const TextRange target = range.value_or(fullRange(document));
    if (target.length <= 0)
        return document;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (const auto background = AssetCatalog::color(codeBackgroundName)) {
        QTextCharFormat format;
        setDynamicBackground(format, *background, false);
        cursor.setPosition(target.location);
        cursor.setPosition(target.end(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }

    const ColorManager &colors = ColorManager::shared();
    changeFragmentFormats(document, target, [&colors](const QTextCharFormat &format) -> std::optional<QTextCharFormat> {
        if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() != Qt::SolidPattern)
            return std::nullopt;
        const auto mapped = colors.mappedColor(format.foreground().color());
        if (!mapped)
            return std::nullopt;
        QTextCharFormat update;
        setDynamicForeground(update, *mapped, false);
        QTextCharFormat result = format;
        result.merge(update);
        return result;
    });
    cursor.endEditBlock();
    return document;
}

QList<std::pair<TextRange, QUrl>> links(const QTextDocument &document)
{
    QList<std::pair<TextRange, QUrl>> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const QUrl url(format.anchorHref(), QUrl::StrictMode);
            if (!url.isValid() || url.scheme().isEmpty())
                continue;
            const TextRange range{it.fragment().position(), it.fragment().length()};
            // Adjacent runs of one link count once.
            if (!result.isEmpty() && result.last().second == url && result.last().first.end() == range.location)
                result.last().first.length += range.length;
            else
                result.append({range, url});
        }
    }
    return result;
}

QStringList anchorPaths(const QTextDocument &document)
{
    QStringList paths;
    for (const TextRange &range : rangesOfPattern(document, anchorPattern))
        paths.append(anchorPath(document, range));
    return paths;
}

} // namespace trestle
