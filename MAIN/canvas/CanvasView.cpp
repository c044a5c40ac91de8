#include "MAIN/canvas/CanvasView.h"

#include "MAIN/canvas/CanvasAnimation.h"
#include "MAIN/canvas/CanvasColors.h"
#include "MAIN/canvas/CanvasHost.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/PageFinder.h"

#include "MAIN/preferences/settings/Preferences.h"
#include "MAIN/windows/services/CustomOperation.h"
#include "MAIN/windows/state/History.h"

#include "Trestle/AssetCatalog.h"

#include <qdrawutil.h>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace {

constexpr int shadowBlur = 5;

// Blurs the image in place: three box blurs, close to a Gaussian of the radius.
void blur(QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool horizontal : {true, false}) {
            const QImage source = image.copy();
            const int lines = horizontal ? height : width;
            const int length = horizontal ? width : height;
            for (int line = 0; line < lines; ++line) {
                for (int i = 0; i < length; ++i) {
                    int sum[4] = {0, 0, 0, 0};
                    int count = 0;
                    for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                        const QRgb pixel = horizontal ? source.pixel(k, line) : source.pixel(line, k);
                        sum[0] += qRed(pixel);
                        sum[1] += qGreen(pixel);
                        sum[2] += qBlue(pixel);
                        sum[3] += qAlpha(pixel);
                        ++count;
                    }
                    const QRgb averaged = qRgba(sum[0] / count, sum[1] / count, sum[2] / count, sum[3] / count);
                    if (horizontal)
                        image.setPixel(i, line, averaged);
                    else
                        image.setPixel(line, i, averaged);
                }
            }
        }
    }
}

// The shadow of a rounded card as nine pieces: corners kept, edges and middle stretched.
// Made once per colour.
const QPixmap &shadowTile(const QColor &color)
{
    static QHash<QRgb, QPixmap> tiles;
    if (const auto found = tiles.constFind(color.rgba()); found != tiles.cend())
        return *found;
    const int corner = int(CardView::cornerRadius);
    const int pad = CanvasView::shadowReach;
    const int side = 2 * (pad + corner) + 1;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(pad, pad, 2 * corner + 1, 2 * corner + 1), corner, corner);
        painter.fillPath(outline, color);
    }
    blur(image, (shadowBlur + 1) / 2);
    return *tiles.insert(color.rgba(), QPixmap::fromImage(image));
}

void paintShadow(QPainter &painter, const QRectF &outline, const QColor &color)
{
    const int margin = CanvasView::shadowReach + int(CardView::cornerRadius);
    const QMargins margins(margin, margin, margin, margin);
    const QRect target = outline.toRect().adjusted(-CanvasView::shadowReach, -CanvasView::shadowReach,
                                                   CanvasView::shadowReach, CanvasView::shadowReach);
    qDrawBorderPixmap(&painter, target, margins, shadowTile(color));
}

} // namespace

const QString CanvasView::nothingSelectedText = QStringLiteral("Nothing Selected");

CanvasView::CanvasView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    // A click beside the cards gives the page the keys (arrows scroll it).
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

CanvasView::~CanvasView()
{
    m_cards.clear();
}

QList<CardVC *> CanvasView::cardVCs() const
{
    QList<CardVC *> cards;
    cards.reserve(qsizetype(m_cards.size()));
    for (const std::unique_ptr<CardVC> &card : m_cards)
        cards.append(card.get());
    return cards;
}

QScrollArea *CanvasView::enclosingScrollArea() const
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(widget))
            return area;
    return nullptr;
}

void CanvasView::clearCards()
{
    CanvasVC *canvas = CanvasVC::enclosing(this);
    if (canvas && canvas->host())
        canvas->finder()->setFirstSelectedRange({0, 0});
    m_cards.clear();
    QWidget *root = canvas ? canvas->view() : this;
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->text() == nothingSelectedText)
            delete label;
}

void CanvasView::addCard(std::unique_ptr<CardVC> card, const CustomOperation *operation)
{
    if (!card || (operation && operation->isCancelled()))
        return;
    card->view()->setParent(this);
    card->view()->show();
    card->view()->setUpDecorations();
    m_cards.push_back(std::move(card));
}

