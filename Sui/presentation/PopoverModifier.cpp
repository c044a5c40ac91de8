#include "Sui/hosting/HostingView.h"
#include "Sui/views/View.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/focus/KeyboardFocus.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/state/ReadScope.h"
#include "Sui/menus/MenuShadow.h"
#include "Sui/presentation/WindowCompositing.h"

#include <QKeyEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace sui {

namespace {

// AppKit's popover arrow is 13 points long (Sui/presentation/README.md); its base and the panel's corners are Sui's.
constexpr double arrowLength = 13;
constexpr double arrowBase = 26;
// Where windows blend with what lies behind them, the popover's shadow (by eye, as a menu's) lies in a margin
// of its window round the panel.
constexpr int popoverShadowMargin = 20;
constexpr double popoverRadius = 10;

// The panel's outline with its arrow on the side that faces the anchor, in a window of `size`: the popover
// above the anchor (`Edge::top`) points down from its bottom edge, and so on.
QPainterPath popoverOutline(const QSizeF &size, Edge edge)
{
    QRectF panel(QPointF(0, 0), size);
    QPolygonF arrow;
    const QPointF c = panel.center();
    const double half = arrowBase / 2;
    switch (edge) {
    case Edge::top:
        panel.setBottom(panel.bottom() - arrowLength);
        arrow << QPointF(c.x() - half, panel.bottom()) << QPointF(c.x(), size.height()) << QPointF(c.x() + half, panel.bottom());
        break;
    case Edge::bottom:
        panel.setTop(arrowLength);
        arrow << QPointF(c.x() - half, panel.top()) << QPointF(c.x(), 0) << QPointF(c.x() + half, panel.top());
        break;
    case Edge::leading:
        panel.setRight(panel.right() - arrowLength);
        arrow << QPointF(panel.right(), c.y() - half) << QPointF(size.width(), c.y()) << QPointF(panel.right(), c.y() + half);
        break;
    case Edge::trailing:
        panel.setLeft(arrowLength);
        arrow << QPointF(panel.left(), c.y() - half) << QPointF(0, c.y()) << QPointF(panel.left(), c.y() + half);
        break;
    }
    QPainterPath outline;
    outline.addRoundedRect(panel, popoverRadius, popoverRadius);
    QPainterPath tip;
    tip.addPolygon(arrow);
    tip.closeSubpath();
    return outline.united(tip);
}

// A popover on screen: a pop-up window shaped as the panel and its arrow, around a host of the content. Qt
// closes a pop-up at a click outside it; Escape closes it too. `closed` hears either.
class PopoverWindow final : public QWidget {
public:
    PopoverWindow(QWidget *parent, Clock *clock, Edge edge, ColorScheme scheme)
        : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
          m_edge(edge),
          m_scheme(scheme),
          m_margin(windowsBlendWithWhatIsBehind() ? popoverShadowMargin : 0)
    {
        if (m_margin > 0)
            setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = new QVBoxLayout(this);
        const int arrow = int(arrowLength);
        layout->setContentsMargins(m_margin + (edge == Edge::trailing ? arrow : 0), m_margin + (edge == Edge::bottom ? arrow : 0),
                                   m_margin + (edge == Edge::leading ? arrow : 0), m_margin + (edge == Edge::top ? arrow : 0));
        host = new HostingView(View(), this, clock);
        layout->addWidget(host);
    }
    HostingView *host = nullptr;
    std::function<void()> closed;
    // The shadow's margin round the panel and its arrow (none where the window is cut to them).
    int shadowMargin() const { return m_margin; }

protected:
    // A popover whose content takes no keys (a calendar under a date field) leaves them to the view it
    // stands over, which goes on editing while it is open.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        if (parentWidget() && !host->graph().keyboard().hasFocusableTargets()) {
            QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                                ushort(event->count()));
            QCoreApplication::sendEvent(parentWidget(), &forwarded);
            event->setAccepted(forwarded.isAccepted());
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        if (closed)
            closed();
    }
    // Without a compositor a window has no transparent pixels: there the window is cut to the panel's shape;
    // elsewhere it casts its shadow round it.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (m_margin == 0) {
            setMask(QRegion(outline().toFillPolygon().toPolygon()));
            return;
        }
        m_shadow = softShadow(outline(), size(), devicePixelRatioF(),
                              m_scheme == ColorScheme::dark ? QColor(0, 0, 0, 140) : QColor(0, 0, 0, 72), 6, 4);
    }
    void paintEvent(QPaintEvent *) override
    {
        const bool dark = m_scheme == ColorScheme::dark;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_shadow.isNull())
            painter.drawImage(QRectF(rect()), m_shadow, QRectF(m_shadow.rect()));
        const QPainterPath shape = outline();
        painter.fillPath(shape, dark ? QColor(50, 50, 50) : QColor(236, 236, 236));
        painter.strokePath(shape, QPen(dark ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 60), 1));
    }

