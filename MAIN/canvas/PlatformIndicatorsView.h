#pragma once

#include "MAIN/canvas/FadingView.h"
#include "MAIN/model/Topic.h"

#include <QPointer>

#include <limits>

#include "MAIN/canvas/BadgeView.h"

namespace quillmark {

class Settings;

// The row of platform badges above a card's text: one badge per platform that the topic
// has availability information for, side by side, 20 points high; in a card too narrow for
// them all they go on in further lines, each ending at the row's right edge. Badges of
// unavailable platforms shrink away while "CardHideUnavailablePlatforms" is set.
class PlatformIndicatorsView : public FadingView {
    Q_OBJECT

public:
    static constexpr qreal badgeSpacing = 6.0;
    static constexpr qreal rowHeight = 20.0;
    static constexpr qreal lineSpacing = 4.0;

    // settings: whose "CardHideUnavailablePlatforms" the row follows; darkMode: the appearance the
    // badges are drawn for. Not owned.
    PlatformIndicatorsView(const TopicPtr &topic, const Settings &settings, const trestle::DarkModeState &darkMode,
                           QWidget *parent = nullptr);

    BadgeView *macOS() const { return m_macOS; }
    BadgeView *iOS() const { return m_iOS; }
    BadgeView *tvOS() const { return m_tvOS; }
    BadgeView *watchOS() const { return m_watchOS; }
    const TopicPtr &topic() const { return m_topic; }

    // The badges that exist, macOS, iOS, tvOS, watchOS.
    QList<BadgeView *> badges() const;
    // The width the row needs with its badges laid out in one line.
    qreal rowWidth() const;
    // The size of the row within a width: its widest line, and its lines' height.
    QSizeF rowSize(qreal maxWidth) const;

    // Lays the badges out in lines no wider than maxWidth (one line without a limit).
    void layoutBadges(bool animated, qreal maxWidth = std::numeric_limits<qreal>::infinity());

private:
    void makeBadges();
    // Fades the new badges in and slides them into place.
    void revealBadges();
    // A badge's width in the row: none for a hidden unavailable platform.
    qreal shownWidth(const BadgeView *badge) const;
    // Where each badge goes in a row of lines no wider than maxWidth (in the order of badges()),
    // and the row's size: its widest line, and its lines' height (none without badges shown).
    struct Layout {
        QList<QRectF> places;
        QSizeF size;
    };
    Layout layoutIn(qreal maxWidth) const;

    QPointer<BadgeView> m_macOS;
    QPointer<BadgeView> m_iOS;
    QPointer<BadgeView> m_tvOS;
    QPointer<BadgeView> m_watchOS;
    TopicPtr m_topic;
    const Settings &m_settings;
    const trestle::DarkModeState &m_darkMode;
};

} // namespace quillmark
