#include "Sui/presentation/AlertPanel.h"
#include "Sui/presentation/WindowCompositing.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/controls/Controls.h"
#include "Sui/hosting/HostingView.h"
#include "Sui/images/Image.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/colors/ShapeStyles.h"
#include "Sui/text/Text.h"
#include "Sui/controls/ControlSize.h"
#include "Sui/focus/KeyboardShortcut.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// macOS 13's alert panel, in points: 260 wide, 20 from its edges to its content, a 64-point icon, the bold
// 13-point title 10 below it and the 11-point message 6 below that, the buttons 16 below the texts at the
// large control size, two side by side and more stacked, 8 apart.
constexpr double alertWidth = 260;
constexpr double alertMargin = 20;
constexpr double alertIconSize = 64;
constexpr double alertButtonSpacing = 8;
constexpr double alertCornerRadius = 10;
// How long a sheet takes to come down, as macOS's does.
constexpr int sheetSlideMilliseconds = 220;
// The window's shadow, measured by eye on macOS 13: soft, wide and a little below the panel, inside a margin of
// the window that holds it.
const ShadowOptions alertShadow{.color = ColorValue(QColor(0, 0, 0, 89), QColor(0, 0, 0, 166)), .radius = 16, .x = 0, .y = 8};
constexpr double alertShadowMargin = 40;
// A large push button's title is 13 points, with at least this much bezel beside it on each side.
constexpr double alertButtonPadding = 12;

View alertButton(const PresentedDialog &dialog, std::size_t index, const std::function<void(int)> &choose)
{
    const MenuItem &item = dialog.buttons[index];
    View label = Text(item.title).lineLimit(1).frame({.maxWidth = infinity});
    // A destructive button's title is red, as AppKit draws an alert's destructive action.
    if (item.role == ButtonRole::destructive)
        label = label.foregroundColor(Color::red);
    View button = Button([choose, index] { choose(int(index)); }, label);
    if (int(index) == dialog.defaultButton)
        button = button.keyboardShortcut(KeyboardShortcut::defaultAction);
    else if (int(index) == dialog.cancelButton)
        button = button.keyboardShortcut(KeyboardShortcut::cancelAction);
    return button;
}

// Whether every title fits a button of half the panel's content width, as two buttons side by side need.
bool titlesFitSideBySide(const PresentedDialog &dialog)
{
    const double half = (alertWidth - 2 * alertMargin - alertButtonSpacing) / 2;
    // The alert's own hosting view has no platform services: its buttons' titles take the desktop's faces.
    const QFontMetricsF metrics(Font::system(13).toQFont(desktopFontFamilies));
    return std::all_of(dialog.buttons.begin(), dialog.buttons.end(),
                       [&](const MenuItem &item) { return metrics.horizontalAdvance(item.title) + 2 * alertButtonPadding <= half; });
}

// Two buttons whose titles fit stand side by side; one stands alone and more, or two with a longer title, are
// stacked, so that no title wraps. As AppKit places an alert's buttons, the first one (the default) takes the
// primary place, the trailing one side by side and the top one stacked, and the cancel button goes last.
View alertButtons(const PresentedDialog &dialog, const std::function<void(int)> &choose)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i)
        if (int(i) != dialog.cancelButton)
            order.push_back(i);
    if (dialog.cancelButton >= 0)
        order.push_back(std::size_t(dialog.cancelButton));
    const bool sideBySide = dialog.buttons.size() == 2 && titlesFitSideBySide(dialog);
    if (sideBySide)
        std::reverse(order.begin(), order.end());
    ViewList buttons;
    for (std::size_t i : order)
        buttons.push_back(alertButton(dialog, i, choose));
    if (sideBySide)
        return HStack({.spacing = alertButtonSpacing}, buttons);
    return VStack({.spacing = alertButtonSpacing}, buttons);
}

// macOS's generic application icon, for an application that has none of its own: a light rounded square
// holding a blue "A" drawn as three strokes.
QImage genericApplicationIcon()
{
    constexpr double scale = 2;
    const double side = alertIconSize;
    QImage image(QSize(int(side * scale), int(side * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(side * 0.1, side * 0.1, side * 0.8, side * 0.8);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, QColor(250, 250, 250));
    fill.setColorAt(1, QColor(220, 220, 224));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(fill);
    p.drawRoundedRect(tile, tile.width() * 0.225, tile.width() * 0.225);
    p.setPen(QPen(QColor(0, 122, 255), side * 0.07, Qt::SolidLine, Qt::RoundCap));
    const QPointF apex(side * 0.5, side * 0.27);
    p.drawLine(apex, QPointF(side * 0.32, side * 0.72));
    p.drawLine(apex, QPointF(side * 0.68, side * 0.72));
    p.drawLine(QPointF(side * 0.38, side * 0.57), QPointF(side * 0.62, side * 0.57));
    return image;
}

QImage applicationIcon()
{
    const QIcon icon = QGuiApplication::windowIcon();
    return icon.isNull() ? genericApplicationIcon() : icon.pixmap(QSize(int(alertIconSize), int(alertIconSize)), 2.0).toImage();
}

QPainterPath panelOutline(const QSizeF &size)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(), size), alertCornerRadius, alertCornerRadius);
    return outline;
}

} // namespace

