#include "MAIN/windows/sidebar-search-ui/ToCCellView.h"

#include "MAIN/model/SystemColor.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/services/Alerts.h"
#include "MAIN/stores/sidebar-search/BookmarkDragAndDrop.h"
#include "MAIN/stores/sidebar-search/BookmarkManager.h"
#include "MAIN/stores/sidebar-search/ElidedName.h"
#include "MAIN/windows/sidebar-search-ui/IconView.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"
#include "Trestle/ImageUtilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace quillmark {

namespace {

constexpr double iconSize = 16;
constexpr double gap = 5;

bool isFolder(const Topic &topic) { return topic.type() == TopicType::bookmark; }

} // namespace

ToCCellView::ToCCellView(TopicOutlineModel *model, const Stores &stores, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model), m_stores(stores), m_flagAnimation(new QVariantAnimation(this))
{
    m_flagAnimation->setStartValue(0.0);
    m_flagAnimation->setEndValue(1.0);
    m_flagAnimation->setDuration(flagAnimationMs);
    m_flagAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_flagAnimation, &QVariantAnimation::valueChanged, this, &ToCCellView::repaintRows);
    connect(m_flagAnimation, &QVariantAnimation::finished, this, [this] {
        m_moves.clear();
        repaintRows();
    });
    // A reloaded outline draws its rows afresh.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_flagAnimation->stop();
        m_moves.clear();
        m_shown.clear();
    });
    prepareTopLevelBadges();
}

// An outline shows its top level first: the rows' badges are drawn on a pool thread while the
// window is made, at the rows' whole-pixel places and under the hints paint() draws them with.
void ToCCellView::prepareTopLevelBadges() const
{
    const bool dark = m_stores.darkMode.isDark();
    const auto *view = qobject_cast<const QWidget *>(parent());
    const QColor ground = (view ? view->palette() : QApplication::palette()).color(QPalette::Base);
    QList<IconView::LetterBadge> badges;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const TopicPtr topic = m_model->topic(m_model->index(row, 0));
        if (!topic || isFolder(*topic))
            continue;
        const QColor color = systemColor(topic->iconColor(), dark);
        badges.append({topic->iconLetter(), color, IconView::letterColorOn(color), IconView::edgeColorOn(color, ground)});
    }
    IconView::prepareLetterBadges(badges, QSizeF(iconSize, iconSize), view ? view->devicePixelRatioF() : qApp->devicePixelRatio(),
                                  QPainter::TextAntialiasing | QPainter::Antialiasing);
}

// The colour of a top-level folder's icon: that of the top-level folder that is or holds
// the folder the code names; gray when none does.
QColor ToCCellView::folderColor(const QString &code, bool dark) const
{
    const qint64 id = BookmarkDragAndDrop::folderNumber(code);
    const BookmarkFolderPtr topLevel = m_stores.bookmarks.topLevelFolderOf(id);
    const SystemColor color = topLevel ? BookmarkFolder::systemColor(topLevel->color) : SystemColor::gray;
    return systemColor(color, dark);
}

ToCCellView::Flag ToCCellView::currentFlag(const Topic &topic) const
{
    const TocStorage &tableOfContents = m_stores.tableOfContents;
    const auto knownVersions = [&tableOfContents] { return tableOfContents.knownVersions(); };
    return flagFor(topic, m_stores.settings.flagConfiguration(knownVersions));
}

ToCCellView::Flag ToCCellView::flagFor(const Topic &topic, const FlagConfiguration &configuration)
{
    if (!configuration.show || isFolder(topic))
        return {};
    return {topic.isFlagged(configuration) ? 1.0 : 0.0, topic.hasFlaggedSibling(configuration) ? double(flagColumnWidth) : 0.0};
}

ToCCellView::Flag ToCCellView::shownFlag(const Topic &topic) const
{
    if (isAnimatingFlags()) {
        const auto move = m_moves.constFind(&topic);
        if (move != m_moves.constEnd()) {
            const double progress = m_flagAnimation->currentValue().toDouble();
            return {move->from.alpha + (move->to.alpha - move->from.alpha) * progress,
                    move->from.width + (move->to.width - move->from.width) * progress};
        }
    }
    return currentFlag(topic);
}

bool ToCCellView::isAnimatingFlags() const { return m_flagAnimation->state() == QAbstractAnimation::Running; }

void ToCCellView::updateFlags(bool animated)
{
    m_flagAnimation->stop();
    m_moves.clear();
    if (animated) {
        // From what each row shows now, which may be part of the way through an earlier move.
        for (auto row = m_shown.begin(); row != m_shown.end();) {
            const std::shared_ptr<const Topic> topic = row->topic.lock();
            if (!topic) {
                row = m_shown.erase(row);
                continue;
            }
            const Flag target = currentFlag(*topic);
            if (target != row->flag)
                m_moves.insert(row.key(), FlagMove{row->flag, target});
            ++row;
        }
        if (!m_moves.isEmpty())
            m_flagAnimation->start();
    }
    repaintRows();
}

