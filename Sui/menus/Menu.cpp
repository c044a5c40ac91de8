#include "Sui/menus/Menu.h"

#include "Sui/views/layout/Containers.h"
#include "Sui/controls/Controls.h"
#include "Sui/text/Text.h"
#include "Sui/controls/ControlParts.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/presentation/MenuReading.h"
#include "Sui/presentation/Presenter.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// macOS regular metrics (Sui/menus/README.md): the bordered pull-down is the pop-up button's bezel.
constexpr double pullDownHeight = 20;
constexpr double labelLeading = 8; // label from the bezel's leading edge
constexpr double labelGap = 4; // label to the arrow part
constexpr double arrowPart = 20; // the trailing part with the arrow (the accent box and its margins)
constexpr double arrowBox = 16;
constexpr double arrowMargin = 2;
constexpr double pullDownChrome = labelLeading + labelGap + arrowPart;
constexpr double indicatorGap = 4; // a borderless menu's label to its arrow
constexpr double indicatorWidth = 7; // the arrow's width
constexpr double indicatorHeight = 10; // the box the arrow is centred in
constexpr double faceLineHeight = 16; // a label's picture is scaled down to this height
constexpr double imageTitleGap = 4; // a label's picture to its title

// How a menu shows itself, from its styles.
enum class MenuLook {
    pullDown, // bordered bezel, arrow in the accent box
    split, // bordered bezel; the label part runs the primary action, the arrow part opens
    plainBezel, // bordered bezel without its arrow (menuIndicator hidden)
    borderlessPullDown, // the label and a small arrow
    borderless, // the label alone
    button, // a button in the button style in force
    custom, // the body of a menu style of one's own
};

// Where the menu is on screen, kept by its node and read by the button of the button look when pressed.
struct MenuAnchor {
    QRectF rootRect;
    QWidget *host = nullptr;
};

// A drawn look shows its label as AppKit shows a pop-up button's title: the label's text and its first
// picture, scaled down to the height of a line.
struct LabelFace {
    std::shared_ptr<QTextLayout> text;
    Size textSize{0, 0};
    QImage image;
    Size imageSize{0, 0};
    Size size() const
    {
        const double gap = imageSize.width() > 0 && textSize.width() > 0 ? imageTitleGap : 0;
        return Size(imageSize.width() + gap + textSize.width(), std::max(imageSize.height(), textSize.height()));
    }
};

LabelFace labelFace(Node &label, const Font &font)
{
    const ViewFace read = readFace(label);
    LabelFace face;
    face.image = read.image;
    if (!face.image.isNull()) {
        const QSizeF natural = face.image.deviceIndependentSize();
        const double scale = natural.height() > faceLineHeight ? faceLineHeight / natural.height() : 1;
        face.imageSize = Size(natural.width() * scale, natural.height() * scale);
    }
    if (!read.title.isEmpty()) {
        const QFont qfont = font.toQFont(platformServicesOf(label.environment()).fontFamily);
        face.text = std::make_shared<QTextLayout>(read.title, qfont);
        // Its glyphs are kept for drawing, which would otherwise shape the title again at every paint.
        face.text->setCacheEnabled(true);
        face.text->beginLayout();
        QTextLine line = face.text->createLine();
        line.setLineWidth(1e6);
        face.text->endLayout();
        const QFontMetricsF metrics(qfont);
        line.setPosition(QPointF(0, (font.lineHeight() - (metrics.ascent() + metrics.descent())) / 2));
        face.textSize = Size(line.naturalTextWidth(), font.lineHeight());
    }
    return face;
}

void drawFace(RenderContext &context, const LabelFace &face, const QPointF &leadingCentre, const QColor &color)
{
    double x = leadingCentre.x();
    if (!face.image.isNull()) {
        context.drawImage(face.image,
                          QRectF(x, leadingCentre.y() - face.imageSize.height() / 2, face.imageSize.width(), face.imageSize.height()));
        x += face.imageSize.width() + imageTitleGap;
    }
    if (face.text)
        context.drawText(face.text, QPointF(x, leadingCentre.y() - face.textSize.height() / 2), color);
}