View alertPanel(const PresentedDialog &dialog, const QImage &icon, std::function<void(int)> choose)
{
    ViewList texts;
    if (!icon.isNull())
        texts.push_back(Image(icon).resizable().frame({.width = alertIconSize, .height = alertIconSize}).padding(Edge::bottom, 2));
    const QString title = dialog.showsTitle ? dialog.title : QString();
    if (!title.isEmpty())
        texts.push_back(Text(title).font(Font::system(13).bold()));
    if (!dialog.message.isEmpty())
        texts.push_back(Text(dialog.message).font(Font::system(11)).padding(Edge::top, -2));
    return VStack({.spacing = 16}, {VStack({.spacing = 8}, texts).multilineTextAlignment(TextAlignment::center).fixedSize(false, true),
                                    alertButtons(dialog, choose).controlSize(ControlSize::large)})
        .padding(alertMargin)
        .frame({.width = alertWidth})
        .background(ShapeStyle::background(), RoundedRectangle(alertCornerRadius))
        .overlay(RoundedRectangle(alertCornerRadius).strokeBorder(ShapeStyle::separator(), 1));
}

AlertWindow::AlertWindow(QWidget *parent, const PresentedDialog &dialog, std::function<void(int)> choose, bool shadowed)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_dialog(dialog),
      m_choose(std::move(choose)),
      m_margin(shadowed ? int(alertShadowMargin) : 0)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(dialog.showsTitle ? dialog.title : QString());
    View panel = alertPanel(dialog, applicationIcon(), [this](int button) { answer(button); });
    if (shadowed) {
        // The panel draws its own rounded corners and its shadow around them.
        setAttribute(Qt::WA_TranslucentBackground);
        panel = panel.background(RoundedRectangle(alertCornerRadius).fill(ShapeStyle::background()).shadow(alertShadow))
                    .padding(alertShadowMargin);
    } else {
        // Cut to the panel by its mask, the window has no transparent pixels: the corners' soft pixels blend
        // with the panel's colour, not with black.
        panel = panel.background(ShapeStyle::background());
    }
    m_clip = new QWidget(this);
    m_host = new HostingView(panel, m_clip);
    EnvironmentValues environment;
    environment.set(env::colorScheme, dialog.scheme);
    m_host->setEnvironment(environment);
    setFixedSize(m_host->sizeHint());
    m_clip->setGeometry(rect());
    m_host->setGeometry(rect());
    if (!shadowed)
        setMask(QRegion(panelOutline(QSizeF(size())).toFillPolygon().toPolygon()));
    m_host->setFocus();
}

void AlertWindow::hangBelowToolbarOf(const QWidget *host)
{
    const QWidget *window = host->window();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    int top = origin.y();
    for (const QWidget *widget = host; widget && widget != window; widget = widget->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget))
            top = area->viewport()->mapToGlobal(QPoint(0, 0)).y();
    move(origin.x() + (window->width() - width()) / 2, top - m_margin);
}

void AlertWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    slideIn();
}

// The panel comes down from under the toolbar as a Mac's sheet does: it is cut at its top edge (the margin
// above it holds no more than shadow) while it slides, then shows whole.
void AlertWindow::slideIn()
{
    m_clip->setGeometry(0, m_margin, width(), height() - m_margin);
    const auto place = [this](double offset) { m_host->move(0, int(std::lround(offset)) - m_margin); };
    place(-height());
    auto *slide = new QVariantAnimation(this);
    slide->setDuration(sheetSlideMilliseconds);
    slide->setStartValue(double(-height()));
    slide->setEndValue(0.0);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(slide, &QVariantAnimation::valueChanged, this, [place](const QVariant &value) { place(value.toDouble()); });
    connect(slide, &QVariantAnimation::finished, this, [this] {
        m_clip->setGeometry(rect());
        m_host->move(0, 0);
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void AlertWindow::keyPressEvent(QKeyEvent *event)
{
    const bool escape = event->key() == Qt::Key_Escape || (event->key() == Qt::Key_Period && event->modifiers() == Qt::ControlModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (escape && m_dialog.cancelButton >= 0)
        answer(m_dialog.cancelButton);
    else if (enter && m_dialog.defaultButton >= 0)
        answer(m_dialog.defaultButton);
    else if (!escape)
        QDialog::keyPressEvent(event);
}

void AlertWindow::answer(int button)
{
    // The answer may tear down whatever showed the dialog: the window goes once the event is done.
    const std::function<void(int)> choose = std::exchange(m_choose, nullptr);
    hide();
    deleteLater();
    if (choose)
        choose(button);
}

} // namespace sui