void ToCCellView::repaintRows()
{
    if (auto *view = qobject_cast<QAbstractItemView *>(parent()))
        view->viewport()->update();
}

bool ToCCellView::commitFolderName(BookmarkManager &store, AlertPresenter &alerts, const TopicPtr &topic, const QString &name,
                                   QWidget *window)
{
    if (!topic || !isFolder(*topic))
        return false;
    const qint64 id = BookmarkDragAndDrop::folderNumber(topic->code());
    if (id < 0 || name.isEmpty())
        return false;
    const BookmarkManager::Result error = store.renameFolder(name, id);
    if (error == BookmarkManager::Error::nameAlreadyExists)
        folderNameTakenAlert(alerts, window, name, {});
    return !error;
}

QSize ToCCellView::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), 24));
    return size;
}

QStringList ToCCellView::namesBeside(const QModelIndex &index) const
{
    const TopicPtr topic = m_model->topic(index);
    if (!topic || !topic->name().contains(QLatin1Char('(')))
        return {};
    QStringList names;
    const QModelIndex parent = index.parent();
    for (int row = 0; row < m_model->rowCount(parent); ++row)
        if (const TopicPtr sibling = m_model->topic(m_model->index(row, 0, parent)))
            if (sibling->name().contains(QLatin1Char('(')))
                names.append(sibling->name());
    return names;
}

QRectF ToCCellView::textRect(const QRectF &cell, const Flag &flag) const
{
    const double left = cell.left() + 2 + iconSize + gap;
    const double right = cell.right() - 4 - flag.width;
    return QRectF(left, cell.top(), std::max(0.0, right - left), cell.height());
}

void ToCCellView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TopicPtr topic = m_model->topic(index);
    if (!topic)
        return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The row's background and selection, without the text: the name is drawn below.
    opt.text.clear();
    opt.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool dark = m_stores.darkMode.isDark();
    const bool selected = option.state & QStyle::State_Selected;
    // The selection of an inactive window is drawn in a pale colour that white text cannot stand on.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QRectF cell = option.rect;
    const QRectF iconRect(cell.left() + 2, cell.center().y() - iconSize / 2, iconSize, iconSize);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (isFolder(*topic)) {
        const bool topLevel = !topic->parent();
        const QString imageName = topLevel ? QStringLiteral("bookmark-indicator-fill") : QString(trestle::folderIconName);
        const QImage image =
            trestle::AssetCatalog::image(imageName, QSize(int(iconSize), int(iconSize)), dark, painter->device()->devicePixelRatioF());
        const QColor tint = topLevel ? folderColor(topic->code(), dark) : option.palette.color(QPalette::Text);
        if (!image.isNull())
            IconView::paintImage(*painter, iconRect, image, tint);
    } else {
        const QColor badgeColor = systemColor(topic->iconColor(), dark);
        IconView::paintLetterBadge(*painter, iconRect, topic->iconLetter(), badgeColor, IconView::letterColorOn(badgeColor),
                                   IconView::edgeColorOn(badgeColor, selected ? option.palette.color(group, QPalette::Highlight)
                                                                              : option.palette.color(QPalette::Base)));
    }

    const Flag flag = shownFlag(*topic);
    m_shown.insert(topic.get(), ShownRow{topic, flag});
    QFont font = option.font;
    font.setBold(topic->section());
    painter->setFont(font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QRectF text = textRect(cell, flag);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      elideName(topic->name(), QFontMetricsF(font), text.width(), namesBeside(index)).text);

    if (flag.width > 0 && flag.alpha > 0) {
        // The image shrinks with its column.
        const QRectF flagRect(cell.right() - 2 - flag.width, cell.center().y() - flag.width / 2.0, flag.width, flag.width);
        painter->setOpacity(flag.alpha);
        trestle::newFlagIcon(dark).paint(painter, flagRect.toAlignedRect());
    }
    painter->restore();
}

QWidget *ToCCellView::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const TopicPtr topic = m_model->topic(index);
    if (!topic || !isFolder(*topic))
        return nullptr;
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

void ToCCellView::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        if (const TopicPtr topic = m_model->topic(index)) {
            line->setText(topic->name());
            line->selectAll();
        }
    }
}

void ToCCellView::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    const TopicPtr topic = m_model->topic(index);
    if (!line || !topic)
        return;
    // After the edit has ended: the store's change rebuilds the outline. A refused name
    // leaves the row showing the folder's name, which the outline reads from the topic.
    QPointer<QWidget> window = line->window();
    QMetaObject::invokeMethod(
        qApp,
        [&bookmarks = m_stores.bookmarks, &alerts = m_stores.alerts, topic, name = line->text(), window] {
            commitFolderName(bookmarks, alerts, topic, name, window);
        },
        Qt::QueuedConnection);
}

void ToCCellView::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TopicPtr topic = m_model->topic(index);
    if (topic)
        editor->setGeometry(textRect(option.rect, shownFlag(*topic)).toAlignedRect());
    else
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

} // namespace quillmark
