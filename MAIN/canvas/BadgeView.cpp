#include "MAIN/canvas/BadgeView.h"

#include "MAIN/model/PlatformVersions.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/ImageUtilities.h"
#include "Trestle/RoundedPath.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace quillmark {

namespace {

trestle::DynamicColor badgeColor(const QString &name)
{
    // The badge colours are part of the program; a missing one shows as grey.
    return trestle::AssetCatalog::color(name).value_or(trestle::DynamicColor{name, Qt::gray, Qt::gray});
}

QFont badgeFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

qreal lineHeightAt12Pixels()
{
    QFont font = badgeFont();
    font.setPixelSize(12);
    return QFontMetricsF(font).height();
}

void fillPart(QPainter &painter, const QPainterPath &path, const QRectF &rect, const BadgeView::Configuration &configuration, bool dark)
{
    const QList<trestle::DynamicColor> &colors = configuration.backgroundColors;
    if (colors.size() >= 2) {
        if (path.isEmpty())
            return;
        QList<QColor> resolved;
        for (const trestle::DynamicColor &color : colors)
            resolved.append(color.resolved(dark));
        painter.save();
        painter.setClipPath(path);
        trestle::drawRadialGradient(painter, resolved, rect);
        painter.restore();
    } else {
        painter.fillPath(path, colors.isEmpty() ? QColor(Qt::gray) : colors.first().resolved(dark));
    }
}

void drawPartText(QPainter &painter, const QRectF &rect, const QString &text, const BadgeView::TextAttributes &attributes)
{
    QFont font = attributes.font;
    font.setStrikeOut(attributes.stricken);
    painter.save();
    painter.setFont(font);
    painter.setPen(attributes.color);
    painter.setClipRect(rect);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

BadgeView::Configuration BadgeView::Configuration::named(const QString &textColorName, const QString &backgroundColorName)
{
    return {badgeColor(textColorName), false, 5.0, {badgeColor(backgroundColorName)}};
}

BadgeView::Configuration BadgeView::Configuration::label()
{
    return named(QStringLiteral("badge-label-text"), QStringLiteral("badge-label-background"));
}

BadgeView::Configuration BadgeView::Configuration::available()
{
    return named(QStringLiteral("badge-available-text"), QStringLiteral("badge-available-background"));
}

BadgeView::Configuration BadgeView::Configuration::deprecated()
{
    return named(QStringLiteral("badge-deprecated-text"), QStringLiteral("badge-deprecated-background"));
}

BadgeView::Configuration BadgeView::Configuration::obsolete()
{
    return named(QStringLiteral("badge-obsolete-text"), QStringLiteral("badge-obsolete-background"));
}

BadgeView::Configuration BadgeView::Configuration::disabled()
{
    return {badgeColor(QStringLiteral("badge-disabled-text")), true, 5.0, {badgeColor(QStringLiteral("badge-disabled-background"))}};
}

BadgeView::BadgeView(const trestle::DarkModeState &darkMode, QWidget *parent)
    : FadingView(parent), m_darkMode(darkMode), m_unitFont(lineHeightAt12Pixels())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new badge has no size until its row lays it out.
    resize(0, 0);
}

void BadgeView::setLeadingText(const std::optional<QString> &text)
{
    m_leadingText = text;
    measureTexts();
}

void BadgeView::setTrailingText(const std::optional<QString> &text)
{
    m_trailingText = text;
    measureTexts();
}

qreal BadgeView::leadingPartWidth() const { return m_leadingText ? m_leadingTextWidth + 2 * m_leadingConfiguration.horizontalMargins : 0; }

qreal BadgeView::trailingPartWidth() const
{
    return m_trailingText ? m_trailingTextWidth + 2 * m_trailingConfiguration.horizontalMargins : 0;
}

BadgeView::TextAttributes BadgeView::textAttributes(const QColor &color, bool stricken) const
{
    const qreal size = (height() - 2 * m_verticalMargins) / (m_unitFont / 12);
    QFont font = size > 0 ? badgeFont() : QApplication::font();
    if (size > 0)
        font.setPixelSize(std::max(1, qRound(size)));
    return {color, font, stricken};
}

void BadgeView::measureTexts()
{
    // Measured at the badge's height of the moment; a new badge has none yet, so its texts
    // are measured in the default system font.
    const QFontMetricsF metrics(textAttributes(Qt::black, false).font);
    const auto measure = [&metrics](const std::optional<QString> &text) { return text ? metrics.horizontalAdvance(*text) : 0.0; };
    m_leadingTextWidth = measure(m_leadingText);
    m_trailingTextWidth = measure(m_trailingText);
}

void BadgeView::paintEvent(QPaintEvent *)
{
    const std::unique_ptr<QPainter> fading = fadingPainter();
    if (!fading)
        return;
    QPainter &painter = *fading;
    const qreal radius = cornerRadius();
    const QRectF leading(0, 0, leadingPartWidth(), height());
    const QRectF trailing(leadingPartWidth(), 0, trailingPartWidth(), height());
    const bool dark = m_darkMode.isDark();
    if (m_leadingText) {
        QPainterPath path;
        trestle::roundedPath(path, leading, radius, m_trailingText ? trestle::Side::leading : trestle::Side::all);
        fillPart(painter, path, leading, m_leadingConfiguration, dark);
    }
    if (m_trailingText) {
        QPainterPath path;
        trestle::roundedPath(path, trailing, radius, m_leadingText ? trestle::Side::trailing : trestle::Side::all);
        fillPart(painter, path, trailing, m_trailingConfiguration, dark);
    }
    const qreal inset = m_verticalMargins;
    if (m_leadingText)
        drawPartText(painter, leading.adjusted(0, inset, 0, -inset), *m_leadingText,
                     textAttributes(m_leadingConfiguration.textColor.resolved(dark), m_leadingConfiguration.stricken));
    if (m_trailingText)
        drawPartText(painter, trailing.adjusted(0, inset, 0, -inset), *m_trailingText,
                     textAttributes(m_trailingConfiguration.textColor.resolved(dark), m_trailingConfiguration.stricken));
}

std::unique_ptr<BadgeView> makePlatformBadge(Platform platform, const PlatformVersions &versions, const trestle::DarkModeState &darkMode)
{
    const PlatformVersion *entry = versions.find(platform);
    if (!entry)
        return nullptr;
    auto badge = std::make_unique<BadgeView>(darkMode);
    badge->setLeadingText(platformName(platform));
    badge->setTrailingText(entry->availabilityText());
    if (entry->introduced || entry->deprecated || entry->obsoleted) {
        badge->setLeadingConfiguration(BadgeView::Configuration::label());
        badge->setTrailingConfiguration(entry->obsoleted    ? BadgeView::Configuration::obsolete()
                                        : entry->deprecated ? BadgeView::Configuration::deprecated()
                                                            : BadgeView::Configuration::available());
    } else {
        badge->setLeadingConfiguration(BadgeView::Configuration::disabled());
    }
    return badge;
}

} // namespace quillmark
