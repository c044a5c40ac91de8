#include "Sui/HostingView.h"
#include "Sui/View.h"
#include "Sui/graph/Node.h"
#include "Sui/graph/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/graph/ReadScope.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace sui {

namespace {

// The popover's place beside its anchor: the gap its arrow would take between them (Sui/README.md).
constexpr double arrowLength = 13;

// A popover on screen: a pop-up frame around a host of the content. Qt closes a pop-up at a click outside
// it; Escape closes it too. `closed` hears either.
class PopoverWindow final : public QFrame {
public:
    PopoverWindow(QWidget *parent, Clock *clock) : QFrame(parent, Qt::Popup)
    {
        setFrameShape(QFrame::StyledPanel);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new HostingView(View(), this, clock);
        layout->addWidget(host);
    }
    HostingView *host = nullptr;
    std::function<void()> closed;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QFrame::keyPressEvent(event);
    }
    void hideEvent(QHideEvent *event) override
    {
        QFrame::hideEvent(event);
        if (closed)
            closed();
    }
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

// Where the popover stands: beside the anchor on the arrow's edge, centred along it.
QPoint popoverOrigin(const QRect &anchor, const QSize &size, Edge edge)
{
    const int gap = int(arrowLength);
    switch (edge) {
    case Edge::top:
        return {anchor.center().x() - size.width() / 2, anchor.top() - gap - size.height()};
    case Edge::bottom:
        return {anchor.center().x() - size.width() / 2, anchor.y() + anchor.height() + gap};
    case Edge::leading:
        return {anchor.left() - gap - size.width(), anchor.center().y() - size.height() / 2};
    case Edge::trailing:
        break;
    }
    return {anchor.x() + anchor.width() + gap, anchor.center().y() - size.height() / 2};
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
        auto *window = new PopoverWindow(host, &node.graph().clock());
        window->host->setEnvironment(node.environment());
        window->host->setRootView(m_popover ? m_popover() : View());
        const QSize size = window->sizeHint();
        window->resize(size);
        window->move(popoverOrigin(anchor, size, m_arrowEdge));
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

View View::popover(const Binding<bool> &isPresented, Edge arrowEdge, std::function<View()> content) const
{
    return View(std::make_shared<PopoverModifier>(*this, isPresented, arrowEdge, std::move(content)));
}

} // namespace sui
