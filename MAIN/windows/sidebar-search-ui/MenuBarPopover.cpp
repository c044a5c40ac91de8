#include "MAIN/windows/sidebar-search-ui/MenuBarPopover.h"

#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/Appearance.h"
#include "MAIN/windows/sidebar-search-ui/MenuBarViewController.h"
#include "MAIN/windows/sidebar-search-ui/TopicTreeViewController.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/DarkModeState.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

#include <cstdio>

namespace quillmark {

MenuBarPopover::MenuBarPopover(TabService &tabs, const Stores &stores, QObject *parent) : QObject(parent), m_tabs(&tabs), m_stores(stores)
{
}

MenuBarPopover::~MenuBarPopover()
{
    delete m_popover.data();
    delete m_statusItem.data();
}

void MenuBarPopover::updateStatusItem()
{
    if (m_stores.settings.menuBarPopoverDisabled()) {
        delete m_statusItem;
        return;
    }
    if (m_statusItem)
        return;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_noTrayTold) {
            std::puts("This desktop has no system tray: the menu-bar popover is opened only by its hot key.");
            std::fflush(stdout);
            m_noTrayTold = true;
        }
        return;
    }
    m_statusItem = new QSystemTrayIcon(trestle::AssetCatalog::icon(QStringLiteral("status-item"), m_stores.darkMode.isDark()), qApp);
    m_statusItem->setToolTip(QApplication::applicationDisplayName());
    connect(m_statusItem, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            togglePopover();
    });
    m_statusItem->show();
}

void MenuBarPopover::setUpPopover()
{
    if (m_popover || !m_tabs)
        return;
    // A popup: it takes the keyboard for its field and closes on a click outside it.
    auto *frame = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    frame->setFrameShape(QFrame::StyledPanel);
    m_popover = frame;
    m_popover->setObjectName(QStringLiteral("MenuBarPopover"));
    auto *layout = new QVBoxLayout(m_popover);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_content = new MenuBarViewController(*m_tabs, m_stores, m_popover);
    layout->addWidget(m_content);
    m_content->closePopover = [this] { closePopover(); };
    m_content->suggestionController()->maximumListHeight = [this] { return maximumListHeight(); };
    connect(m_content->suggestionController(), &TopicTreeViewController::listResized, this, &MenuBarPopover::resizeToContent);
    // Without a scheme of its own it takes the program's palette, also when the program's appearance turns.
    connect(&m_stores.darkMode, &trestle::DarkModeState::changed, this, &MenuBarPopover::applyPopoverAppearance);
    applyPopoverAppearance();
}

void MenuBarPopover::resizeToContent()
{
    if (!m_popover || !m_content)
        return;
    m_content->setFixedHeight(m_content->suggestionController()->popoverHeight());
    m_popover->adjustSize();
    // A list grown under the pointer's place or the icon would reach past the screen.
    if (m_popover->isVisible())
        m_popover->setGeometry(placement(m_popover->sizeHint(), m_anchorIcon, m_anchorPointer, m_anchorArea));
}

void MenuBarPopover::applyPopoverAppearance()
{
    if (!m_popover)
        return;
    const std::optional<bool> dark = m_stores.settings.menuBarPopoverColorSchemeDark();
    m_popover->setPalette(!dark ? QApplication::palette() : *dark ? Appearance::darkPalette() : Appearance::lightPalette());
}

bool MenuBarPopover::isShown() const { return m_popover && m_popover->isVisible(); }

void MenuBarPopover::togglePopover()
{
    if (isShown())
        closePopover();
    else
        showPopover();
}

int MenuBarPopover::maximumListHeight() const
{
    const QRect icon = m_statusItem ? m_statusItem->geometry() : QRect();
    if (QScreen *screen = icon.isValid() ? QGuiApplication::screenAt(icon.center()) : nullptr)
        return screen->availableGeometry().height() - 100;
    // Opened by the hot key alone: the pointer's screen still bounds it.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? std::min(700, screen->availableGeometry().height() - 100) : 700;
}

QRect MenuBarPopover::placement(const QSize &size, const QRect &icon, const QPoint &pointer, const QRect &screen)
{
    QPoint topLeft;
    if (icon.isValid()) {
        const bool below = icon.center().y() < screen.center().y();
        topLeft = QPoint(icon.center().x() - size.width() / 2, below ? icon.bottom() + 4 : icon.top() - 4 - size.height());
    } else {
        topLeft = QPoint(pointer.x() - size.width() / 2, pointer.y() + 8);
    }
    topLeft.setX(std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() - size.width() + 1)));
    topLeft.setY(std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height() + 1)));
    return QRect(topLeft, size);
}

void MenuBarPopover::showPopover()
{
    setUpPopover();
    if (!m_content)
        return;
    m_content->applyTopicsFilter();
    resizeToContent();
    m_anchorIcon = m_statusItem ? m_statusItem->geometry() : QRect();
    m_anchorPointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(m_anchorIcon.isValid() ? m_anchorIcon.center() : m_anchorPointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    m_anchorArea = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    m_popover->setGeometry(placement(m_popover->sizeHint(), m_anchorIcon, m_anchorPointer, m_anchorArea));
    m_popover->show();
    m_popover->activateWindow();
    m_content->searchField()->setFocus(Qt::PopupFocusReason);
}

void MenuBarPopover::closePopover()
{
    if (m_popover)
        m_popover->hide();
}

} // namespace quillmark