struct MenuData {
    std::shared_ptr<MenuAnchor> anchor = std::make_shared<MenuAnchor>();
    MenuLook look = MenuLook::pullDown;
    LabelFace face;
    bool openedByHold = false; // the press on the label part has opened the menu: its release runs nothing
    bool onLabelPart = false; // the label part is held and the pointer is on it
};

// How long a press on the label part of a menu with a primary action is held before the menu opens.
constexpr double holdToOpen = 0.5;

void openMenu(const MenuAnchor &anchor, const ViewList &content, const EnvironmentValues &environment)
{
    // A pull-down drops below the control, at least as wide as it.
    const QPoint bottomLeft = anchor.rootRect.bottomLeft().toPoint();
    const QPoint below = anchor.host ? anchor.host->mapToGlobal(bottomLeft) : bottomLeft;
    presenterOf(environment)
        .showMenu(anchor.host, below, readMenuItems(content, environment), environment.get(env::colorScheme),
                  int(std::ceil(anchor.rootRect.width())));
}

// The small arrow of a menu button's label (the button look).
class IndicatorImpl final : public ViewImpl {
public:
    const char *name() const override { return "MenuIndicator"; }
    bool equals(const ViewImpl &other) const override { return dynamic_cast<const IndicatorImpl *>(&other); }
    Size sizeThatFits(Node &, const ProposedSize &) const override { return Size(indicatorWidth, indicatorHeight); }
    void render(Node &node, RenderContext &context) const override
    {
        const QRectF rect(QPointF(0, 0), node.presentedFrame().size());
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        context.strokePath(controlparts::chevron(rect.center(), indicatorWidth, false),
                           QPen(controlparts::glyph(scheme), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
};

class MenuImpl final : public ViewImpl {
public:
    MenuImpl(MenuStyleConfiguration configuration, bool isMenuButton, bool fromConfiguration)
        : m_configuration(std::move(configuration)), m_isMenuButton(isMenuButton), m_fromConfiguration(fromConfiguration)
    {
    }
    const char *name() const override { return m_isMenuButton ? "MenuButton" : "Menu"; }
    bool equals(const ViewImpl &) const override { return false; } // closures
    const MenuStyleConfiguration &configuration() const { return m_configuration; }

    void updateChildren(Node &node) const override
    {
        MenuData &data = node.storage<MenuData>();
        const EnvironmentValues &environment = node.environment();
        data.look = look(environment);
        switch (data.look) {
        case MenuLook::custom:
            node.updateChild(0, makeStyledBody(node, [&] { return environment.get(env::menuStyle).makeBody(m_configuration); }),
                             environment);
            break;
        case MenuLook::button: {
            const auto open = [anchor = data.anchor, content = m_configuration.content, environment] {
                openMenu(*anchor, content, environment);
            };
            const View label = indicatorShown(environment)
                                   ? HStack({.spacing = indicatorGap}, {m_configuration.label, View(std::make_shared<IndicatorImpl>())})
                                   : m_configuration.label;
            node.updateChild(0, Button(m_configuration.primaryAction ? m_configuration.primaryAction : open, label), environment);
            break;
        }
        default:
            // Kept to be read, not laid out or drawn.
            node.updateChild(0, m_configuration.label, environment);
            data.face = labelFace(*node.child(0), environment.get(env::font));
            break;
        }
    }

    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        Node &child = *node.child(0);
        switch (node.storage<MenuData>().look) {
        case MenuLook::custom: return child.sizeThatFits(proposal);
        case MenuLook::button:
            // A button is as wide as its label wants, whatever width it is offered.
            return child.sizeThatFits(ProposedSize{std::nullopt, proposal.height});
        case MenuLook::borderless: return node.storage<MenuData>().face.size();
        case MenuLook::borderlessPullDown: {
            const Size label = node.storage<MenuData>().face.size();
            return Size(label.width() + indicatorGap + indicatorWidth, std::max(label.height(), indicatorHeight));
        }
        default: {
            // The bezel takes the width it is offered, as a pop-up button does; its label its ideal size.
            const double chrome = bezelChrome(node);
            const Size label = node.storage<MenuData>().face.size();
            const double width =
                proposal.width && std::isfinite(*proposal.width) ? std::max(*proposal.width, chrome) : label.width() + chrome;
            return Size(width, std::max(pullDownHeight, label.height() + 4));
        }
        }
    }

    void placeChildren(Node &node, const Size &, const ProposedSize &proposal) const override
    {
        Node &child = *node.child(0);
        switch (node.storage<MenuData>().look) {
        case MenuLook::custom: child.place(Point(0, 0), proposal); return;
        case MenuLook::button: child.place(Point(0, 0), ProposedSize{std::nullopt, proposal.height}); return;
        default: return;
        }
    }

    void render(Node &node, RenderContext &context) const override
    {
        MenuData &data = node.storage<MenuData>();
        const QRectF rect(QPointF(0, 0), node.presentedFrame().size());
        data.anchor->rootRect = context.transform().mapRect(rect);
        data.anchor->host = node.graph().hostWidget;
        if (data.look == MenuLook::custom || data.look == MenuLook::button) {
            context.renderChildren(node);
            if (data.look == MenuLook::button && !m_configuration.primaryAction)
                addPressToOpen(node, context, rect, data);
            return;
        }
        const EnvironmentValues &environment = node.environment();
        const ColorScheme scheme = environment.get(env::colorScheme);
        context.save();
        if (!environment.get(env::isEnabled))
            context.multiplyOpacity(0.5);
        const QPen glyphPen(controlparts::glyph(scheme), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const QRectF arrow(rect.right() - arrowPart, rect.top(), arrowPart, rect.height());
        switch (data.look) {
        case MenuLook::pullDown: {
            controlparts::drawBezel(context, rect, 5, scheme, false);
            const QRectF box(rect.right() - arrowMargin - arrowBox, rect.center().y() - arrowBox / 2, arrowBox, arrowBox);
            QPainterPath boxPath;
            boxPath.addRoundedRect(box, 4, 4);
            context.fillPath(boxPath, controlparts::accent(scheme));
            context.strokePath(controlparts::chevron(box.center(), 7, false),
                               QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        }
        case MenuLook::split: {
            controlparts::drawBezel(context, rect, 5, scheme, false);
            if (data.onLabelPart && node.graph().input().pressedNode() == &node)
                shadeLabelPart(context, rect, arrow.left(), scheme);
            QPainterPath separator;
            separator.moveTo(arrow.left(), rect.top() + 4);
            separator.lineTo(arrow.left(), rect.bottom() - 4);
            context.strokePath(separator, QPen(scheme == ColorScheme::dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 40), 1));
            context.strokePath(controlparts::chevron(arrow.center(), indicatorWidth, false), glyphPen);
            break;
        }
        case MenuLook::plainBezel: controlparts::drawBezel(context, rect, 5, scheme, false); break;
        case MenuLook::borderlessPullDown:
            context.strokePath(controlparts::chevron(QPointF(rect.right() - indicatorWidth / 2, rect.center().y()), indicatorWidth, false),
                               glyphPen);
            break;
        default: break;
        }
        const bool bezel = data.look != MenuLook::borderless && data.look != MenuLook::borderlessPullDown;
        drawFace(context, data.face, QPointF(bezel ? labelLeading : 0, rect.center().y()), controlparts::glyph(scheme));
        context.restore();
        addTrackers(node, context, rect, arrow, data);
    }

private:
    MenuLook look(const EnvironmentValues &environment) const
    {
        const bool indicator = indicatorShown(environment);
        if (m_isMenuButton) {
            switch (environment.get(env::menuButtonStyle)) {
            case MenuButtonStyle::borderlessButton: return MenuLook::borderless;
            case MenuButtonStyle::borderlessPullDown: return indicator ? MenuLook::borderlessPullDown : MenuLook::borderless;
            default: return indicator ? MenuLook::pullDown : MenuLook::plainBezel;
            }
        }
        const AnyStyle<MenuStyleConfiguration> &style = environment.get(env::menuStyle);
        if (style.as<ButtonMenuStyle>())
            return MenuLook::button;
        if (style.as<BorderlessButtonMenuStyle>())
            return indicator ? MenuLook::borderlessPullDown : MenuLook::borderless;
        const bool builtIn = style.isAutomatic() || style.as<DefaultMenuStyle>() || style.as<BorderedButtonMenuStyle>();
        // A menu built from a configuration inside a style of one's own takes the automatic look.
        if (!builtIn && !m_fromConfiguration)
            return MenuLook::custom;
        if (m_configuration.primaryAction)
            return MenuLook::split;
        return indicator ? MenuLook::pullDown : MenuLook::plainBezel;
    }
    // As AppKit darkens the segment of a split pull-down that is held.
    static void shadeLabelPart(RenderContext &context, const QRectF &rect, double separator, ColorScheme scheme)
    {
        // Inside the bezel's hairline, which stays drawn.
        QPainterPath body;
        body.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4.5, 4.5);
        QPainterPath part;
        part.addRect(QRectF(rect.left(), rect.top(), separator - rect.left(), rect.height()));
        context.fillPath(body.intersected(part), ControlColors::of(scheme).bezelPressed);
    }
    static bool indicatorShown(const EnvironmentValues &environment) { return environment.get(env::menuIndicator) != Visibility::hidden; }
    static double bezelChrome(Node &node)
    {
        return node.storage<MenuData>().look == MenuLook::plainBezel ? 2 * labelLeading : pullDownChrome;
    }

    // A pop-up opens on the press, as AppKit's does, not on the release its button would wait for; its button
    // keeps Space.
    void addPressToOpen(Node &node, RenderContext &context, const QRectF &rect, const MenuData &data) const
    {
        controlparts::addTracker(node, context, rect,
                                 [anchor = data.anchor, content = m_configuration.content,
                                  environment = node.environment()](PointerPhase phase, const QPointF &) {
                                     if (phase == PointerPhase::began)
                                         openMenu(*anchor, content, environment);
                                 });
    }

    // A press opens the menu (on the arrow part only when a primary action takes the rest; a click there runs
    // it, and a press held there opens the menu instead). Space and the arrow keys open it too.
    void addTrackers(Node &node, RenderContext &context, const QRectF &rect, const QRectF &arrow, const MenuData &data) const
    {
        const auto open = [anchor = data.anchor, content = m_configuration.content, environment = node.environment()] {
            openMenu(*anchor, content, environment);
        };
        const auto keys = [open](int key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_Up && key != Qt::Key_Down)
                return false;
            open();
            return true;
        };
        const std::function<void()> primary = m_configuration.primaryAction;
        if (!primary) {
            controlparts::addTracker(
                node, context, rect,
                [open](PointerPhase phase, const QPointF &) {
                    if (phase == PointerPhase::began)
                        open();
                },
                keys, open);
            return;
        }
        const QRectF opener = data.look == MenuLook::borderlessPullDown ? QRectF(rect.right() - indicatorWidth - indicatorGap, rect.top(),
                                                                                 indicatorWidth + indicatorGap, rect.height())
                                                                        : arrow;
        const QRectF main(rect.left(), rect.top(), std::max(0.0, opener.left() - rect.left()), rect.height());
        Node *n = &node;
        controlparts::addTracker(
            node, context, main,
            [n, primary, main, open](PointerPhase phase, const QPointF &at) {
                MenuData &menu = n->storage<MenuData>();
                const bool onLabelPart = phase != PointerPhase::ended && main.contains(at);
                if (onLabelPart != menu.onLabelPart)
                    n->graph().needsDisplay();
                menu.onLabelPart = onLabelPart;
                if (phase == PointerPhase::began) {
                    menu.openedByHold = false;
                    n->graph().addAlarm(n, n->graph().clock().now() + holdToOpen, [n, open] {
                        if (n->graph().input().pressedNode() != n)
                            return;
                        MenuData &held = n->storage<MenuData>();
                        held.openedByHold = true;
                        // The menu takes the pointer from here: the label part shows released.
                        held.onLabelPart = false;
                        n->graph().needsDisplay();
                        open();
                    });
                } else if (phase == PointerPhase::ended) {
                    n->graph().removeAlarms(n);
                    if (!menu.openedByHold && main.contains(at))
                        primary();
                }
            },
            keys, primary);
        controlparts::addTracker(node, context, opener, [open](PointerPhase phase, const QPointF &) {
            if (phase == PointerPhase::began)
                open();
        });
    }

    MenuStyleConfiguration m_configuration;
    bool m_isMenuButton;
    bool m_fromConfiguration;
};

View makeMenu(MenuStyleConfiguration configuration, bool isMenuButton, bool fromConfiguration)
{
    return View(std::make_shared<MenuImpl>(std::move(configuration), isMenuButton, fromConfiguration));
}

} // namespace

