#include "MAIN/windows/main-window/MainSplitView.h"

#include <QMouseEvent>
#include <QSplitterHandle>

namespace quillmark {

namespace {

class MainSplitHandle : public QSplitterHandle {
public:
    MainSplitHandle(Qt::Orientation orientation, MainSplitView *parent) : QSplitterHandle(orientation, parent), m_view(parent) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_view->dividerPressed();
        QSplitterHandle::mousePressEvent(event);
    }

private:
    MainSplitView *m_view;
};

} // namespace

MainSplitView::MainSplitView(QWidget *parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    setHandleWidth(1);
}

void MainSplitView::dividerPressed() { rememberSidebarWidth(); }

void MainSplitView::rememberSidebarWidth()
{
    QWidget *sidebar = count() > 0 ? widget(0) : nullptr;
    if (sidebar && !sidebar->isHidden())
        m_lastWidth = sidebar->width();
}

QSplitterHandle *MainSplitView::createHandle() { return new MainSplitHandle(orientation(), this); }

} // namespace quillmark
