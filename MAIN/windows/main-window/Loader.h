#pragma once

#include "MAIN/canvas/LoadSource.h"
#include "MAIN/model/Topic.h"
#include "MAIN/stores/state/TabContents.h"

#include <QList>

#include <optional>

namespace quillmark {

class MainWindowController;
class TabService;

// Opens main windows: the first, empty window; a tab group restored at launch; a topic in
// a new tab beside the main window.
namespace Loader {

// One empty window, managed by the service.
MainWindowController *openNewWindow(TabService &service);

// The tabs of one saved group, in their saved order, as one tab group; the tab that was
// selected (the last without one) is made key. Each tab loads its page when first shown.
void openTabGroup(TabService &service, LoadSource source, QList<TabContentsPtr> tabs, std::optional<int> selectedTabNumber);

// A new tab right after the main window's tab (alone when there is no main window),
// with the sidebar mode of the oldest open window and, when given, a filter.
MainWindowController *openInNewTab(TabService &service, LoadSource source, const TopicPtr &topic, std::optional<int> filterId);

} // namespace Loader

} // namespace quillmark