std::optional<MenuParts> menuParts(const ViewImpl &view)
{
    if (auto menu = dynamic_cast<const MenuImpl *>(&view))
        return MenuParts{menu->configuration().label, menu->configuration().content, menu->configuration().primaryAction};
    return std::nullopt;
}

View Menu(const QString &title, const ViewList &content) { return Menu(content, Text(title)); }

View Menu(const ViewList &content, const View &label) { return makeMenu({label, content}, false, false); }

View Menu(const QString &title, const ViewList &content, std::function<void()> primaryAction)
{
    return Menu(content, Text(title), std::move(primaryAction));
}

View Menu(const ViewList &content, const View &label, std::function<void()> primaryAction)
{
    return makeMenu({label, content, std::move(primaryAction)}, false, false);
}

View Menu(const MenuStyleConfiguration &configuration) { return makeMenu(configuration, false, true); }

View MenuButton(const QString &title, const ViewList &content) { return MenuButton(Text(title), content); }

View MenuButton(const View &label, const ViewList &content) { return makeMenu({label, content}, true, false); }

View DefaultMenuStyle::makeBody(const MenuStyleConfiguration &configuration) const { return Menu(configuration).menuStyle(*this); }
View BorderlessButtonMenuStyle::makeBody(const MenuStyleConfiguration &configuration) const { return Menu(configuration).menuStyle(*this); }
View BorderedButtonMenuStyle::makeBody(const MenuStyleConfiguration &configuration) const { return Menu(configuration).menuStyle(*this); }
View ButtonMenuStyle::makeBody(const MenuStyleConfiguration &configuration) const { return Menu(configuration).menuStyle(*this); }

const DefaultMenuStyle MenuStyle::automatic{};
const BorderlessButtonMenuStyle MenuStyle::borderlessButton{};
const BorderedButtonMenuStyle MenuStyle::borderedButton{};
const ButtonMenuStyle MenuStyle::button{};

View PresentationModifiers::menuStyle(const AnyStyle<MenuStyleConfiguration> &style) const
{
    return self().environment(env::menuStyle, style, "menuStyle");
}

View PresentationModifiers::menuButtonStyle(MenuButtonStyle style) const
{
    return self().environment(env::menuButtonStyle, style, "menuButtonStyle");
}

View PresentationModifiers::menuIndicator(Visibility visibility) const
{
    return self().environment(env::menuIndicator, visibility, "menuIndicator");
}

} // namespace sui
