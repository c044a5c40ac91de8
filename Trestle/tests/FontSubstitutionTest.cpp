#include "Trestle/FontSubstitution.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace trestle;

TEST(FontSubstitution, MapsDocumentFontsToInstalledFaces)
{
    const QString ui = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const struct {
        const char *name;
        QString family;
        QFont::Weight weight;
        bool italic;
    } cases[] = {
        {"Menlo", QStringLiteral("DejaVu Sans Mono"), QFont::Normal, false},
        {"Menlo-Regular", QStringLiteral("DejaVu Sans Mono"), QFont::Normal, false},
        {"Menlo-BoldItalic", QStringLiteral("DejaVu Sans Mono"), QFont::Bold, true},
        {"SFMono-Semibold", QStringLiteral("DejaVu Sans Mono"), QFont::DemiBold, false},
        {"Helvetica", QStringLiteral("Liberation Sans"), QFont::Normal, false},
        {"Helvetica-Bold", QStringLiteral("Liberation Sans"), QFont::Bold, false},
        {"HelveticaNeue-LightItalic", QStringLiteral("Liberation Sans"), QFont::Light, true},
        {"Helvetica Neue", QStringLiteral("Liberation Sans"), QFont::Normal, false},
        {"ArialMT", QStringLiteral("Liberation Sans"), QFont::Normal, false},
        {"TimesNewRomanPS-BoldMT", QStringLiteral("Liberation Serif"), QFont::Bold, false},
        {"Courier", QStringLiteral("Liberation Mono"), QFont::Normal, false},
        {"SF Pro Text", ui, QFont::Normal, false},
        {"SF Pro Text Bold", ui, QFont::Bold, false},
        {".AppleSystemUIFont", ui, QFont::Normal, false},
        {".SFNS-Regular", ui, QFont::Normal, false},
        {"SF Pro Rounded", QStringLiteral("Quicksand"), QFont::Normal, false},
        {"Arial Rounded MT Bold", QStringLiteral("Quicksand"), QFont::Bold, false},
        {"DejaVu Sans", QStringLiteral("DejaVu Sans"), QFont::Normal, false},
        {"Noto Sans", QStringLiteral("Noto Sans"), QFont::Normal, false},
    };
    for (const auto &c : cases) {
        const FontFace face = substituteFont(QString::fromUtf8(c.name));
        EXPECT_EQ(face.family, c.family) << c.name;
        EXPECT_EQ(face.weight, c.weight) << c.name;
        EXPECT_EQ(face.italic, c.italic) << c.name;
    }
    const QFont font = substitutedFont(QStringLiteral("Menlo-Bold"), 11);
    EXPECT_EQ(font.pointSizeF(), 11);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.exactMatch() || QFontInfo(font).fixedPitch());
}
