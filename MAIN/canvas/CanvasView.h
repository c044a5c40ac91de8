#pragma once

#include "MAIN/canvas/CardSlot.h"
#include "MAIN/canvas/LoadSource.h"
#include "MAIN/model/Topic.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CanvasServices;
class CardVC;
class CustomOperation;
class QRectF;
class QScrollArea;
class QTimer;

// The column of cards of one page, the document of the canvas scroll view: it builds the
// cards of a page, stacks them with the canvas and card margins and paints the canvas.
// A page can be built at once or planned: then only the cards that come into view are
// built at once, and the others on later turns of the event loop, a few milliseconds at a
// time, while places not yet built keep an estimated height.
class CanvasView : public QWidget
{
    Q_OBJECT

public:
    static const QString nothingSelectedText;
    // How far a card's shadow reaches beyond the card.
    static constexpr int shadowReach = 12;

    // services: handed to every card; not owned.
    explicit CanvasView(CanvasServices &services, QWidget *parent = nullptr);
    ~CanvasView() override;

    // Head, entry cards, main, tail: the cards built so far, in page order.
    QList<CardVC *> cardVCs() const;

    // Removes every card and the "Nothing Selected" label.
    void clearCards();
    // Builds and adds the cards of page; once operation is cancelled no further card is added.
    void buildCards(LoadSource source, const TopicPtr &page, const CustomOperation *operation,
                    const std::optional<QString> &filterName);
    // Plans the cards of page without building any, and starts building them in the
    // background; the visible area's cards are built as soon as it is laid out or scrolled.
    void planCards(LoadSource source, const TopicPtr &page, const std::optional<QString> &filterName);
    // Some planned card is not built yet.
    bool hasPendingCards() const;
    // Builds every planned card now, keeping the cards in view where they are.
    void buildPendingCards();
    // Builds the planned cards whose places (with the canvas margins around them) meet area,
    // and, if no card is built yet, the first one that can be.
    void buildCardsIn(const QRectF &area);
    // Builds the cards the visible area shows.
    void buildVisibleCards();
    // The card of a page key ("code/anchor"), built if it was only planned; none when no
    // card of the page has that key.
    CardVC *cardWithKey(const QString &pageKey);
    // Stacks the cards and sizes the canvas inside its scroll view.
    void layoutCards(bool animated);
    // The same over a duration (none: at once), then the completion.
    void layoutCards(std::optional<double> duration, const std::function<void()> &completion);

    QScrollArea *enclosingScrollArea() const;
    // The width the cards' texts get at the canvas's current width.
    qreal textWidth() const;

signals:
    // The last planned card has been built (or found to have no text).
    void pendingCardsBuilt();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The canvas fills all it repaints with its colour: while that colour is opaque in the
    // appearance, Qt paints nothing beneath the canvas first.
    void paintOpaqueIn(bool dark);
    void planSlots(const TopicPtr &page);
    // Builds the card of a slot; a card without text gives up its slot. False then.
    bool buildSlot(size_t index);
    // The frames of every slot; insides laid out again only where a card's size changed.
    void stackCards();
    void placeCards(bool animated, bool allInsides);
    void buildInBackground();
    // Builds one pending slot and moves the page so that what the reader sees stays put.
    void buildSlotKeepingView(size_t index);
    void buildCardsMeeting(const std::function<QRectF()> &area);
    // Builds the slot nextSlot names, keeping the view, until it names none.
    void buildEach(const std::function<std::optional<size_t>()> &nextSlot);
    // The visible area in the canvas's coordinates (the whole canvas outside a scroll view).
    QRectF visibleArea() const;
    void notifyIfComplete(bool builtAny);

    CanvasServices &m_services;
    std::vector<CardSlot> m_slots;
    LoadSource m_source = LoadSource::sidebarTOC;
    std::optional<QString> m_filterName;
    QTimer *m_backgroundBuild = nullptr;
    bool m_building = false;
};
