#pragma once

#include "Sui/views/View.h"
#include "Sui/platform/WidgetRepresentable.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace sui {
class HostingView;
}

namespace sui::platform {

// NSPageController's stand-in: shows one of its arranged objects at a time, each page a Sui view that its
// delegate makes for the object's identifier, hosted in a view of its own. A swipe sideways (a drag across
// a quarter of its width, or a sideways scroll of a notch) turns to the neighbouring page; when the turn
// has ended the delegate hears didEndLiveTransition, and completeTransition() settles it. Pages turn at
// once: AppKit's sliding strip is not drawn. Its pages take the colour scheme and the platform services of the
// place it stands in.
class PageController : public QWidget, public AppearanceFollower {
public:
    struct Delegate {
        std::function<QString(const QString &object)> identifierFor;
        std::function<View(const QString &identifier)> viewFor;
        std::function<void(PageController &controller)> didEndLiveTransition;
    };

    explicit PageController(QWidget *parent = nullptr);
    ~PageController() override;

    void setDelegate(Delegate delegate);
    void setArrangedObjects(const QStringList &objects);
    QStringList arrangedObjects() const { return m_objects; }
    int selectedIndex() const { return m_selected; }
    // Shows the object at `index` without a transition and without telling the delegate; an index outside
    // the arranged objects changes nothing.
    void takeSelectedIndexFrom(int index);
    // Ends the transition a swipe started: the page shown is the selected one from now on.
    void completeTransition();
    // What a swipe does: turn to the next or the previous page and tell the delegate.
    void navigateForward();
    void followColorScheme(ColorScheme scheme) override;
    void followPlatformServices(const std::shared_ptr<const PlatformServices> &services) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void turn(int step);
    void showSelected();
    void handOnEnvironment();

    Delegate m_delegate;
    QStringList m_objects;
    int m_selected = 0;
    HostingView *m_page = nullptr;
    std::optional<QPoint> m_dragStart;
    double m_sidewaysScroll = 0;
    std::optional<ColorScheme> m_colorScheme;
    std::shared_ptr<const PlatformServices> m_services;
};

} // namespace sui::platform
