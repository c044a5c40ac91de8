#include "MAIN/windows/main-window/TreeSegmentedControl.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QHash>
#include <QToolButton>

namespace quillmark {

namespace {

// The book images have no artwork of their own yet; they are drawn as the bookmark ribbon
// of Material Icons (bookmark, bookmark_border) in the text colour, from its outline on the
// icon's 24-unit grid, so the first window does not wait for the icon font to load.
QPainterPath bookmarkRibbon(bool filled)
{
    QPainterPath ribbon;
    ribbon.moveTo(7, 3);
    ribbon.lineTo(17, 3);
    ribbon.cubicTo(18.1, 3, 19, 3.9, 19, 5);
    ribbon.lineTo(19, 21);
    ribbon.lineTo(12, 18);
    ribbon.lineTo(5, 21);
    ribbon.lineTo(5, 5);
    ribbon.cubicTo(5, 3.9, 5.9, 3, 7, 3);
    ribbon.closeSubpath();
    if (!filled) {
        // The inner edge: the path fills by the odd-even rule, so this is cut out of the ribbon.
        ribbon.moveTo(17, 18);
        ribbon.lineTo(12, 15.82);
        ribbon.lineTo(7, 18);
        ribbon.lineTo(7, 5);
        ribbon.lineTo(17, 5);
        ribbon.closeSubpath();
    }
    return ribbon;
}

QIcon bookmarkIcon(bool filled, bool dark)
{
    QPixmap pixmap(36, 36);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(18.0 / 24.0, 18.0 / 24.0);
    painter.fillPath(bookmarkRibbon(filled), dark ? QColor(0xE8, 0xE8, 0xEA) : QColor(0x3A, 0x3A, 0x3C));
    return QIcon(pixmap);
}

// The four images are shared by every control and loaded once per appearance.
QIcon sharedImage(const QString &name, bool dark)
{
    static QHash<QString, QIcon> images;
    const QString key = name + (dark ? QStringLiteral("/dark") : QStringLiteral("/light"));
    auto it = images.find(key);
    if (it == images.end()) {
        QIcon icon;
        const QImage image = trestle::AssetCatalog::image(name, QSize(18, 18), dark, 2.0);
        if (!image.isNull())
            icon = QIcon(QPixmap::fromImage(image));
        else if (name == QLatin1String("bookmark-book"))
            icon = bookmarkIcon(false, dark);
        else if (name == QLatin1String("bookmark-book-fill"))
            icon = bookmarkIcon(true, dark);
        it = images.insert(key, icon);
    }
    return *it;
}

} // namespace

TreeSegmentedControl::TreeSegmentedControl(const trestle::DarkModeState &darkMode, QWidget *parent) : QWidget(parent), m_darkMode(darkMode)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
    const QString tips[2] = {tr("Table of Contents"), tr("Bookmarks")};
    for (int segment = 0; segment < 2; ++segment) {
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setToolTip(tips[segment]);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(18, 18));
        button->setObjectName(segment == 0 ? QStringLiteral("segmentContents") : QStringLiteral("segmentBookmarks"));
        connect(button, &QToolButton::clicked, this, [this, segment] {
            setSelectedSegment(segment);
            emit segmentActivated(segment);
        });
        m_segments[segment] = button;
        layout->addWidget(button);
    }
    layout->addStretch(1);
    updateSegmentImages();
    connect(&m_darkMode, &trestle::DarkModeState::changed, this, &TreeSegmentedControl::updateSegmentImages);
}

void TreeSegmentedControl::setSelectedSegment(int segment)
{
    m_selected = segment;
    updateSegmentImages();
}

QString TreeSegmentedControl::imageName(int segment) const
{
    if (segment == 0)
        return m_selected == 0 ? QStringLiteral("folder-icon-fill") : QStringLiteral("folder-icon");
    return m_selected == 0 ? QStringLiteral("bookmark-book") : QStringLiteral("bookmark-book-fill");
}

void TreeSegmentedControl::updateSegmentImages()
{
    const QString fallbackText[2] = {tr("Contents"), tr("Bookmarks")};
    for (int segment = 0; segment < 2; ++segment) {
        QToolButton *button = m_segments[segment];
        const QIcon image = sharedImage(imageName(segment), m_darkMode.isDark());
        if (image.isNull()) {
            button->setIcon(QIcon());
            button->setText(fallbackText[segment]);
        } else {
            button->setIcon(image);
            button->setText(QString());
        }
        button->setChecked(segment == (m_selected == 0 ? 0 : 1));
    }
}

} // namespace quillmark
