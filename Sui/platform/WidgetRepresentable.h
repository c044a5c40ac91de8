#pragma once

// The representable protocol for hosting a Qt widget as a view, with a coordinator that lives as long as
// the widget and a context handed to make and update (NSViewRepresentable's shape). A representable is a
// struct with
//
//     using WidgetType = SomeWidget;         // a QWidget subclass
//     struct Coordinator { ... };            // default-constructible or made by makeCoordinator()
//     Coordinator makeCoordinator() const;
//     WidgetType *makeWidget(RepresentableContext<Coordinator> &context) const;
//     void updateWidget(WidgetType *widget, RepresentableContext<Coordinator> &context) const;
//
// and Representable(r) turns it into a view.

#include "Sui/environment/Environment.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/Sui.h"

#include <QObject>
#include <QWidget>

#include <memory>

namespace sui::platform {

// A widget that hosts views of its own (a page controller's pages) takes the colour scheme of the place it
// stands in, as an AppKit view takes its window's appearance, and the platform services of its host (the
// named images its pages show); Representable hands both on at every update.
class AppearanceFollower {
public:
    virtual ~AppearanceFollower() = default;
    virtual void followColorScheme(ColorScheme scheme) = 0;
    virtual void followPlatformServices(const std::shared_ptr<const PlatformServices> &) {}
};

template <typename Coordinator>
struct RepresentableContext {
    Coordinator &coordinator;
    EnvironmentValues environment;
};

namespace detail {

inline void handOnAppearance(QWidget *widget, const EnvironmentValues &environment)
{
    if (auto *follower = dynamic_cast<AppearanceFollower *>(widget)) {
        follower->followColorScheme(environment.get(env::colorScheme));
        follower->followPlatformServices(environment.get(env::platformServices));
    }
}

// Keeps the coordinator alive beside the widget: a child object the widget deletes with itself.
template <typename Coordinator>
class CoordinatorHolder final : public QObject {
public:
    CoordinatorHolder(QObject *parent, Coordinator coordinator) : QObject(parent), value(std::move(coordinator))
    {
        setObjectName(QStringLiteral("sui-representable-coordinator"));
    }
    Coordinator value;
};

} // namespace detail

template <typename R>
View Representable(const R &representable)
{
    using Coordinator = typename R::Coordinator;
    using Holder = detail::CoordinatorHolder<Coordinator>;
    const EnvironmentValues environment = currentEnvironment();
    return WidgetView({
        .make = [representable, environment]() -> QWidget * {
            // The coordinator stays where it is made, so the widget may keep pointers to it.
            auto holder = std::make_unique<Holder>(nullptr, representable.makeCoordinator());
            RepresentableContext<Coordinator> context{holder->value, environment};
            QWidget *widget = representable.makeWidget(context);
            if (widget) {
                holder.release()->setParent(widget);
                detail::handOnAppearance(widget, environment);
            }
            return widget;
        },
        .update =
            [representable, environment](QWidget *widget) {
                auto *typed = static_cast<typename R::WidgetType *>(widget);
                detail::handOnAppearance(widget, environment);
                for (QObject *child : widget->children())
                    if (auto *holder = dynamic_cast<Holder *>(child)) {
                        RepresentableContext<Coordinator> context{holder->value, environment};
                        representable.updateWidget(typed, context);
                        return;
                    }
            },
    });
}

} // namespace sui::platform
