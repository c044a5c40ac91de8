#include "MAIN/preferences/panes/FiltersPopOverHelpController.h"

#include "Trestle/ImageUtilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace quillmark {

FiltersPopOverHelpController::FiltersPopOverHelpController(QWidget *parent)
    : QFrame(parent, Qt::Popup), m_customConflictImage(new QLabel(this)), m_appConflictImage(new QLabel(this))
{
    setFrameShape(QFrame::StyledPanel);
    const QSize size(15, 15);
    const qreal ratio = devicePixelRatioF();
    QImage yellow = trestle::exclamationSign(QColor(255, 204, 0), size * ratio);
    QImage red = trestle::exclamationSign(QColor(255, 59, 48), size * ratio);
    yellow.setDevicePixelRatio(ratio);
    red.setDevicePixelRatio(ratio);
    m_customConflictImage->setPixmap(QPixmap::fromImage(yellow));
    m_appConflictImage->setPixmap(QPixmap::fromImage(red));

    auto *custom = new QLabel(tr("Another command of this list has the same keys: only the first of them gets the "
                                 "keys. Give one of them other keys."),
                              this);
    auto *app = new QLabel(tr("A command of the menus that cannot be changed here has these keys. They are kept in "
                              "the list but not given to the command, which keeps its earlier keys."),
                           this);
    for (QLabel *text : {custom, app}) {
        text->setWordWrap(true);
        text->setMinimumWidth(320);
    }
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_customConflictImage, 0, 0, Qt::AlignTop);
    layout->addWidget(custom, 0, 1);
    layout->addWidget(m_appConflictImage, 1, 0, Qt::AlignTop);
    layout->addWidget(app, 1, 1);
}

void FiltersPopOverHelpController::popUp(QWidget *anchor)
{
    adjustSize();
    // Under the button, right edges aligned, and kept on the button's screen: beside a window at the
    // screen's left edge the aligned place starts off the screen.
    QPoint place = anchor->mapToGlobal(QPoint(anchor->width() - width(), anchor->height()));
    if (const QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (place.y() + height() > area.bottom() + 1)
            place.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    }
    move(place);
    show();
}

} // namespace quillmark
