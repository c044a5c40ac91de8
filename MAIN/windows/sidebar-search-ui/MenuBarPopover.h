#pragma once

#include "MAIN/windows/sidebar-search-ui/MenuBarViewController.h"
#include "MAIN/windows/sidebar-search-ui/StatusItemPopover.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSystemTrayIcon>
#include <QWidget>

namespace quillmark {

class TabService;

// The quick-search popover and the tray icon that opens it: a transient popup below (or
// above) the icon, closed by a click elsewhere, by Escape or once a topic is chosen. The
// global hot key opens and closes it too. Without a tray on the desktop the program runs
// without the icon and says so once on the console. A topic chosen in it opens in a window
// of the tab service it was given.
class MenuBarPopover : public QObject, public StatusItemPopover {
    Q_OBJECT

public:
    MenuBarPopover(TabService &tabs, const Stores &stores, QObject *parent = nullptr);
    ~MenuBarPopover() override;

    // --- StatusItemPopover -------------------------------------------------------------------
    void updateStatusItem() override;
    void setUpPopover() override;
    void applyPopoverAppearance() override;
    void togglePopover() override;

    void showPopover();
    void closePopover();

    bool isShown() const;
    QSystemTrayIcon *statusItem() const { return m_statusItem; }
    QWidget *popover() const { return m_popover; }
    MenuBarViewController *contentViewController() const { return m_content; }

    // Where a popover of that size goes: under an icon at the top of the screen, above one
    // at the bottom, centred on it and kept on the screen; without an icon, under the
    // pointer's place.
    static QRect placement(const QSize &size, const QRect &icon, const QPoint &pointer, const QRect &screen);
    // The greatest list height: the icon's screen less 100 points, 700 without one.
    int maximumListHeight() const;

private:
    void resizeToContent();

    QPointer<TabService> m_tabs;
    const Stores m_stores;
    QPointer<QSystemTrayIcon> m_statusItem;
    QPointer<QWidget> m_popover;
    QPointer<MenuBarViewController> m_content;
    bool m_noTrayTold = false;
    // Where the shown popover hangs: the icon, the pointer's place and the screen's free area
    // when it opened. A list that grows or shrinks is placed anew from them.
    QRect m_anchorIcon;
    QPoint m_anchorPointer;
    QRect m_anchorArea;
};

} // namespace quillmark
