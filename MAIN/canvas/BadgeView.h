#pragma once

#include "MAIN/canvas/FadingView.h"
#include "MAIN/model/Platform.h"

#include "Trestle/DynamicColor.h"

#include <QFont>

#include <memory>
#include <optional>

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class PlatformVersions;

// A two-part pill: the left part names a platform, the right part gives the availability
// there, each part with its own text and background colours. Its height comes from its
// row; its width from its texts.
class BadgeView : public FadingView {
    Q_OBJECT

public:
    // One part of a badge.
    struct Configuration {
        trestle::DynamicColor textColor;
        // Struck through; a badge whose left part is struck through shows an unavailable
        // platform.
        bool stricken = false;
        qreal horizontalMargins = 5.0;
        // One colour fills; two and more make a radial gradient.
        QList<trestle::DynamicColor> backgroundColors;

        // From the named colours of the asset catalogue; not stricken, margins 5.
        static Configuration named(const QString &textColorName, const QString &backgroundColorName);
        static Configuration label();
        static Configuration available();
        static Configuration deprecated();
        static Configuration obsolete();
        static Configuration disabled();
    };

    // What text of a part is drawn with.
    struct TextAttributes {
        QColor color;
        QFont font;
        bool stricken = false;
    };

    // darkMode: the appearance the badge is drawn for; not owned.
    explicit BadgeView(const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);

    qreal verticalMargins() const { return m_verticalMargins; }
    const Configuration &leadingConfiguration() const { return m_leadingConfiguration; }
    const Configuration &trailingConfiguration() const { return m_trailingConfiguration; }
    void setLeadingConfiguration(const Configuration &configuration) { m_leadingConfiguration = configuration; }
    void setTrailingConfiguration(const Configuration &configuration) { m_trailingConfiguration = configuration; }

    const std::optional<QString> &leadingText() const { return m_leadingText; }
    const std::optional<QString> &trailingText() const { return m_trailingText; }
    // Both measure the texts again; neither asks for a redraw.
    void setLeadingText(const std::optional<QString> &text);
    void setTrailingText(const std::optional<QString> &text);
    qreal leadingTextWidth() const { return m_leadingTextWidth; }
    qreal trailingTextWidth() const { return m_trailingTextWidth; }
    // The height of the system font's line at 12 pixels.
    qreal unitFont() const { return m_unitFont; }

    qreal leadingPartWidth() const;
    qreal trailingPartWidth() const;
    // Both parts; the badge has no height of its own.
    qreal intrinsicWidth() const { return leadingPartWidth() + trailingPartWidth(); }
    // Its left part is struck through.
    bool isUnavailable() const { return m_leadingConfiguration.stricken; }

    // The system font whose line just fills the height inside the vertical margins; the
    // default system font when there is no room.
    TextAttributes textAttributes(const QColor &color, bool stricken) const;
    void measureTexts();

    qreal cornerRadius() const { return (height() - 2) / 5.0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const trestle::DarkModeState &m_darkMode;
    qreal m_verticalMargins = 3.0;
    Configuration m_leadingConfiguration = Configuration::label();
    Configuration m_trailingConfiguration = Configuration::available();
    std::optional<QString> m_leadingText;
    std::optional<QString> m_trailingText;
    qreal m_leadingTextWidth = 0;
    qreal m_trailingTextWidth = 0;
    qreal m_unitFont;
};

// The badge of one platform from a topic's availability; none when the topic has no entry
// for the platform.
std::unique_ptr<BadgeView> makePlatformBadge(Platform platform, const PlatformVersions &versions, const trestle::DarkModeState &darkMode);

} // namespace quillmark
