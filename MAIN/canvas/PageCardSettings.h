#pragma once

namespace quillmark {

class PageFinder;
class PageWidgets;
class Settings;

// Every card of a tab's page taking a change of the settings: the text size, the display
// settings and the live-examples setting.
class PageCardSettings {
public:
    PageCardSettings(PageWidgets &page, Settings &settings, PageFinder &finder) : m_page(page), m_settings(settings), m_finder(finder) {}

    // Every card's text at the text size of the settings.
    void applyTextZoom();
    // The end of a text-size relayout: every card redrawn at once.
    void redisplayCards();
    // After a change of the display settings: every card takes them, and its bookmark
    // markers are looked up again.
    void refreshCards();
    // After the live-examples setting changed: every card looks its examples up again
    // (running examples or their placeholders) and the find bar's blocks follow.
    void rebuildLiveExamples();

private:
    PageWidgets &m_page;
    Settings &m_settings;
    PageFinder &m_finder;
};

} // namespace quillmark