void CanvasView::buildCards(LoadSource source, const TopicPtr &page, const CustomOperation *operation,
                            const std::optional<QString> &filterName)
{
    const auto cancelled = [operation]() { return operation && operation->isCancelled(); };
    const qreal width = textWidth();
    if (!cancelled())
        addCard(CardVC::create(source, CardType::head, page, true, filterName, false, width), operation);

    const auto keyOf = [](const TopicPtr &topic) {
        return topic->fullcode().section(QLatin1Char('#'), 0, 0);
    };
    QStringList freeKeys;
    for (const TopicPtr &subtopic : page->subtopics()) {
        const QString key = keyOf(subtopic);
        if (!freeKeys.contains(key))
            freeKeys.append(key);
    }
    CanvasVC *canvas = CanvasVC::enclosing(this);
    CanvasHost *host = canvas ? canvas->host() : nullptr;
    for (const TopicPtr &subtopic : page->subtopics()) {
        // The first subtopic of a key decides for all of them, even when it gets no card.
        if (!freeKeys.removeOne(keyOf(subtopic)))
            continue;
        if (!subtopic->subtopics().isEmpty() || !subtopic->anchor())
            continue;
        const bool collapsed = host && host->canvasHistory().current()->isCollapsed(subtopic);
        if (!cancelled())
            addCard(CardVC::create(source, CardType::entry, subtopic, true, filterName, collapsed, width),
                    operation);
    }

    if (!cancelled())
        addCard(CardVC::create(source, CardType::main, page, true, filterName, false, width), operation);
    if (!cancelled())
        addCard(CardVC::create(source, CardType::tail, page, true, filterName, false, width), operation);
}

qreal CanvasView::textWidth() const
{
    const QScrollArea *area = enclosingScrollArea();
    const qreal canvasWidth = area ? area->viewport()->width() : width();
    const DocMargins canvasMargins = Preferences::canvasMargins();
    const DocMargins cardMargins = Preferences::cardMargins();
    return canvasWidth - canvasMargins.leading - canvasMargins.trailing - cardMargins.leading
        - cardMargins.trailing;
}

void CanvasView::layoutCards(bool animated)
{
    const DocMargins canvasMargins = Preferences::canvasMargins();
    const DocMargins cardMargins = Preferences::cardMargins();
    QScrollArea *area = enclosingScrollArea();
    const qreal canvasWidth = area ? area->viewport()->width() : width();
    const qreal visibleHeight = area ? area->viewport()->height() : 0;

    qreal y = 0;
    qreal contentHeight = 0;
    for (const std::unique_ptr<CardVC> &card : m_cards) {
        CardView *view = card->view();
        const qreal width = canvasWidth - canvasMargins.leading - canvasMargins.trailing;
        qreal textHeight = 0;
        if (CanvasTextView *text = view->textView())
            textHeight = text->displayHeight(width - cardMargins.leading - cardMargins.trailing);
        const qreal cardHeight = textHeight + view->indicatorRowHeight()
            + (view->isCollapsed() ? 0 : cardMargins.bottom);
        const QRectF frame(canvasMargins.leading, y + canvasMargins.top, width, cardHeight);
        view->setFrame(frame.toAlignedRect(), animated);
        y = frame.bottom() + canvasMargins.bottom;
        // The last card can be scrolled to the top of the visible area.
        if (area)
            contentHeight = y + std::max<qreal>(0, visibleHeight - (cardHeight + canvasMargins.top
                                                                    + canvasMargins.bottom));
        view->updateFrame(animated);
    }
    resize(int(canvasWidth), int(std::ceil(contentHeight)));
    update();
}

void CanvasView::layoutCards(std::optional<double> duration, const std::function<void()> &completion)
{
    if (!duration) {
        layoutCards(false);
        if (completion)
            completion();
        return;
    }
    CanvasAnimation::runGroup(*duration, [this] { layoutCards(true); }, completion);
}

void CanvasView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), textviewBackgroundColor().resolved());
    const std::optional<trestle::DynamicColor> shadow = trestle::AssetCatalog::color(QStringLiteral("card-shadow"));
    const QColor shadowColor = shadow ? shadow->resolved() : QColor(0, 0, 0, 60);
    for (const std::unique_ptr<CardVC> &card : m_cards) {
        const CardView *view = card->view();
        if (!view || !view->hasShadow() || view->isHidden())
            continue;
        const QRect outline = view->geometry().adjusted(int(CardView::borderInset), int(CardView::borderInset),
                                                        -int(CardView::borderInset), -int(CardView::borderInset));
        if (outline.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach).intersects(event->rect()))
            paintShadow(painter, outline, shadowColor);
    }
    if (!Preferences::canvasDrawLine() || m_cards.size() < 2)
        return;
    const qreal bottomMargin = Preferences::canvasMargins().bottom;
    const QColor line = palette().color(QPalette::Text);
    for (size_t i = 0; i + 1 < m_cards.size(); ++i) {
        const QRect frame = m_cards[i]->view()->geometry();
        painter.fillRect(QRectF(frame.x(), frame.y() + frame.height() + bottomMargin - 0.5,
                                frame.width(), 1.0),
                         line);
    }
}
