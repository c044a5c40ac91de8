#include "MAIN/windows/sidebar-search-ui/SuggestionRowDelegate.h"

#include "MAIN/model/SystemColor.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/sidebar-search-ui/IconView.h"
#include "MAIN/stores/sidebar-search/SuggestionListModel.h"
#include "Trestle/DarkModeState.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace quillmark {

SuggestionRowDelegate::SuggestionRowDelegate(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QObject *parent)
    : QStyledItemDelegate(parent), m_settings(settings), m_darkMode(darkMode)
{
    refreshZoom();
}

void SuggestionRowDelegate::refreshZoom() { m_zoom = m_settings.doubleForKey(QString::fromLatin1(SettingsKey::zoom)); }

int SuggestionRowDelegate::rowHeight() const { return int(std::lround(SuggestionGeometry::rowHeight(m_zoom))); }

QSize SuggestionRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(int(SuggestionGeometry::rowWidth), rowHeight());
}

void SuggestionRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SuggestionListModel *>(index.model());
    const TopicPtr topic = model ? model->topicAt(index.row()) : nullptr;
    if (!topic)
        return;
    const bool highlighted = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QRectF rect = option.rect;
    const double separation = SuggestionGeometry::separation(m_zoom);
    const double badge = topic->section() ? 0 : SuggestionGeometry::badgeSize(m_zoom);
    const double indentation = index.data(SuggestionListModel::LevelRole).toInt() * SuggestionGeometry::indentationPerLevel;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (highlighted)
        painter->fillRect(rect, palette.color(QPalette::Active, QPalette::Highlight));

    double x = rect.left() + indentation + separation;
    if (badge > 0) {
        const bool dark = m_darkMode.isDark();
        const QRectF badgeRect(x, rect.center().y() - badge / 2, badge, badge);
        const QColor badgeColor = systemColor(topic->iconColor(), dark);
        // The list lies on its window's colour, a highlighted row on the highlight.
        const QColor ground = highlighted ? palette.color(QPalette::Active, QPalette::Highlight) : palette.color(QPalette::Window);
        IconView::paintLetterBadge(*painter, badgeRect, topic->iconLetter(), badgeColor, IconView::letterColorOn(badgeColor),
                                   IconView::edgeColorOn(badgeColor, ground));
    }
    x += badge + separation;
    const QRectF labelRect(x, rect.top(), std::max(0.0, rect.right() - separation - x), rect.height());

    // The name, cut with an ellipsis where the label ends; the searched text marked in the
    // colours of selected text.
    // The row's sizes are in device-independent pixels; its text keeps the same proportion
    // to them, so the font's points are taken as pixels too.
    QFont font = topic->titleFont(m_zoom);
    font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF()))));
    const SuggestionRowName name =
        suggestionRowName(topic->name(), model->filterText(), font, labelRect.width(), model->namesBeside(index.row()));
    QTextLayout layout(name.text, font);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(textOption);
    QList<QTextLayout::FormatRange> formats;
    QColor markBackground = palette.color(QPalette::Active, QPalette::Highlight);
    markBackground =
        QColor::fromRgbF(markBackground.redF() * 0.35 + 0.65, markBackground.greenF() * 0.35 + 0.65, markBackground.blueF() * 0.35 + 0.65);
    for (const auto &[start, length] : name.marks) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = length;
        range.format.setForeground(QColor(Qt::black));
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();

    painter->setClipRect(labelRect, Qt::IntersectClip);
    const double lineHeight = line.isValid() ? line.height() : 0;
    const QPointF origin(labelRect.left(), labelRect.center().y() - lineHeight / 2);
    // The marks reach a pixel past the line: an underscore lies at its very bottom, and its
    // black would vanish on a dark row.
    if (line.isValid()) {
        for (const auto &[start, length] : name.marks) {
            const double left = line.cursorToX(start);
            const QRectF mark(origin.x() + left, origin.y() - 1, line.cursorToX(start + length) - left, lineHeight + 2);
            painter->fillRect(mark, markBackground);
        }
    }
    painter->setPen(palette.color(QPalette::Active, highlighted ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, origin);
    painter->restore();
}

} // namespace quillmark
