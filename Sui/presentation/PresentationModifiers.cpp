#include "Sui/presentation/Presentation.h"

#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"
#include "Sui/layout/LayoutSupport.h"
#include "Sui/presentation/ContextMenuWatcher.h"
#include "Sui/presentation/MenuReading.h"
#include "Sui/presentation/Presenter.h"
#include "Sui/state/ReadScope.h"

#include <QWidget>

namespace sui {

namespace {

// The dialog as it is shown: its texts read from the title and message views, its buttons from the
// actions. An alert without actions gets an OK button; a confirmation dialog without a cancel button gets
// Cancel. Return answers the first button that does not cancel, Escape the cancel button.
PresentedDialog presentedDialog(const DialogSpec &spec, const EnvironmentValues &environment)
{
    PresentedDialog dialog;
    dialog.kind = spec.kind;
    dialog.scheme = environment.get(env::colorScheme);
    dialog.title = readText(spec.title, environment);
    dialog.showsTitle = spec.titleVisibility != Visibility::hidden;
    if (spec.message)
        dialog.message = readText(spec.message(), environment);
    for (MenuItem &item : readMenuItems(spec.actions ? spec.actions() : ViewList(), environment))
        if (item.kind == MenuItem::Kind::button)
            dialog.buttons.push_back(std::move(item));
    if (dialog.buttons.empty() && spec.kind == DialogKind::alert)
        dialog.buttons.push_back(MenuItem{.title = QStringLiteral("OK")});
    const auto cancels = [](const MenuItem &b) { return b.role == ButtonRole::cancel; };
    if (spec.kind == DialogKind::confirmationDialog && std::none_of(dialog.buttons.begin(), dialog.buttons.end(), cancels))
        dialog.buttons.push_back(MenuItem{.title = QStringLiteral("Cancel"), .role = ButtonRole::cancel});
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        if (cancels(dialog.buttons[i])) {
            if (dialog.cancelButton < 0)
                dialog.cancelButton = int(i);
        } else if (dialog.defaultButton < 0) {
            dialog.defaultButton = int(i);
        }
    }
    if (dialog.defaultButton < 0)
        dialog.defaultButton = dialog.cancelButton;
    return dialog;
}

// A dialog on screen for one view. The view's answer callback holds only a weak reference to `shown`, so a
// dialog answered after its view went (the example was torn down) reaches nothing.
struct DialogState {
    struct Shown {
        bool answered = false;
    };
    std::shared_ptr<Shown> shown;
    std::unique_ptr<DialogHandle> handle; // declared last: closed first, while `shown` still lives
    ~DialogState() { handle.reset(); }
};

class PresentationModifier final : public PassThrough<PresentationModifier> {
public:
    PresentationModifier(const View &content, DialogSpec spec) : PassThrough(content), m_spec(std::move(spec)) {}
    const char *name() const override { return m_spec.kind == DialogKind::alert ? "alert" : "confirmationDialog"; }
    bool sameParameters(const ModifierImpl &) const override { return false; } // closures
    void updateChildren(Node &node) const override
    {
        ModifierImpl::updateChildren(node);
        const bool wanted = [&] {
            ReadScope reads(node);
            return m_spec.isPresented.get() && m_spec.hasData;
        }();
        DialogState &state = node.storage<DialogState>();
        if (wanted && state.shown && !state.shown->answered)
            return;
        state.handle.reset();
        state.shown.reset();
        if (wanted)
            present(node, state);
    }

private:
    void present(Node &node, DialogState &state) const
    {
        const PresentedDialog dialog = presentedDialog(m_spec, node.environment());
        state.shown = std::make_shared<DialogState::Shown>();
        std::vector<std::function<void()>> actions;
        for (const MenuItem &button : dialog.buttons)
            actions.push_back(button.action);
        state.handle =
            presenterOf(node.environment())
                .showDialog(node.graph().hostWidget, dialog,
                            [weak = std::weak_ptr<DialogState::Shown>(state.shown), isPresented = m_spec.isPresented, actions](int index) {
                                const std::shared_ptr<DialogState::Shown> shown = weak.lock();
                                if (!shown || shown->answered || index < 0 || std::size_t(index) >= actions.size())
                                    return;
                                shown->answered = true;
                                isPresented.set(false);
                                if (actions[std::size_t(index)])
                                    actions[std::size_t(index)]();
                            });
    }

