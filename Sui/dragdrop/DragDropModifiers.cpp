#include "Sui/dragdrop/DragDrop.h"
#include "Sui/tables/Table.h"

#include "Sui/hosting/HostingView.h"
#include "Sui/dragdrop/DragAndDrop.h"
#include "Sui/dragdrop/InsertionIndex.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace sui {

namespace {

QPainterPath boundsOf(const Node &node)
{
    QPainterPath area;
    area.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
    return area;
}

// A view drawn on its own, at its ideal size, for a drag image.
QImage pictureOf(const View &view, double devicePixelRatio)
{
    ViewGraph measure;
    measure.setRootView(view);
    Size size = measure.sizeThatFits(ProposedSize::unspecified());
    if (!(size.width() > 0 && size.height() > 0) || size.width() > 4096 || size.height() > 4096)
        return {};
    return renderView(view, size, 0, nullptr, devicePixelRatio);
}

// The press a drag source follows, kept on its node between drawings.
struct DragSourceState {
    bool pressed = false;
    bool dragging = false;
    Point start;
};

// onDrag, itemProvider and draggable: a press that moves the platform's drag distance starts a drag of
// the provider's items, with the preview (or the view itself, where it was grabbed) under the pointer.
class DragSourceModifier final : public PassThrough<DragSourceModifier> {
public:
    DragSourceModifier(const View &content, std::function<std::optional<ItemProvider>()> provider, std::optional<View> preview,
                       bool drawsContent)
        : PassThrough(content), m_provider(std::move(provider)), m_preview(std::move(preview)), m_drawsContent(drawsContent)
    {
    }
    const char *name() const override { return "onDrag"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        if (node.environment().get(env::isEnabled)) {
            TapTarget target{context.transform().map(boundsOf(node)), &node, [] {}, 1, false};
            target.track = tracker(node, context.transform());
            node.graph().input().addTapTarget(std::move(target));
        }
        context.renderChildren(node);
    }

private:
    std::function<void(PointerPhase, const Point &)> tracker(Node &node, const QTransform &toRoot) const
    {
        Node *n = &node;
        return [n, toRoot, provider = m_provider, preview = m_preview, drawsContent = m_drawsContent,
                content = m_content](PointerPhase phase, const Point &point) {
            DragSourceState &state = n->storage<DragSourceState>();
            DragAndDrop &drops = n->graph().part<DragAndDrop>();
            if (phase == PointerPhase::began) {
                state = {true, false, point};
                return;
            }
            if (!state.pressed)
                return;
            if (phase == PointerPhase::ended) {
                const bool dragging = state.dragging;
                state = {};
                if (dragging)
                    drops.drop(point);
                return;
            }
            if (!state.dragging) {
                const double distance = std::hypot(point.x() - state.start.x(), point.y() - state.start.y());
                if (distance < QGuiApplication::styleHints()->startDragDistance())
                    return;
                const std::optional<ItemProvider> item = provider ? provider() : std::nullopt;
                if (!item) {
                    state = {};
                    return;
                }
                state.dragging = true;
                const double ratio = n->graph().hostWidget ? n->graph().hostWidget->devicePixelRatioF() : 1;
                // Drawn on its own, with the named images of the host it is dragged from.
                const auto withHostsServices = [n](const View &view) {
                    return view.environment(env::platformServices, n->environment().get(env::platformServices));
                };
                QImage picture;
                Point offset;
                if (preview) {
                    picture = pictureOf(withHostsServices(*preview), ratio);
                    offset = Point(-picture.deviceIndependentSize().width() / 2, -picture.deviceIndependentSize().height() / 2);
                } else if (drawsContent) {
                    picture = renderView(withHostsServices(content), n->presentedFrame().size(), 0, nullptr, ratio);
                    offset = toRoot.map(Point(0, 0)) - state.start;
                }
                drops.begin({*item}, true, picture, offset);
            }
            drops.moveTo(point);
        };
    }

