#include "MAIN/canvas/PlatformIndicatorsView.h"

#include "MAIN/canvas/BadgeView.h"
#include "MAIN/canvas/CanvasAnimation.h"

#include "MAIN/settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillmark {

PlatformIndicatorsView::PlatformIndicatorsView(const TopicPtr &topic, const Settings &settings, const trestle::DarkModeState &darkMode,
                                               QWidget *parent)
    : FadingView(parent), m_topic(topic), m_settings(settings), m_darkMode(darkMode)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    makeBadges();
}

QList<BadgeView *> PlatformIndicatorsView::badges() const
{
    QList<BadgeView *> list;
    for (BadgeView *badge : {m_macOS.data(), m_iOS.data(), m_tvOS.data(), m_watchOS.data()})
        if (badge)
            list.append(badge);
    return list;
}

void PlatformIndicatorsView::makeBadges()
{
    if (!m_topic)
        return;
    QPointer<BadgeView> *fields[] = {&m_macOS, &m_iOS, &m_tvOS, &m_watchOS};
    for (const Platform platform : allPlatforms) {
        std::unique_ptr<BadgeView> badge = makePlatformBadge(platform, m_topic->versions(), m_darkMode);
        *fields[int(platform)] = badge.release();
    }
    // Later platforms lie below earlier ones.
    for (BadgeView *badge : {m_watchOS.data(), m_tvOS.data(), m_iOS.data(), m_macOS.data()}) {
        if (badge) {
            badge->setParent(this);
            badge->show();
        }
    }
    revealBadges();
}

void PlatformIndicatorsView::revealBadges()
{
    const bool hideUnavailable = m_settings.cardHideUnavailablePlatforms();
    CanvasAnimation::runGroup(0.2, [this, hideUnavailable] {
        for (BadgeView *badge : badges())
            CanvasAnimation::set(badge, "alpha", hideUnavailable && badge->isUnavailable() ? 0.0 : 1.0);
    });
    layoutBadges(true);
}

qreal PlatformIndicatorsView::shownWidth(const BadgeView *badge) const
{
    if (m_settings.cardHideUnavailablePlatforms() && badge->isUnavailable())
        return 0;
    // Whole points, so that the badges of a row neither overlap nor leave hairline gaps.
    return std::ceil(std::max<qreal>(0, badge->intrinsicWidth()));
}

qreal PlatformIndicatorsView::rowWidth() const { return layoutIn(std::numeric_limits<qreal>::infinity()).size.width(); }

QSizeF PlatformIndicatorsView::rowSize(qreal maxWidth) const { return layoutIn(maxWidth).size; }

PlatformIndicatorsView::Layout PlatformIndicatorsView::layoutIn(qreal maxWidth) const
{
    const QList<BadgeView *> all = badges();
    Layout layout;
    layout.places.resize(all.size());
    // Badge by badge along a line, a space after each one shown; a badge that would pass the
    // width begins the next line.
    QList<qreal> lineEnds{0};
    QList<qsizetype> lineOf(all.size());
    qreal x = 0;
    std::optional<qreal> previousWidth;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const qreal width = shownWidth(all.at(i));
        if (previousWidth)
            x += *previousWidth + (*previousWidth > 0 ? badgeSpacing : 0);
        if (width > 0 && lineEnds.last() > 0 && x + width > maxWidth) {
            lineEnds.append(0);
            x = 0;
        }
        lineOf[i] = lineEnds.size() - 1;
        layout.places[i] = QRectF(x, qreal(lineOf[i]) * (rowHeight + lineSpacing), width, rowHeight);
        if (width > 0)
            lineEnds.last() = x + width;
        previousWidth = width;
    }
    // Each line ends at the row's right edge.
    const qreal width = *std::max_element(lineEnds.cbegin(), lineEnds.cend());
    for (qsizetype i = 0; i < all.size(); ++i)
        layout.places[i].translate(width - lineEnds.at(lineOf.at(i)), 0);
    if (width > 0)
        layout.size = QSizeF(width, qreal(lineEnds.size()) * (rowHeight + lineSpacing) - lineSpacing);
    return layout;
}

void PlatformIndicatorsView::layoutBadges(bool animated, qreal maxWidth)
{
    const QList<BadgeView *> all = badges();
    const QList<QRectF> places = layoutIn(maxWidth).places;
    CanvasAnimation::runGroup(animated ? 0.3 : 0, [&all, &places] {
        for (qsizetype i = 0; i < all.size(); ++i) {
            CanvasAnimation::set(all.at(i), "geometry", places.at(i).toRect());
            CanvasAnimation::set(all.at(i), "alpha", places.at(i).width() > 0 ? 1.0 : 0.0);
        }
    });
}

} // namespace quillmark
