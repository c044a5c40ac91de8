#pragma once

#include "MAIN/canvas/CanvasHost.h"
#include "MAIN/stores/state/History.h"

namespace quillmark {

// A tab for showing a canvas outside the program (pictures, benchmarks): a history of its
// own, no sidebar, and nothing that leaves the canvas.
class QuietCanvasHost : public CanvasHost {
public:
    History &canvasHistory() override { return m_history; }
    bool canvasPauseSidebarSync() const override { return m_pause; }
    void canvasSetPauseSidebarSync(bool pause) override { m_pause = pause; }
    void canvasSetWindowTitle(const QString &) override {}
    void canvasSetRequestedTopicFromCard(CardVC *) override {}
    void canvasShowNothingSelectedPlaceholder() override {}
    void canvasUpdateHistorySegment() override {}
    void canvasSaveAllTabs() override {}
    void canvasLoadTopic(LoadSource, const TopicPtr &, bool) override {}
    void canvasOpenInNewTab(LoadSource, const TopicPtr &) override {}
    const TopicList &canvasTocTreeTopics() const override { return m_topics; }
    const TopicList &canvasBookmarkTreeTopics() const override { return m_topics; }

private:
    History m_history;
    bool m_pause = false;
    TopicList m_topics;
};

} // namespace quillmark
