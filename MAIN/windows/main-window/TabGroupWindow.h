#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QStackedWidget;

class QTimer;
class QToolButton;

namespace quillmark {

class MainWindowController;
class TabGroupBar;
class UserDefaults;

// One top-level window holding a group of tabs: a tab bar above a stack with one
// MainWindowController per tab. A tab is what the rest of the program calls a main
// window; the group is the window the desktop sees.
class TabGroupWindow : public QMainWindow {
    Q_OBJECT

public:
    // A new window's size when no frame of it has been kept.
    static constexpr QSize defaultSize{1100, 760};
    // The default size, smaller where the screen's free area (in device-independent pixels) is:
    // a large scale factor leaves a small screen.
    static QSize fittedDefaultSize(const QRect &available);

    // settings: where the window's frame is kept; not owned. installMenus puts the menus
    // every group window shows (the application's main menu) on this one; lastWindowClosing
    // runs when the last open group window is about to close (the program then ends), while
    // its tabs still exist.
    explicit TabGroupWindow(UserDefaults &settings, const std::function<void(TabGroupWindow *)> &installMenus = {},
                            std::function<void()> lastWindowClosing = {});
    ~TabGroupWindow() override;

    // Every open group, frontmost first (the most recently activated first).
    static QList<TabGroupWindow *> frontToBack();
    // Every open group in the order they were opened.
    static QList<TabGroupWindow *> inOpeningOrder();

    QList<MainWindowController *> windows() const { return m_windows; }
    int count() const { return int(m_windows.size()); }
    int indexOf(const MainWindowController *window) const;
    MainWindowController *selectedWindow() const { return m_selected; }

    // Puts the tab at index (clamped), taking it out of any other group first.
    void insertWindow(MainWindowController *window, int index);
    // Takes the tab out; an emptied group closes itself.
    void removeWindow(MainWindowController *window);
    void selectWindow(MainWindowController *window);

    void selectNextTab();
    void selectPreviousTab();

    // Brings this group to the front of the ordering and raises it.
    void orderFront();

    bool isClosingAllTabs() const { return m_closingAllTabs; }

    // The settings key under which the frame of the last moved or resized window is kept,
    // so that the next window opens there.
    static QString frameAutosaveKey();

    void setVisible(bool visible) override;

signals:
    void selectedWindowChanged(MainWindowController *window);
    void tabsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addToStack(MainWindowController *window);
    void tabBarMoved(int from, int to);
    void tabBarCurrentChanged(int index);
    void tabCloseRequested(int index);
    void tabContextMenu(const QPoint &position);
    void refreshTab(MainWindowController *window);
    void refreshTitle();

    TabGroupBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QToolButton *m_newTabButton = nullptr;
    void saveFrame();

    UserDefaults &m_settings;
    std::function<void()> m_lastWindowClosing;
    QList<MainWindowController *> m_windows;
    QTimer *m_frameSaver = nullptr;
    QPointer<MainWindowController> m_selected;
    bool m_syncingTabBar = false;
    bool m_closingAllTabs = false;
};

} // namespace quillmark
