#include "MAIN/windows/main-window/SidebarPane.h"

#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/MainSplitView.h"
#include "MAIN/windows/main-window/TreeSegmentedControl.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillmark {

SidebarPane::SidebarPane(MainSplitView *splitView, const trestle::DarkModeState &darkMode, Settings &settings)
    : QWidget(splitView), m_splitView(splitView), m_settings(settings)
{
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(m_sidebarMinimumWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    m_sidebarSegment = new TreeSegmentedControl(darkMode, this);
    layout->addWidget(m_sidebarSegment);
    m_sidebarTabView = new QStackedWidget(this);
    layout->addWidget(m_sidebarTabView, 1);

    connect(m_sidebarSegment, &TreeSegmentedControl::segmentActivated, this, &SidebarPane::sidebarSegmentAction);
    connect(m_splitView, &QSplitter::splitterMoved, this, &SidebarPane::splitViewDidResizeSubviews);
}

void SidebarPane::sidebarSegmentAction(int index)
{
    if (index != 0)
        sidebarBookmarks();
    else
        sidebarTopics();
}

void SidebarPane::sidebarTopics() { showSidebar(0); }

void SidebarPane::sidebarBookmarks() { showSidebar(1); }

void SidebarPane::showTableOfContents()
{
    sidebarTopics();
    m_sidebarTabView->widget(0)->setFocus(Qt::ShortcutFocusReason);
}

void SidebarPane::showBookmarks()
{
    sidebarBookmarks();
    m_sidebarTabView->widget(1)->setFocus(Qt::ShortcutFocusReason);
}

QWidget *SidebarPane::shownSidebarTree() const { return isHidden() ? nullptr : m_sidebarTabView->currentWidget(); }

void SidebarPane::sidebarToggle() { setSidebarVisible(isHidden()); }

void SidebarPane::showSidebar(int tab)
{
    m_sidebarTabView->setCurrentIndex(tab);
    m_sidebarSegment->setSelectedSegment(tab);
    setSidebarVisible(true);
}

void SidebarPane::setSidebarVisible(bool show)
{
    const bool wasHidden = isHidden();
    // The sidebar comes back as wide as it was when it went.
    if (!show && !wasHidden && width() > m_sidebarMinimumWidth)
        m_splitView->rememberSidebarWidth();
    setHidden(!show);
    if (show && (wasHidden || width() <= m_sidebarMinimumWidth)) {
        const int restored = int(std::max(m_splitView->lastWidth(), double(m_sidebarMinimumWidth + 1)));
        const int total = m_splitView->width();
        m_splitView->setSizes({restored, std::max(total - restored - m_splitView->handleWidth(), 1)});
    }
    m_settings.defaults().setObject(QStringLiteral("SidebarHidden"), !show);
}

void SidebarPane::splitViewDidResizeSubviews()
{
    // Dragging the divider down to the smallest width hides the sidebar.
    if (!isHidden() && width() <= m_sidebarMinimumWidth)
        setSidebarVisible(false);
}

} // namespace quillmark
