#pragma once

#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/windows/main-window/SidebarBookmarks.h"

#include <functional>
#include <memory>

namespace quillmark {

class MainWindowController;
class SearchSuggestionList;
class TabGroupWindow;

// What the bookmarks, the search suggestions and the application's menus add to every main
// window: given to the tab service when the application starts, and by it to each window
// it makes.
struct WindowParts {
    // None: the windows have no bookmarks.
    std::shared_ptr<SidebarBookmarks> bookmarks;
    std::function<std::unique_ptr<SearchSuggestionList>(MainWindowController *)> makeSuggestionList;
    // For every tab-group window the windows open in: its menus, and what runs when the last
    // open one is about to close.
    std::function<void(TabGroupWindow *)> installMenus;
    std::function<void()> lastWindowClosing;
    // The stores every window reads and changes, and the clipboard, desktop and console every
    // tab's canvas uses (a test hands one that records them). Required.
    std::shared_ptr<CanvasServices> canvasServices;
};

} // namespace quillmark
