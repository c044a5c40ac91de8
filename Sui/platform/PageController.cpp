#include "Sui/platform/PageController.h"

#include "Sui/hosting/HostingView.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace sui::platform {

namespace {

// A sideways scroll of one notch (120 eighths of a degree) turns a page, as a trackpad swipe does.
constexpr double notch = 120;

} // namespace

PageController::PageController(QWidget *parent) : QWidget(parent), m_page(new HostingView(View(), this))
{
    m_page->installEventFilter(this);
}

PageController::~PageController() = default;

void PageController::setDelegate(Delegate delegate)
{
    m_delegate = std::move(delegate);
    showSelected();
}

void PageController::setArrangedObjects(const QStringList &objects)
{
    m_objects = objects;
    m_selected = objects.isEmpty() ? 0 : std::clamp(m_selected, 0, int(objects.size()) - 1);
    showSelected();
}

void PageController::takeSelectedIndexFrom(int index)
{
    if (index < 0 || index >= m_objects.size() || index == m_selected)
        return;
    m_selected = index;
    showSelected();
}

void PageController::completeTransition() { showSelected(); }

void PageController::followColorScheme(ColorScheme scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    handOnEnvironment();
}

void PageController::followPlatformServices(const std::shared_ptr<const PlatformServices> &services)
{
    if (services == m_services)
        return;
    m_services = services;
    handOnEnvironment();
}

void PageController::handOnEnvironment()
{
    EnvironmentValues environment;
    if (m_colorScheme)
        environment.set(env::colorScheme, *m_colorScheme);
    environment.set(env::platformServices, m_services);
    m_page->setEnvironment(environment);
    m_page->update();
}

void PageController::navigateForward() { turn(1); }

void PageController::turn(int step)
{
    const int next = m_selected + step;
    if (next < 0 || next >= m_objects.size())
        return;
    m_selected = next;
    showSelected();
    if (m_delegate.didEndLiveTransition)
        m_delegate.didEndLiveTransition(*this);
}

void PageController::showSelected()
{
    if (m_objects.isEmpty() || !m_delegate.viewFor) {
        m_page->setRootView(View());
        return;
    }
    const QString object = m_objects.at(m_selected);
    const QString identifier = m_delegate.identifierFor ? m_delegate.identifierFor(object) : object;
    m_page->setRootView(m_delegate.viewFor(identifier));
}

void PageController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_page->setGeometry(rect());
}

bool PageController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: m_dragStart = static_cast<QMouseEvent *>(event)->position().toPoint(); break;
    case QEvent::MouseButtonRelease: {
        if (!m_dragStart)
            break;
        const int across = static_cast<QMouseEvent *>(event)->position().toPoint().x() - m_dragStart->x();
        m_dragStart.reset();
        // Content follows the finger: a drag to the left brings the next page.
        if (std::abs(across) >= width() / 4 && width() > 0)
            turn(across < 0 ? 1 : -1);
        break;
    }
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        if (std::abs(delta.x()) <= std::abs(delta.y()))
            break;
        m_sidewaysScroll += delta.x();
        if (std::abs(m_sidewaysScroll) >= notch) {
            const int step = m_sidewaysScroll < 0 ? 1 : -1;
            m_sidewaysScroll = 0;
            turn(step);
        }
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sui::platform
