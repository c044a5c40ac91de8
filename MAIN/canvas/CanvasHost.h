#pragma once

#include "MAIN/canvas/LoadSource.h"
#include "MAIN/model/Topic.h"

#include <QString>

namespace quillmark {

class CardVC;
class History;

// What the canvas needs of the tab that shows it, without knowing the window classes. Each
// tab of a main window hands its CanvasVC a host of its own; tests hand one that records.
class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    virtual History &canvasHistory() = 0;
    // Set while a page load runs; the reader's scrolling then leaves the sidebar alone.
    virtual bool canvasPauseSidebarSync() const = 0;
    virtual void canvasSetPauseSidebarSync(bool pause) = 0;
    virtual void canvasSetWindowTitle(const QString &title) = 0;
    // Keeps the sidebar selection on the card at the top of the page (none: clears it).
    virtual void canvasSetRequestedTopicFromCard(CardVC *card) = 0;
    // Shows "Nothing Selected" when the canvas holds no card.
    virtual void canvasShowNothingSelectedPlaceholder() = 0;
    virtual void canvasUpdateHistorySegment() = 0;
    virtual void canvasSaveAllTabs() = 0;
    virtual void canvasLoadTopic(LoadSource source, const TopicPtr &topic, bool force) = 0;
    // Opens the topic in a new tab of the frontmost window, without filter.
    virtual void canvasOpenInNewTab(LoadSource source, const TopicPtr &topic) = 0;
    // The sidebar's trees as this tab shows them (after its filter).
    virtual const TopicList &canvasTocTreeTopics() const = 0;
    virtual const TopicList &canvasBookmarkTreeTopics() const = 0;

    // Shows the row of the topic in the sidebar's table of contents or bookmarks (the
    // sidebar switched to it, its ancestors expanded, the row selected and scrolled to the
    // middle); false when the outline has no row for it.
    virtual bool canvasRevealInSidebar(const TopicPtr &topic, bool inBookmarks)
    {
        Q_UNUSED(topic);
        Q_UNUSED(inBookmarks);
        return false;
    }
    // Shows the sidebar's bookmarks (a new bookmark folder is about to appear there).
    virtual void canvasShowBookmarksSidebar() {}
};

} // namespace quillmark