    std::function<std::optional<ItemProvider>()> m_provider;
    std::optional<View> m_preview;
    bool m_drawsContent;
};

// onDrop and dropDestination: the view's bounds take drags of its types, handled by a delegate.
class DropTargetModifier final : public PassThrough<DropTargetModifier> {
public:
    DropTargetModifier(const View &content, QStringList types, std::shared_ptr<const DropDelegate> delegate)
        : PassThrough(content), m_types(std::move(types)), m_delegate(std::move(delegate))
    {
    }
    const char *name() const override { return "onDrop"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        if (m_delegate && node.environment().get(env::isEnabled))
            node.graph().part<DragAndDrop>().addTarget(
                {context.transform().map(boundsOf(node)), &node, context.transform().inverted(), m_types, m_delegate});
        context.renderChildren(node);
    }

private:
    QStringList m_types;
    std::shared_ptr<const DropDelegate> m_delegate;
};

// onDrop(of:isTargeted:perform:): the flag is true while an accepted drag is over the view; the action gets
// the providers of the accepted types and the location.
class TargetedDrop final : public DropDelegate {
public:
    TargetedDrop(QStringList types, Binding<bool> isTargeted, std::function<bool(std::vector<ItemProvider>, Point)> perform)
        : m_types(std::move(types)), m_isTargeted(std::move(isTargeted)), m_perform(std::move(perform))
    {
    }
    void dropEntered(const DropInfo &) const override { m_isTargeted.set(true); }
    void dropExited(const DropInfo &) const override { m_isTargeted.set(false); }
    bool performDrop(const DropInfo &info) const override
    {
        m_isTargeted.set(false);
        return m_perform && m_perform(info.itemProviders(m_types), info.location);
    }

private:
    QStringList m_types;
    Binding<bool> m_isTargeted;
    std::function<bool(std::vector<ItemProvider>, Point)> m_perform;
};

// dropDestination(for: String.self): the texts the drag holds, decoded before the action runs.
class TextDestination final : public DropDelegate {
public:
    TextDestination(std::function<bool(std::vector<QString>, Point)> action, std::function<void(bool)> isTargeted)
        : m_action(std::move(action)), m_isTargeted(std::move(isTargeted))
    {
    }
    void dropEntered(const DropInfo &) const override { targeted(true); }
    void dropExited(const DropInfo &) const override { targeted(false); }
    bool performDrop(const DropInfo &info) const override
    {
        targeted(false);
        std::vector<QString> texts;
        for (const ItemProvider &p : info.itemProviders(QStringList{UTType::plainText.identifier}))
            if (const std::optional<QString> text = p.textNow())
                texts.push_back(*text);
        return m_action && m_action(texts, info.location);
    }

private:
    void targeted(bool flag) const
    {
        if (m_isTargeted)
            m_isTargeted(flag);
    }
    std::function<bool(std::vector<QString>, Point)> m_action;
    std::function<void(bool)> m_isTargeted;
};

// onInsert(of:perform:) on the rows of a table: a drop on the upper half of a row inserts before it, on
// the lower half after it.
class InsertDrop final : public DropDelegate {
public:
    InsertDrop(QStringList types, std::function<void(int, std::vector<ItemProvider>)> action, int index, double height)
        : m_types(std::move(types)), m_action(std::move(action)), m_index(index), m_height(height)
    {
    }
    bool performDrop(const DropInfo &info) const override
    {
        const int index = info.location.y() < m_height / 2 ? m_index : m_index + 1;
        if (m_action)
            m_action(index, info.itemProviders(m_types));
        return true;
    }

private:
    QStringList m_types;
    std::function<void(int, std::vector<ItemProvider>)> m_action;
    int m_index;
    double m_height;
};

class InsertModifier final : public PassThrough<InsertModifier> {
public:
    InsertModifier(const View &content, QStringList types, std::function<void(int, std::vector<ItemProvider>)> action)
        : PassThrough(content), m_types(std::move(types)), m_action(std::move(action))
    {
    }
    const char *name() const override { return "onInsert"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        const int index = node.environment().get(env::insertionIndex);
        if (index >= 0 && node.environment().get(env::isEnabled))
            node.graph().part<DragAndDrop>().addTarget(
                {context.transform().map(boundsOf(node)), &node, context.transform().inverted(), m_types,
                 std::make_shared<InsertDrop>(m_types, m_action, index, node.presentedFrame().height())});
        context.renderChildren(node);
    }

private:
    QStringList m_types;
    std::function<void(int, std::vector<ItemProvider>)> m_action;
};

View dragSource(const View &content, std::function<std::optional<ItemProvider>()> provider, std::optional<View> preview, bool drawsContent)
{
    return View(std::make_shared<DragSourceModifier>(content, std::move(provider), std::move(preview), drawsContent));
}

View dropTarget(const View &content, QStringList types, std::shared_ptr<const DropDelegate> delegate)
{
    return View(std::make_shared<DropTargetModifier>(content, std::move(types), std::move(delegate)));
}

} // namespace

