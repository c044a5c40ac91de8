#include "MAIN/canvas/CanvasColors.h"
#include "MAIN/windows/main-window/Appearance.h"
#include "MAIN/windows/main-window/ShellStyle.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/Bundle.h"
#include "Trestle/ColorContrast.h"
#include "Trestle/ColorManager.h"

#include "Trestle/tests/PictureContrast.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace quillmark {

namespace {

// Text stands out 4.5:1 from what it is drawn on, the outlines of controls and the marks that
// carry meaning 3:1; a surface laid on another shows its edge.
constexpr double textContrast = 4.5;
constexpr double outlineContrast = 3.0;
constexpr double surfaceContrast = 1.09;

// One pair of colours that must stand apart in both appearances: what is drawn (translucent
// colours count as painted over what lies behind) and what lies behind it.
struct ContrastCase {
    std::string what;
    double minimum;
    std::function<std::pair<QColor, QColor>(bool dark)> colours;
};

QPalette shellPalette(bool dark) { return dark ? Appearance::darkPalette() : Appearance::lightPalette(); }

// A palette role drawn on another, in the active or the inactive window.
ContrastCase onPalette(std::string what, double minimum, QPalette::ColorRole drawn, QPalette::ColorRole behind,
                       QPalette::ColorGroup group = QPalette::Active)
{
    return {std::move(what), minimum, [=](bool dark) {
                const QPalette palette = shellPalette(dark);
                return std::pair(palette.color(group, drawn), palette.color(group, behind));
            }};
}

QColor named(const QString &name, bool dark)
{
    return trestle::AssetCatalog::color(name).value_or(trestle::DynamicColor{name, Qt::magenta, Qt::magenta}).resolved(dark);
}

// A badge's text on its background, both named colours.
ContrastCase badge(const QString &kind)
{
    return {"badge " + kind.toStdString(), textContrast, [kind](bool dark) {
                return std::pair(named(QStringLiteral("badge-%1-text").arg(kind), dark),
                                 named(QStringLiteral("badge-%1-background").arg(kind), dark));
            }};
}

// The pixels of a pop-up menu as the windows' style draws it: its outermost edge and its
// inside, a few pixels in.
std::pair<QColor, QColor> menuEdgeAndInside(bool dark)
{
    ShellStyle style;
    QMenu menu;
    menu.setStyle(&style);
    menu.setPalette(shellPalette(dark));
    menu.addAction(QStringLiteral("Copy"));
    menu.addAction(QStringLiteral("Paste"));
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QImage picture = menu.grab().toImage();
    const int middle = picture.height() / 2;
    return {picture.pixelColor(0, middle), picture.pixelColor(4, middle)};
}

QList<ContrastCase> contrastCases()
{
    QList<ContrastCase> cases = {
        onPalette("text", textContrast, QPalette::Text, QPalette::Base),
        onPalette("text on the window", textContrast, QPalette::Text, QPalette::Window),
        onPalette("window text", textContrast, QPalette::WindowText, QPalette::Window),
        onPalette("button text", textContrast, QPalette::ButtonText, QPalette::Button),
        onPalette("selected text", textContrast, QPalette::HighlightedText, QPalette::Highlight),
        onPalette("selected text of an inactive window", textContrast, QPalette::HighlightedText, QPalette::Highlight, QPalette::Inactive),
        onPalette("tool tip", textContrast, QPalette::ToolTipText, QPalette::ToolTipBase),
        onPalette("placeholder text", textContrast, QPalette::PlaceholderText, QPalette::Base),
        onPalette("text on alternate rows", textContrast, QPalette::Text, QPalette::AlternateBase),
        {"card text", textContrast,
         [](bool dark) { return std::pair(shellPalette(dark).color(QPalette::Text), textviewBackgroundColor().resolved(dark)); }},
        {"secondary text of a card", textContrast,
         [](bool dark) { return std::pair(secondaryLabelColor().resolved(dark), textviewBackgroundColor().resolved(dark)); }},
        {"link in a card", textContrast,
         [](bool dark) { return std::pair(linkColor().resolved(dark), textviewBackgroundColor().resolved(dark)); }},
        {"link focus ring in a card", outlineContrast,
         [](bool dark) { return std::pair(shellPalette(dark).color(QPalette::Highlight), textviewBackgroundColor().resolved(dark)); }},
        {"card on the page around it", surfaceContrast,
         [](bool dark) { return std::pair(textviewBackgroundColor().resolved(dark), canvasBackgroundColor().resolved(dark)); }},
        {"code block on its card", surfaceContrast,
         [](bool dark) { return std::pair(codeBackgroundColor().resolved(dark), textviewBackgroundColor().resolved(dark)); }},
        {"code text", textContrast,
         [](bool dark) { return std::pair(shellPalette(dark).color(QPalette::Text), codeBackgroundColor().resolved(dark)); }},
        {"filter condition row", textContrast,
         [](bool dark) {
             return std::pair(shellPalette(dark).color(QPalette::Text), named(QStringLiteral("filter-row-background"), dark));
         }},
        {"pop-up menu edge on the menu", outlineContrast, [](bool dark) { return menuEdgeAndInside(dark); }},
        {"pop-up menu edge on the window", outlineContrast,
         [](bool dark) { return std::pair(menuEdgeAndInside(dark).first, shellPalette(dark).color(QPalette::Window)); }},
        {"pop-up menu edge on a card", outlineContrast,
         [](bool dark) { return std::pair(menuEdgeAndInside(dark).first, textviewBackgroundColor().resolved(dark)); }},
    };
    for (const char *kind : {"label", "available", "deprecated", "obsolete", "disabled"})
        cases.append(badge(QString::fromLatin1(kind)));
    // Every colour of the source-code themes on the code background.
    for (const trestle::ColorMapper &mapper : trestle::ColorManager::shared().colorMapping)
        cases.append({"code " + mapper.to.name.toStdString(), textContrast,
                      [colour = mapper.to](bool dark) { return std::pair(colour.resolved(dark), codeBackgroundColor().resolved(dark)); }});
    return cases;
}

class AppearanceContrast : public ::testing::Test {
protected:
    void SetUp() override
    {
        trestle::setResourceRoot(QStringLiteral(QUILLMARK_SOURCE_DIR));
        trestle::AssetCatalog::reload();
        trestle::ColorManager::setShared(std::make_unique<trestle::ColorManager>());
    }
    void TearDown() override
    {
        trestle::setResourceRoot(QString());
        trestle::AssetCatalog::reload();
        trestle::ColorManager::setShared(nullptr);
    }
};

TEST_F(AppearanceContrast, TextAndOutlinesStandOutInBothAppearances)
{
    const QList<ContrastCase> cases = contrastCases();
    ASSERT_GT(trestle::ColorManager::shared().colorMapping.size(), 0) << "the source-code themes were not read";
    for (const ContrastCase &c : cases) {
        for (const bool dark : {false, true}) {
            const auto [drawn, behind] = c.colours(dark);
            const QColor seen = trestle::composited(drawn, behind);
            const double ratio = trestle::contrastRatio(seen, behind);
            EXPECT_GE(ratio, c.minimum) << c.what << (dark ? " (dark): " : " (light): ") << seen.name().toStdString() << " on "
                                        << behind.name().toStdString();
        }
    }
}

// A check box or radio button as the windows' style draws it on the window: the picture, and
// where its indicator lies in it.
template <typename Button>
std::pair<QImage, QRect> toggleOnWindow(bool dark, bool on)
{
    ShellStyle style;
    QWidget window;
    window.setStyle(&style);
    window.setPalette(shellPalette(dark));
    window.setAutoFillBackground(true);
    window.resize(40, 30);
    auto *button = new Button(&window);
    button->setStyle(&style);
    button->setChecked(on);
    button->setGeometry(10, 5, 22, 20);
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= on ? QStyle::State_On : QStyle::State_Off;
    const bool radio = std::is_same_v<Button, QRadioButton>;
    const QRect indicator = style.subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return {window.grab().toImage(), indicator.translated(button->pos())};
}

// The edges of check boxes and radio buttons stand out from the window, and the check or dot of
// one that is on from its inside, so that on and off tell apart, in either appearance.
TEST_F(AppearanceContrast, ChecksAndRadiosShowTheirEdgesAndMarks)
{
    for (const bool dark : {false, true}) {
        for (const bool radio : {false, true}) {
            std::optional<QColor> offFill;
            for (const bool on : {false, true}) {
                const std::string what =
                    std::string(dark ? "dark" : "light") + (radio ? ", radio" : ", check box") + (on ? ", on" : ", off");
                const auto [picture, indicator] = radio ? toggleOnWindow<QRadioButton>(dark, on) : toggleOnWindow<QCheckBox>(dark, on);
                EXPECT_GE(trestle::contrastIn(picture, picture.rect()).strongest, outlineContrast) << "edge, " << what;
                // Inside the edge: the mark on the indicator's fill.
                const trestle::PictureContrast inside = trestle::contrastIn(picture, indicator.adjusted(3, 3, -3, -3));
                if (!on) {
                    EXPECT_LT(inside.strongest, 1.5) << "no mark, " << what;
                    offFill = inside.ground;
                    continue;
                }
                EXPECT_GE(inside.strongest, outlineContrast) << "mark, " << what;
                EXPECT_GE(trestle::contrastRatio(inside.ground, *offFill), outlineContrast) << "fill, " << what;
            }
        }
    }
}

// A menu's unchecked items show the box a check goes in, checked ones their check.
TEST_F(AppearanceContrast, MenuChecksShowInBothAppearances)
{
    for (const bool dark : {false, true}) {
        ShellStyle style;
        QMenu menu;
        menu.setStyle(&style);
        menu.setPalette(shellPalette(dark));
        QAction *checked = menu.addAction(QStringLiteral("No Filters"));
        checked->setCheckable(true);
        checked->setChecked(true);
        QAction *unchecked = menu.addAction(QStringLiteral("Eleven"));
        unchecked->setCheckable(true);
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage picture = menu.grab().toImage();
        for (QAction *action : {checked, unchecked}) {
            // The column before the item's text.
            const QRect item = menu.actionGeometry(action);
            const QRect column(item.left() + 2, item.top() + 1, item.height(), item.height() - 2);
            EXPECT_GE(trestle::contrastIn(picture, column).strongest, outlineContrast)
                << action->text().toStdString() << (dark ? " (dark)" : " (light)");
        }
    }
}

} // namespace

} // namespace quillmark