    DialogSpec m_spec;
};

// A right click in the view opens its menu; a view inside with a menu of its own takes precedence.
class ContextMenuModifier final : public PassThrough<ContextMenuModifier> {
public:
    ContextMenuModifier(const View &content, ViewList items) : PassThrough(content), m_items(std::move(items)) {}
    const char *name() const override { return "contextMenu"; }
    bool sameParameters(const ModifierImpl &) const override { return false; }
    void render(Node &node, RenderContext &context) const override
    {
        QPainterPath area;
        area.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
        QWidget *host = node.graph().hostWidget;
        node.graph().input().addContextMenu(
            {context.transform().map(area), &node, [host, items = m_items, environment = node.environment()](const Point &at) {
                 const std::shared_ptr<const ContextMenuWatcher> watcher = environment.get(env::contextMenuWatcher);
                 if (watcher)
                     watcher->opened(environment);
                 presenterOf(environment)
                     .showContextMenu(host, host ? host->mapToGlobal(at.toPoint()) : at.toPoint(), readMenuItems(items, environment),
                                      environment.get(env::colorScheme),
                                      watcher ? std::function<void()>([watcher] { watcher->closed(); }) : nullptr);
             }});
        context.renderChildren(node);
    }

private:
    ViewList m_items;
};

// The view's help tag: the host shows it as a tooltip while the pointer rests on the view.
class HelpModifier final : public PassThrough<HelpModifier> {
public:
    HelpModifier(const View &content, QString text) : PassThrough(content), m_text(std::move(text)) {}
    const char *name() const override { return "help"; }
    bool sameParameters(const ModifierImpl &other) const override { return static_cast<const HelpModifier &>(other).m_text == m_text; }
    void render(Node &node, RenderContext &context) const override
    {
        QPainterPath area;
        area.addRect(Rect(Point(0, 0), node.presentedFrame().size()));
        node.graph().input().addHelpTag({context.transform().map(area), m_text, node.environment().get(env::colorScheme)});
        context.renderChildren(node);
    }

private:
    QString m_text;
};

} // namespace

DialogTitle::DialogTitle(const char *title) : text(Text::verbatim(QString::fromUtf8(title))) {}
DialogTitle::DialogTitle(const QString &title) : text(Text::verbatim(title)) {}
DialogTitle::DialogTitle(const Text &title) : text(title) {}

View PresentationModifiers::presentation(const DialogSpec &spec) const
{
    return View(std::make_shared<PresentationModifier>(self(), spec));
}

View PresentationModifiers::alert(const DialogTitle &title, const Binding<bool> &isPresented, const ViewList &actions) const
{
    return presentation({DialogKind::alert, title.text, isPresented, Visibility::automatic, true, [actions] { return actions; }, {}});
}

View PresentationModifiers::alert(const DialogTitle &title, const Binding<bool> &isPresented, const ViewList &actions,
                                  const View &message) const
{
    return presentation({DialogKind::alert, title.text, isPresented, Visibility::automatic, true, [actions] { return actions; },
                         [message] { return message; }});
}

View PresentationModifiers::confirmationDialog(const DialogTitle &title, const Binding<bool> &isPresented, Visibility titleVisibility,
                                               const ViewList &actions) const
{
    return presentation(
        {DialogKind::confirmationDialog, title.text, isPresented, titleVisibility, true, [actions] { return actions; }, {}});
}

View PresentationModifiers::confirmationDialog(const DialogTitle &title, const Binding<bool> &isPresented, Visibility titleVisibility,
                                               const ViewList &actions, const View &message) const
{
    return presentation({DialogKind::confirmationDialog, title.text, isPresented, titleVisibility, true, [actions] { return actions; },
                         [message] { return message; }});
}

View PresentationModifiers::contextMenu(const ViewList &menuItems) const
{
    return View(std::make_shared<ContextMenuModifier>(self(), menuItems));
}

View PresentationModifiers::help(const QString &text) const { return View(std::make_shared<HelpModifier>(self(), text)); }

} // namespace sui