bool hasInsertAction(const View &row)
{
    const ViewImpl *impl = row.impl().get();
    while (auto modifier = dynamic_cast<const ModifierImpl *>(impl)) {
        if (dynamic_cast<const InsertModifier *>(modifier))
            return true;
        impl = modifier->content().impl().get();
    }
    return false;
}

OnDrag::OnDrag(std::function<ItemProvider()> data) : m_data(std::move(data)) {}

OnDrag::OnDrag(std::function<ItemProvider()> data, const View &preview) : m_data(std::move(data)), m_preview(preview) {}

View OnDrag::body(const View &content) const
{
    std::function<std::optional<ItemProvider>()> provider;
    if (m_data)
        provider = [data = m_data]() -> std::optional<ItemProvider> { return data(); };
    return dragSource(content, std::move(provider), m_preview, true);
}

Draggable::Draggable(QString payload) : m_payload(std::move(payload)) {}

Draggable::Draggable(QString payload, const View &preview) : m_payload(std::move(payload)), m_preview(preview) {}

View Draggable::body(const View &content) const
{
    return dragSource(
        content, [payload = m_payload]() -> std::optional<ItemProvider> { return ItemProvider(payload); }, m_preview, true);
}

// A table row is not drawn apart from its table: it is dragged without a picture.
View TableRowContent::itemProvider(std::function<std::optional<ItemProvider>()> provider) const
{
    return dragSource(*this, std::move(provider), std::nullopt, false);
}

OnDrop::OnDrop(const std::vector<UTType> &types, Binding<bool> isTargeted, Perform perform)
    : OnDrop(identifiers(types), std::move(isTargeted), std::move(perform))
{
}

OnDrop::OnDrop(const std::vector<UTType> &types, Binding<bool> isTargeted, PerformAt perform)
    : OnDrop(identifiers(types), std::move(isTargeted), std::move(perform))
{
}

OnDrop::OnDrop(const QStringList &types, Binding<bool> isTargeted, Perform perform)
    : OnDrop(types, std::move(isTargeted),
             perform ? PerformAt([perform](std::vector<ItemProvider> providers, Point) { return perform(std::move(providers)); })
                     : PerformAt())
{
}

OnDrop::OnDrop(const QStringList &types, Binding<bool> isTargeted, PerformAt perform)
    : m_types(types), m_delegate(std::make_shared<TargetedDrop>(types, std::move(isTargeted), std::move(perform)))
{
}

OnDrop::OnDrop(const std::vector<UTType> &types, std::shared_ptr<const DropDelegate> delegate)
    : m_types(identifiers(types)), m_delegate(std::move(delegate))
{
}

OnDrop::OnDrop(const QStringList &types, std::shared_ptr<const DropDelegate> delegate) : m_types(types), m_delegate(std::move(delegate)) {}

View OnDrop::body(const View &content) const { return dropTarget(content, m_types, m_delegate); }

DropDestination::DropDestination(std::function<bool(std::vector<QString>, Point)> action, std::function<void(bool)> isTargeted)
    : m_delegate(std::make_shared<TextDestination>(std::move(action), std::move(isTargeted)))
{
}

View DropDestination::body(const View &content) const { return dropTarget(content, QStringList{UTType::plainText.identifier}, m_delegate); }

View TableRowsForEach::onInsert(const std::vector<UTType> &types, std::function<void(int, std::vector<ItemProvider>)> action) const
{
    return View(std::make_shared<InsertModifier>(*this, identifiers(types), std::move(action)));
}

} // namespace sui
