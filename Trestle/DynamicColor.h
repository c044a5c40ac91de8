#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace trestle {

// A named colour with one value for the dark appearance and one for every other.
struct DynamicColor {
    QString name;
    QColor dark;
    QColor light;

    QColor resolved(bool darkAppearance) const { return darkAppearance ? dark : light; }

    friend bool operator==(const DynamicColor &, const DynamicColor &) = default;
};

// Text formats carry dynamic colours under these properties beside the brush resolved for
// one appearance, so a document can be redrawn for the other.
enum DynamicColorProperty {
    DynamicForegroundProperty = QTextFormat::UserProperty + 0x5210,
    DynamicBackgroundProperty,
};

void setDynamicForeground(QTextCharFormat &format, const DynamicColor &color, bool darkAppearance);
void setDynamicBackground(QTextCharFormat &format, const DynamicColor &color, bool darkAppearance);

// Sets every dynamic foreground and background of document to its value for the
// given appearance.
void resolveDynamicColors(QTextDocument &document, bool darkAppearance);

// Parses "r g b" or "r g b a" (numbers from 0 to 1, single spaces); any other count of
// components gives half-transparent grey.
QColor colorFromComponents(const QString &text);

// Exact tests, no tolerance.
bool isBlack(const QColor &color);
bool isWhite(const QColor &color);

} // namespace trestle

Q_DECLARE_METATYPE(trestle::DynamicColor)
