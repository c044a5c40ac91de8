#include "TestResources.h"

#include "Trestle/ColorManager.h"
#include "Trestle/DynamicColor.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace trestle;

namespace {

int warningsSaying(const char *text, const std::function<void()> &action)
{
    static QStringList seen;
    seen.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) { seen.append(message); });
    action();
    qInstallMessageHandler(previous);
    return int(std::count_if(seen.begin(), seen.end(), [&](const QString &line) { return line.startsWith(QLatin1String(text)); }));
}

} // namespace

TEST(ColorManager, PairsTheThemesByName)
{
    TestResources resources;
    int whats = 0;
    std::unique_ptr<ColorManager> manager;
    whats = warningsSaying("what?", [&] { manager = std::make_unique<ColorManager>(); });
    EXPECT_EQ(whats, 1); // "dark-only"; "light-only" says nothing
    ASSERT_EQ(manager->colorMapping.size(), 2);

    const auto red = manager->mappedColor(QColor::fromRgbF(1, 0, 0));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->name, QStringLiteral("keyword"));
    EXPECT_EQ(red->resolved(true), QColor::fromRgbF(1, 0, 0));
    EXPECT_EQ(red->resolved(false), QColor::fromRgbF(0, 0, 1));

    const struct {
        QColor color;
        bool matches;
    } cases[] = {
        {QColor::fromRgbF(0.96f, 0.04f, 0.04f), true}, {QColor::fromRgbF(0.94f, 0, 0), false},
        {QColor::fromRgbF(1, 0, 0, 0.96f), true},      {QColor::fromRgbF(1, 0, 0, 0.94f), false},
        {QColor::fromRgbF(0.2f, 0.2f, 0.2f), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(manager->mappedColor(c.color).has_value(), c.matches) << c.color.name(QColor::HexArgb).toStdString();
}

TEST(ColorManager, ColorsMatchBelowTheTolerance)
{
    TestResources resources;
    const ColorManager &manager = ColorManager::shared();
    const QColor base = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(manager.colorsMatch(base, QColor::fromRgbF(0.549f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(manager.colorsMatch(base, QColor::fromRgbF(0.56f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(manager.colorsMatch(base, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.44f)));
    EXPECT_TRUE(manager.colorsMatch(base, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.46f)));
}

TEST(ColorManager, BadThemesCountAsEmpty)
{
    TestResources resources;
    const ColorManager &manager = ColorManager::shared();
    EXPECT_EQ(warningsSaying("Error reading plist: ",
                             [&] { EXPECT_FALSE(manager.loadColorDictionary(QStringLiteral("DOCS/COLORS-broken/unclosed"))); }),
              1);
    EXPECT_EQ(warningsSaying("Error reading plist: ",
                             [&] {
                                 EXPECT_FALSE(manager.loadColorDictionary(QStringLiteral("DOCS/COLORS-broken/not-text")));
                                 EXPECT_FALSE(manager.loadColorDictionary(QStringLiteral("DOCS/COLORS-broken/array")));
                                 EXPECT_FALSE(manager.loadColorDictionary(QStringLiteral("DOCS/COLORS/missing")));
                                 EXPECT_FALSE(manager.loadColorDictionary(QStringLiteral("../outside")));
                             }),
              0);
    const auto dark = manager.loadColorDictionary(QStringLiteral("DOCS/COLORS/source-code-dark"));
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->value(1).first, QStringLiteral("string"));
}

TEST(ColorFromComponents, ReadsThreeOrFourNumbers)
{
    const struct {
        const char *text;
        QColor expected;
    } cases[] = {
        {"1 1 1", QColor::fromRgbF(1, 1, 1, 1)},           {"1 1 1 0.5", QColor::fromRgbF(1, 1, 1, 0.5f)},
        {"1 1", QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f)}, {"", QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f)},
        {"1  1 1", QColor::fromRgbF(1, 0, 1, 1)},          {"0.25x 0 0", QColor::fromRgbF(0.25f, 0, 0, 1)},
        {" 0.25 0 0", QColor::fromRgbF(0, 0.25f, 0, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorFromComponents(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(BlackAndWhite, AreExact)
{
    EXPECT_TRUE(isBlack(QColor(0, 0, 0)));
    EXPECT_FALSE(isBlack(QColor::fromRgbF(0, 0, 0, 0.99f)));
    EXPECT_FALSE(isBlack(QColor::fromRgbF(0.001f, 0, 0, 1)));
    EXPECT_TRUE(isWhite(QColor::fromHsvF(0, 0, 1)));
    EXPECT_FALSE(isWhite(QColor::fromRgbF(1, 1, 0.999f)));
}

TEST(DynamicColors, FollowTheAppearanceInDocuments)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    setDynamicForeground(format, DynamicColor{QStringLiteral("keyword"), Qt::red, Qt::blue}, true);
    format.setFontWeight(QFont::Bold);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::red));
    // Two fragments of one format, with plain text between and after them.
    cursor.insertText(QStringLiteral("let"), format);
    cursor.insertText(QStringLiteral(" x "), QTextCharFormat());
    cursor.insertText(QStringLiteral("let"), format);
    cursor.insertText(QStringLiteral(" y"), QTextCharFormat());

    resolveDynamicColors(document, true);
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::red));
    resolveDynamicColors(document, false);
    for (const int keyword : {1, 7}) {
        cursor.setPosition(keyword);
        EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::blue)) << keyword;
        EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold) << keyword;
    }
    for (const int plain : {5, 10}) {
        cursor.setPosition(plain);
        EXPECT_EQ(cursor.charFormat().foreground().style(), Qt::NoBrush) << plain;
    }
}
