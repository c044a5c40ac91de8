#include "Sui/presentation/MenuReading.h"

#include "Sui/views/layout/Containers.h"
#include "Sui/focus/KeyboardShortcut.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/controls/ButtonParts.h"

#include <QTextLayout>

#include <cstring>

namespace sui {

namespace {

// Room enough for any menu's views to take their ideal sizes.
constexpr double readingRoom = 4096;

} // namespace

ViewFace readFace(Node &node)
{
    // A view kept only to be read is never laid out by its parent, and its pictures (system symbols among
    // them) would be drawn at no size; it is read at its ideal size, laid out again for every reading so
    // that what it draws is current.
    node.place(Point(0, 0), ProposedSize::unspecified());
    ViewFace face;
    RenderContext context(node.graph());
    context.renderNode(node);
    for (const DisplayItem &item : context.takeList().items) {
        if (item.kind == DisplayItem::Kind::text && item.textLayout) {
            const QString text = item.textLayout->text();
            face.title += (face.title.isEmpty() || text.isEmpty() ? QString() : QStringLiteral(" ")) + text;
        } else if (item.kind == DisplayItem::Kind::image && face.image.isNull()) {
            face.image = item.image;
        }
    }
    return face;
}

namespace {

bool isWrapper(const Node &node)
{
    return node.children().size() == 1 && (dynamic_cast<const ModifierImpl *>(&node.view()) || node.instance());
}

MenuItem readItem(Node &member)
{
    Node *node = &member;
    while (true) {
        MenuItem item;
        const ViewImpl &view = node->view();
        item.enabled = node->environment().get(env::isEnabled);
        if (auto button = buttonParts(view)) {
            const ViewFace face = node->child(0) ? readFace(*node->child(0)) : ViewFace{};
            item.title = face.title;
            item.image = face.image;
            item.role = button->role;
            item.action = button->action;
            if (const auto &shortcut = node->environment().get(env::keyboardShortcut))
                item.shortcut = QKeySequence(shortcut->combination());
            return item;
        }
        if (auto menu = menuParts(view)) {
            item.kind = MenuItem::Kind::menu;
            item.title = readText(menu->label, node->environment());
            item.items = readMenuItems(menu->content, node->environment());
            item.action = menu->primaryAction;
            return item;
        }
        if (std::strcmp(view.name(), "Divider") == 0) {
            item.kind = MenuItem::Kind::divider;
            return item;
        }
        if (std::strcmp(view.name(), "Text") == 0) {
            item.kind = MenuItem::Kind::text;
            item.title = readFace(*node).title;
            return item;
        }
        if (isWrapper(*node)) {
            node = node->child(0);
            continue;
        }
        item.kind = MenuItem::Kind::view;
        item.size = member.sizeThatFits(ProposedSize::unspecified());
        return item;
    }
}

// Builds `content` in a graph of its own and hands its members to `read`.
template <typename F>
void withMembers(const ViewList &content, const EnvironmentValues &environment, F read)
{
    ViewGraph graph;
    graph.setEnvironment(environment);
    graph.setRootView(VStack(content));
    graph.flush();
    graph.layout(Size(readingRoom, readingRoom));
    if (Node *root = graph.root())
        read(*root);
}

} // namespace

std::vector<MenuItem> readMenuItems(const ViewList &content, const EnvironmentValues &environment)
{
    std::vector<MenuItem> items;
    withMembers(content, environment, [&](Node &stack) {
        for (const auto &member : stack.children())
            items.push_back(readItem(*member));
    });
    return items;
}

QString readText(const View &view, const EnvironmentValues &environment)
{
    QString text;
    withMembers({view}, environment, [&](Node &stack) { text = readFace(stack).title; });
    return text;
}

} // namespace sui
