#include "Sui/hosting/WidgetView.h"
#include "Sui/state/Observation.h"
#include "Sui/graph/Node.h"
#include "Sui/layout/Alignment.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/state/ReadScope.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QWidget>

namespace sui {

namespace {

struct WidgetData {
    QPointer<QWidget> widget;
};

// Hosts a QWidget: made once for the view's place, updated after every evaluation, placed by the layout and
// deleted when the view goes away. The host widget reparents it and keeps its geometry in step.
class WidgetViewImpl final : public ViewImpl {
public:
    explicit WidgetViewImpl(WidgetRepresentable representable) : m_representable(std::move(representable)) {}
    const char *name() const override { return "WidgetView"; }
    void updateChildren(Node &node) const override
    {
        WidgetData &data = node.storage<WidgetData>();
        if (!data.widget && m_representable.make) {
            data.widget = m_representable.make();
            if (data.widget && node.graph().hostWidget)
                data.widget->setParent(node.graph().hostWidget);
        }
        if (data.widget && m_representable.update) {
            // The update reads the values it shows as a body would, so a change made elsewhere updates it.
            ReadScope reads(node);
            m_representable.update(data.widget);
        }
    }
    void willUnmount(Node &node) const override
    {
        if (node.hasStorage())
            if (QWidget *w = node.storage<WidgetData>().widget)
                w->deleteLater();
    }
    Size sizeThatFits(Node &node, const ProposedSize &proposal) const override
    {
        QWidget *w = node.storage<WidgetData>().widget;
        if (!w)
            return proposal.replacingUnspecified();
        // The widget's hint only where the proposal leaves a length open: a widget may work to answer it.
        const bool givenWidth = proposal.width && std::isfinite(*proposal.width);
        const bool givenHeight = proposal.height && std::isfinite(*proposal.height);
        const bool needsHint = !givenWidth || (!givenHeight && !w->hasHeightForWidth());
        const QSize hint = needsHint ? w->sizeHint() : QSize();
        const double width = givenWidth ? *proposal.width : hint.width();
        const double height = w->hasHeightForWidth() ? w->heightForWidth(int(width)) : (givenHeight ? *proposal.height : hint.height());
        return Size(width, height);
    }
    std::optional<double> explicitAlignment(Node &node, const AlignmentKey *key, const Size &size) const override
    {
        if (key != VerticalAlignment::firstTextBaseline.key() && key != VerticalAlignment::lastTextBaseline.key())
            return std::nullopt;
        const QWidget *w = node.hasStorage() ? node.storage<WidgetData>().widget.data() : nullptr;
        if (!w || !m_representable.textBaseline)
            return std::nullopt;
        return m_representable.textBaseline(*w, size.height());
    }
    void render(Node &node, RenderContext &context) const override
    {
        if (QWidget *w = node.storage<WidgetData>().widget)
            node.graph().addHostedWidget(node, w, context.transform().mapRect(Rect(Point(0, 0), node.presentedFrame().size())),
                                         node.graph().input().tapTargetCount());
    }

private:
    WidgetRepresentable m_representable;
};

} // namespace

View WidgetView(const WidgetRepresentable &representable) { return View(std::make_shared<WidgetViewImpl>(representable)); }

double centredLineBaseline(const QWidget &widget, double height)
{
    const QFontMetricsF metrics(widget.font());
    return (height - metrics.height()) / 2 + metrics.ascent();
}

} // namespace sui
