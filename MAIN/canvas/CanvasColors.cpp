#include "MAIN/canvas/CanvasColors.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quillmark {

namespace {

trestle::DynamicColor namedColor(const QString &name, const QColor &fallbackLight, const QColor &fallbackDark)
{
    return trestle::AssetCatalog::color(name).value_or(trestle::DynamicColor{name, fallbackDark, fallbackLight});
}

} // namespace

trestle::DynamicColor secondaryLabelColor()
{
    return {QStringLiteral("secondaryLabelColor"), QColor(255, 255, 255, 140), QColor(0, 0, 0, 140)};
}

trestle::DynamicColor codeBackgroundColor()
{
    return namedColor(trestle::codeBackgroundName, QColor(0xf2, 0xf2, 0xf5), QColor(0x2f, 0x30, 0x36));
}

trestle::DynamicColor textviewBackgroundColor()
{
    return namedColor(QStringLiteral("textview-background"), Qt::white, QColor(0x25, 0x25, 0x27));
}

trestle::DynamicColor canvasBackgroundColor()
{
    return namedColor(QStringLiteral("canvas-background"), QColor(0xec, 0xec, 0xec), QColor(0x0c, 0x0c, 0x0e));
}

trestle::DynamicColor linkColor() { return {QStringLiteral("linkColor"), QColor(0x41, 0x9C, 0xFF), QColor(0x00, 0x68, 0xDA)}; }

QColor currentMatchColor() { return QColor(0xff, 0xe2, 0x2e); }

QColor otherMatchColor() { return QColor(0xff, 0xf3, 0xa8); }

QColor currentMatchTextColor() { return QColor(0x1d, 0x1d, 0x1f); }

void resolveCardColors(QTextDocument &document, bool darkAppearance)
{
    trestle::resolveDynamicColors(document, darkAppearance);
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QVariant background = block.blockFormat().property(trestle::DynamicBackgroundProperty);
        if (!background.canConvert<trestle::DynamicColor>())
            continue;
        QTextBlockFormat update;
        update.setBackground(background.value<trestle::DynamicColor>().resolved(darkAppearance));
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(update);
    }
    leaveBackgroundsToParagraphs(document);
}

void leaveBackgroundsToParagraphs(QTextDocument &document)
{
    struct Run {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Collected first: setting formats merges and splits the fragments being walked.
    QList<Run> painted;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QVariant paragraph = block.blockFormat().property(trestle::DynamicBackgroundProperty);
        if (!paragraph.canConvert<trestle::DynamicColor>())
            continue;
        const trestle::DynamicColor background = paragraph.value<trestle::DynamicColor>();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            const QVariant own = format.property(trestle::DynamicBackgroundProperty);
            if (own.canConvert<trestle::DynamicColor>() && own.value<trestle::DynamicColor>() == background)
                painted.append({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (Run &run : painted) {
        run.format.clearBackground();
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    cursor.endEditBlock();
}

} // namespace quillmark