private:
    QPainterPath outline() const
    {
        return popoverOutline(QSizeF(size()) - QSizeF(2 * m_margin, 2 * m_margin), m_edge).translated(m_margin, m_margin);
    }
    Edge m_edge;
    ColorScheme m_scheme;
    int m_margin;
    QImage m_shadow;
};

struct PopoverState {
    QPointer<PopoverWindow> window;
    ~PopoverState() { close(); }
    // Takes the popover away without telling the view (its flag already says so, or the view is going).
    void close()
    {
        if (!window)
            return;
        window->closed = nullptr;
        window->deleteLater();
        window->hide();
        window = nullptr;
    }
};

// Where the popover's window stands: beside the anchor on the arrow's edge, the arrow's tip at the anchor,
// centred along it.
QPoint popoverOrigin(const QRect &anchor, const QSize &size, Edge edge)
{
    // The middles of the anchor and the window (QRect::center rounds a half pixel down).
    const int x = anchor.x() + anchor.width() / 2 - size.width() / 2;
    const int y = anchor.y() + anchor.height() / 2 - size.height() / 2;
    switch (edge) {
    case Edge::top: return {x, anchor.y() - size.height()};
    case Edge::bottom: return {x, anchor.y() + anchor.height()};
    case Edge::leading: return {anchor.x() - size.width(), y};
    case Edge::trailing: break;
    }
    return {anchor.x() + anchor.width(), y};
}

class PopoverModifier final : public PassThrough<PopoverModifier> {
public:
    PopoverModifier(const View &content, Binding<bool> isPresented, Edge arrowEdge, std::function<View()> popover)
        : PassThrough(content), m_isPresented(std::move(isPresented)), m_arrowEdge(arrowEdge), m_popover(std::move(popover))
    {
    }
    const char *name() const override { return "popover"; }
    bool sameParameters(const ModifierImpl &) const override { return false; } // closures
    void updateChildren(Node &node) const override
    {
        ModifierImpl::updateChildren(node);
        const bool wanted = [&] {
            ReadScope reads(node);
            return m_isPresented.get();
        }();
        PopoverState &state = node.storage<PopoverState>();
        if (!wanted)
            state.close();
        else if (state.window)
            state.window->host->setRootView(m_popover ? m_popover() : View());
    }
    // The popover opens at the first drawing after its flag turned true, when the anchor's place is known.
    void render(Node &node, RenderContext &context) const override
    {
        context.renderChildren(node);
        PopoverState &state = node.storage<PopoverState>();
        QWidget *host = node.graph().hostWidget;
        if (state.window || !host || !m_isPresented.get())
            return;
        const Rect bounds = context.transform().mapRect(Rect(Point(0, 0), node.presentedFrame().size()));
        const QRect anchor(host->mapToGlobal(bounds.toAlignedRect().topLeft()), bounds.toAlignedRect().size());
        auto *window = new PopoverWindow(host, &node.graph().clock(), m_arrowEdge, node.environment().get(env::colorScheme));
        window->host->setEnvironment(node.environment());
        window->host->setRootView(m_popover ? m_popover() : View());
        const QSize size = window->sizeHint();
        window->resize(size);
        const int margin = window->shadowMargin();
        window->move(popoverOrigin(anchor, size - QSize(2 * margin, 2 * margin), m_arrowEdge) - QPoint(margin, margin));
        window->closed = [isPresented = m_isPresented] { isPresented.set(false); };
        state.window = window;
        window->show();
    }

private:
    Binding<bool> m_isPresented;
    Edge m_arrowEdge;
    std::function<View()> m_popover;
};

} // namespace

View PresentationModifiers::popover(const Binding<bool> &isPresented, Edge arrowEdge, std::function<View()> content) const
{
    return View(std::make_shared<PopoverModifier>(self(), isPresented, arrowEdge, std::move(content)));
}

} // namespace sui
