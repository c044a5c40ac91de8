#pragma once

#include "MAIN/windows/main-window/MainViewController.h"

#include <functional>
#include <memory>

class MainWindowController;
class SearchSuggestionList;

// What the bookmarks and the search suggestions add to every main window: given to the
// tab service when the application starts, and by it to each window it makes.
struct WindowParts
{
    MainViewController::BookmarkHooks bookmarks;
    std::function<std::unique_ptr<SearchSuggestionList>(MainWindowController *)> makeSuggestionList;
};
