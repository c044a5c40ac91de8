#include "MAIN/windows/main-window/MainViewController.h"

#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/canvas/PageFinder.h"
#include "MAIN/model/FilterManager.h"
#include "MAIN/windows/main-window/SidebarTopicTrees.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicFilter.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/preferences/settings/Preferences.h"
#include "MAIN/windows/main-window/CanvasCommands.h"
#include "MAIN/windows/main-window/FilterMenu.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainSplitView.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/windows/services/NotificationCenter.h"
#include "MAIN/windows/services/OperationQueue.h"
#include "MAIN/windows/main-window/SidebarOutlineView.h"
#include "MAIN/windows/main-window/TabGroupWindow.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/main-window/TabSession.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"
#include "MAIN/windows/main-window/TreeSegmentedControl.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

MainViewController::MainViewController(BookmarkHooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("MainViewController"));
    TopicList all = TocStorage::shared().allTopics();
    m_tocTreeTopics = linkParents(all);
    m_canvasViewController = new CanvasVC(this);
    buildView();
}

MainViewController::~MainViewController()
{
    stopObservingChanges();
    if (m_lastLoadOperation)
        m_lastLoadOperation->cancel();
}

void MainViewController::buildView()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_splitView = new MainSplitView(this);
    layout->addWidget(m_splitView);

    m_splitLH = new QWidget(m_splitView);
    m_splitLH->setObjectName(QStringLiteral("sidebar"));
    m_splitLH->setMinimumWidth(m_sidebarMinimumWidth);
    auto *sidebarLayout = new QVBoxLayout(m_splitLH);
    sidebarLayout->setContentsMargins(0, 4, 0, 0);
    sidebarLayout->setSpacing(4);
    m_sidebarSegment = new TreeSegmentedControl(m_splitLH);
    sidebarLayout->addWidget(m_sidebarSegment);
    m_sidebarTabView = new QStackedWidget(m_splitLH);
    sidebarLayout->addWidget(m_sidebarTabView, 1);

    m_tocTreeView = new SidebarOutlineView(m_sidebarTabView);
    m_tocTreeView->setObjectName(QStringLiteral("tocTreeView"));
    m_bookmarkTreeView = new SidebarOutlineView(m_sidebarTabView);
    m_bookmarkTreeView->setObjectName(QStringLiteral("bookmarkTreeView"));
    m_tocModel = new TopicOutlineModel([this](const Topic *item) { return outlineChildren(item, m_tocTreeView); }, this);
    auto bookmarkChildren = [this](const Topic *item) { return outlineChildren(item, m_bookmarkTreeView); };
    m_bookmarkModel = m_hooks.makeBookmarkModel ? m_hooks.makeBookmarkModel(bookmarkChildren, this)
                                                : new TopicOutlineModel(bookmarkChildren, this);
    m_tocTreeView->setModel(m_tocModel);
    m_bookmarkTreeView->setModel(m_bookmarkModel);
    m_sidebarTabView->addWidget(m_tocTreeView);
    m_sidebarTabView->addWidget(m_bookmarkTreeView);

    m_splitRH = new QWidget(m_splitView);
    m_splitRH->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(m_splitRH);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    m_splitView->addWidget(m_splitLH);
    m_splitView->addWidget(m_splitRH);
    m_splitView->setStretchFactor(0, 0);
    m_splitView->setStretchFactor(1, 1);
    m_splitView->setSizes({260, 840});

    connect(m_sidebarSegment, &TreeSegmentedControl::segmentActivated, this,
            &MainViewController::sidebarSegmentAction);
    connect(m_splitView, &QSplitter::splitterMoved, this, &MainViewController::splitViewDidResizeSubviews);
    for (SidebarOutlineView *outline : {m_tocTreeView, m_bookmarkTreeView}) {
        connect(outline->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, outline] { outlineSelectionChanged(outline); });
        connect(outline, &SidebarOutlineView::commandClicked, this, [this, outline](const QModelIndex &index) {
            sidebarClicked(outline, outlineModel(outline)->topic(index), Qt::ControlModifier);
        });
    }
    if (m_hooks.setUpSidebar)
        m_hooks.setUpSidebar(this);
}

TopicOutlineModel *MainViewController::outlineModel(const SidebarOutlineView *outline) const
{
    return outline == m_bookmarkTreeView ? m_bookmarkModel : m_tocModel;
}

MainWindowController *MainViewController::windowController() const
{
    for (QObject *up = parent(); up; up = up->parent()) {
        if (auto *controller = qobject_cast<MainWindowController *>(up))
            return controller;
    }
    return nullptr;
}

TabService *MainViewController::tabService() const
{
    const MainWindowController *window = windowController();
    return window ? window->tabService() : nullptr;
}

void MainViewController::setFilterToolbarItem(QToolButton *item)
{
    m_filterToolbarItem = item;
    FilterMenu::install(this);
}

// --- life cycle --------------------------------------------------------------------------

void MainViewController::awakeFromNib()
{
    if (!m_flagObserver.isActive()) {
        QPointer<MainViewController> self(this);
        m_flagObserver = NotificationCenter::defaultCenter().observe(
            QStringLiteral("FlagVisibilityChanged"), [self](const Notification &) {
                if (self)
                    self->flagVisibilityDidChange();
            });
    }
    if (!m_firstPass)
        return;
    m_firstPass = false;
    m_history.setCurrent(std::make_shared<TabContents>(History::newTabFilename()));
    resolveTabTopics(m_history.current());
    updateFilterToolbarItem();
    QPointer<MainViewController> self(this);
    m_monitorBookmarks = NotificationCenter::defaultCenter().observe(
        QStringLiteral("BookmarkManagerUpdateNotification"), [self](const Notification &notification) {
            if (self)
                self->bookmarksDidChange(notification);
        });
    if (m_hooks.bookmarkTree) {
        const SidebarOutlineView::RowState rows = m_bookmarkTreeView->rowState();
        // Copies: linking the parents of the table's own topics would hang them under folders.
        TopicList tree = deepCopyTopics(m_hooks.bookmarkTree());
        m_bookmarkTreeTopics = linkParents(tree);
        reloadOutline(m_bookmarkTreeView, rows);
    }
}

void MainViewController::viewDidLoad()
{
    m_canvasViewController->setHost(this);
    m_splitRH->layout()->addWidget(m_canvasViewController->view());
    m_canvasViewController->setUpScrollView();
}

void MainViewController::viewDidAppear()
{
    updateFilterToolbarItem();
}

void MainViewController::stopObservingChanges()
{
    m_monitorBookmarks.release();
    m_flagObserver.release();
}

// --- page loads ------------------------------------------------------------------------

void MainViewController::loadTopic(LoadSource source, const TopicPtr &topic, bool force)
{
    if (!topic)
        return;
    m_pauseSidebarSync = true;
    auto operation = std::make_shared<LoaderOperation>(m_canvasViewController, source, topic, force);
    if (m_lastLoadOperation)
        m_lastLoadOperation->cancel();
    m_lastLoadOperation = operation;
    OperationQueue::main().addOperation(operation);
}

bool MainViewController::isSelectedTab() const
{
    const MainWindowController *window = windowController();
    TabGroupWindow *group = window ? window->tabGroup() : nullptr;
    const MainWindowController *selected = group ? group->selectedWindow() : nullptr;
    return (!window && !selected) || (window && window == selected);
}

void MainViewController::showNothingSelectedPlaceholder()
{
    CanvasView *canvas = m_canvasViewController->canvasView();
    if (!canvas || !canvas->cardVCs().isEmpty())
        return;
    if (!m_nothingSelectedLabel) {
        // A child of the canvas, so clearing the canvas for the next page removes it.
        auto *label = new QLabel(CanvasView::nothingSelectedText, canvas);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setObjectName(QStringLiteral("nothingSelected"));
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        label->setFont(font);
        label->setForegroundRole(QPalette::PlaceholderText);
        m_nothingSelectedLabel = label;
    }
    // Centred on the visible part of the canvas.
    QScrollArea *scrollView = m_canvasViewController->scrollView();
    const QRect visible = scrollView ? QRect(canvas->mapFrom(scrollView->viewport(), QPoint(0, 0)),
                                             scrollView->viewport()->size())
                                     : canvas->rect();
    m_nothingSelectedLabel->setGeometry(visible);
    m_nothingSelectedLabel->show();
    m_nothingSelectedLabel->raise();
}

bool MainViewController::isShowingNothingSelected() const
{
    return m_nothingSelectedLabel && !m_nothingSelectedLabel->isHidden();
}

// --- sidebar ----------------------------------------------------------------------------

void MainViewController::sidebarSegmentAction(int index)
{
    if (index != 0)
        sidebarFavorites();
    else
        sidebarTopics();
}

void MainViewController::sidebarTopics()
{
    showSidebar(0);
}

void MainViewController::sidebarFavorites()
{
    showSidebar(1);
}

void MainViewController::showTableOfContents()
{
    sidebarTopics();
    m_tocTreeView->setFocus(Qt::ShortcutFocusReason);
}

void MainViewController::showBookmarks()
{
    sidebarFavorites();
    m_bookmarkTreeView->setFocus(Qt::ShortcutFocusReason);
}

QWidget *MainViewController::shownSidebarTree() const
{
    return m_splitLH->isHidden() ? nullptr : m_sidebarTabView->currentWidget();
}

void MainViewController::sidebarToggle()
{
    setSidebarVisible(m_splitLH->isHidden());
}

bool MainViewController::isSidebarHidden() const
{
    return m_splitLH->isHidden();
}

void MainViewController::showSidebar(int tab)
{
    m_sidebarTabView->setCurrentIndex(tab);
    m_sidebarSegment->setSelectedSegment(tab);
    setSidebarVisible(true);
}

void MainViewController::setSidebarVisible(bool show)
{
    const bool wasHidden = m_splitLH->isHidden();
    // The sidebar comes back as wide as it was when it went.
    if (!show && !wasHidden && m_splitLH->width() > m_sidebarMinimumWidth)
        m_splitView->rememberSidebarWidth();
    m_splitLH->setHidden(!show);
    if (show && (wasHidden || m_splitLH->width() <= m_sidebarMinimumWidth)) {
        const int width = int(std::max(m_splitView->lastWidth(), double(m_sidebarMinimumWidth + 1)));
        const int total = m_splitView->width();
        m_splitView->setSizes({width, std::max(total - width - m_splitView->handleWidth(), 1)});
    }
    Preferences::defaults().setObject(QStringLiteral("SidebarHidden"), !show);
    emit sidebarVisibilityChanged(show);
}

void MainViewController::splitViewDidResizeSubviews()
{
    // Dragging the divider down to the smallest width hides the sidebar.
    if (!m_splitLH->isHidden() && m_splitLH->width() <= m_sidebarMinimumWidth)
        setSidebarVisible(false);
}

void MainViewController::outlineSelectionChanged(SidebarOutlineView *outline)
{
    if (m_selectingProgrammatically)
        return;
    const QModelIndexList selected = outline->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    sidebarClicked(outline, outlineModel(outline)->topic(selected.constFirst()), QApplication::keyboardModifiers());
}

void MainViewController::sidebarClicked(SidebarOutlineView *outline, TopicPtr topic,
                                        Qt::KeyboardModifiers modifiers)
{
    if (!topic)
        return;
    const LoadSource source = outline == m_bookmarkTreeView ? LoadSource::sidebarBookmark : LoadSource::sidebarTOC;
    if (!isCommandHeld(modifiers)) {
        loadTopic(source, topic, false);
        return;
    }
    TabService *service = tabService();
    const TopicPtr found = topicForFullcode(topic->fullcode(), true, TocStorage::shared().allTopics());
    if (found && service)
        Loader::openInNewTab(*service, source, found, std::nullopt);
}

void MainViewController::canvasSetRequestedTopicFromCard(CardVC *card)
{
    const TopicPtr topic = card ? card->topic() : nullptr;
    m_history.current()->setRequestedTopic(topic);
    if (card && (card->type() == CardType::entry || card->type() == CardType::head)) {
        syncSidebarSelection();
        return;
    }
    clearSelection(m_bookmarkTreeView);
    clearSelection(m_tocTreeView);
}

void MainViewController::syncSidebarSelection()
{
    const TabContentsPtr entry = m_history.current();
    const TopicPtr topic = entry->requestedTopic();
    if (!topic)
        return;
    SidebarOutlineView *outline =
        entry->groupType == TabContents::GroupType::bookmarks ? m_bookmarkTreeView : m_tocTreeView;
    SidebarOutlineView *other = outline == m_tocTreeView ? m_bookmarkTreeView : m_tocTreeView;
    // A filtered tab may show a page built from topics its outline does not hold; then
    // both selections stay as they are.
    if (!outlineModel(outline)->indexForTopic(topic.get()).isValid() && !topic->parent())
        return;
    expandParents(topic, outline);
    selectInOutline(outline, topic);
    clearSelection(other);
}

void MainViewController::selectInOutline(SidebarOutlineView *outline, const TopicPtr &topic)
{
    const QModelIndex index = outlineModel(outline)->indexForTopic(topic.get());
    if (!index.isValid())
        return;
    m_selectingProgrammatically = true;
    outline->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_selectingProgrammatically = false;
    outline->scrollTo(index);
}

void MainViewController::clearSelection(SidebarOutlineView *outline)
{
    m_selectingProgrammatically = true;
    outline->selectionModel()->clearSelection();
    m_selectingProgrammatically = false;
}

void MainViewController::expandParents(const TopicPtr &topic, SidebarOutlineView *outline)
{
    const TopicPtr parent = topic ? topic->parent() : nullptr;
    if (!parent || parent->name().isEmpty())
        return;
    expandParents(parent, outline);
    const QModelIndex index = outlineModel(outline)->indexForTopic(parent.get());
    if (index.isValid())
        outline->expand(index);
}

TopicList MainViewController::outlineChildren(const Topic *item, const SidebarOutlineView *outline) const
{
    if (item)
        return item->subtopics();
    return outline == m_tocTreeView ? m_tocTreeTopics : m_bookmarkTreeTopics;
}

TopicList MainViewController::flattenTopics(const TopicList &topics)
{
    TopicList flat;
    const std::function<void(const TopicList &)> walk = [&flat, &walk](const TopicList &level) {
        for (const TopicPtr &topic : level) {
            flat.append(topic);
            walk(topic->subtopics());
        }
    };
    walk(topics);
    return flat;
}

TopicList MainViewController::expandedTopics(const SidebarOutlineView *outline) const
{
    const TopicOutlineModel *model = outlineModel(outline);
    TopicList expanded;
    for (const TopicPtr &topic : flattenTopics(outline == m_tocTreeView ? m_tocTreeTopics : m_bookmarkTreeTopics)) {
        if (topic->subtopics().isEmpty())
            continue;
        const QModelIndex index = model->indexForTopic(topic.get());
        if (index.isValid() && outline->isExpanded(index))
            expanded.append(topic);
    }
    return expanded;
}

QStringList MainViewController::expandedTocFullcodes() const
{
    QStringList codes;
    for (const TopicPtr &topic : expandedTopics(m_tocTreeView))
        codes.append(topic->fullcode());
    return codes;
}

void MainViewController::reloadOutline(SidebarOutlineView *outline)
{
    reloadOutline(outline, outline->rowState());
}

void MainViewController::reloadOutline(SidebarOutlineView *outline, const SidebarOutlineView::RowState &rows)
{
    m_selectingProgrammatically = true;
    outlineModel(outline)->reload();
    // Open rows stay open and the selection stays; a bookmark folder not shown before
    // opens as its topic says, so new folders show their contents.
    outline->restoreRowState(rows, outline == m_bookmarkTreeView);
    m_selectingProgrammatically = false;
}

// --- tab state and filter -------------------------------------------------------------------

void MainViewController::resolveTabTopics(const TabContentsPtr &entry)
{
    if (entry)
        entry->resolveTopics(m_tocTreeTopics, m_bookmarkTreeTopics);
}

void MainViewController::updateFilterToolbarItem()
{
    if (!m_filterToolbarItem)
        return;
    const TabContentsPtr entry = m_history.currentIfAny();
    QString title = tr("No Filters");
    bool active = false;
    if (entry && entry->filterId) {
        if (const TopicFilterPtr filter = FilterManager::shared().filterWithId(*entry->filterId)) {
            title = filter->name();
            active = true;
        }
    }
    m_filterToolbarItem->setText(title);
    m_filterToolbarItem->setProperty("filterActive", active);
    if (MainWindowController *window = windowController())
        window->filterToolbarItemChanged(active);
}

TopicList MainViewController::filteredCopy(const TopicList &topics) const
{
    const TabContentsPtr entry = m_history.currentIfAny();
    const TopicFilterPtr filter =
        entry && entry->filterId ? FilterManager::shared().filterWithId(*entry->filterId) : nullptr;
    if (!filter)
        return topics;
    TopicList copy = deepCopyTopics(topics);
    linkParents(copy);
    TopicList filtered = applyTopicFilter(filter.get(), copy);
    linkParents(filtered);
    pruneEmptyTopics(filtered);
    return filtered;
}

void MainViewController::rebuildSidebarTopics()
{
    const SidebarOutlineView::RowState tocRows = m_tocTreeView->rowState();
    const SidebarOutlineView::RowState bookmarkRows = m_bookmarkTreeView->rowState();
    TopicList all = TocStorage::shared().allTopics();
    linkParents(all);
    m_tocTreeTopics = filteredCopy(all);
    if (m_hooks.bookmarkTree) {
        TopicList tree = deepCopyTopics(m_hooks.bookmarkTree());
        linkParents(tree);
        m_bookmarkTreeTopics = filteredCopy(tree);
    }
    reloadOutline(m_tocTreeView, tocRows);
    reloadOutline(m_bookmarkTreeView, bookmarkRows);
}

void MainViewController::applyTabFilter(bool reloadPage)
{
    const TabContentsPtr entry = m_history.current();
    const TopicPtr requested = entry->requestedTopic() ? entry->requestedTopic()->copy() : nullptr;
    rebuildSidebarTopics();
    if (!reloadPage)
        return;
    if (requested) {
        const TopicList &tree = requested->type() == TopicType::bookmark ? m_bookmarkTreeTopics : m_tocTreeTopics;
        if (const TopicPtr found = findTopicByFullcode(requested->fullcode(), tree)) {
            loadTopic(LoadSource::filterChange, found, true);
            return;
        }
    }
    loadTopic(LoadSource::filterChange, nothingSelectedTopic(), false);
}

// --- bookmark and flag changes ----------------------------------------------------------------

void MainViewController::flagVisibilityDidChange()
{
    if (!isSelectedTab()) {
        reloadOutline(m_tocTreeView);
        reloadOutline(m_bookmarkTreeView);
        return;
    }
    for (SidebarOutlineView *outline : {m_tocTreeView, m_bookmarkTreeView}) {
        if (m_hooks.updateFlags)
            m_hooks.updateFlags(outline, true);
        else
            outline->viewport()->update();
    }
}

void MainViewController::bookmarksDidChange(const Notification &notification)
{
    if (m_hooks.bookmarkTree) {
        const SidebarOutlineView::RowState rows = m_bookmarkTreeView->rowState();
        TopicList tree = deepCopyTopics(m_hooks.bookmarkTree());
        linkParents(tree);
        tree = filteredCopy(tree);
        mergeTopicTree(tree, m_bookmarkTreeTopics);
        linkParents(m_bookmarkTreeTopics);
        reloadOutline(m_bookmarkTreeView, rows);
    }
    const QStringList affected = m_hooks.affectedFolderIds ? m_hooks.affectedFolderIds(notification) : QStringList();
    if (TabService *service = tabService()) {
        for (MainWindowController *window : service->windowControllers())
            refreshWindowAfterBookmarkChange(window, affected);
    }
    const std::optional<int> folder = m_hooks.folderToRename ? m_hooks.folderToRename(notification) : std::nullopt;
    if (!folder)
        return;
    TabService *service = tabService();
    MainWindowController *main = service ? service->mainWindow() : nullptr;
    if (main ? main->contentViewController() != this : windowController() != nullptr)
        return;
    const TopicPtr topic = findTopicByCode(QString::number(*folder), m_bookmarkTreeTopics);
    if (!topic)
        return;
    expandParents(topic, m_bookmarkTreeView);
    const QModelIndex index = m_bookmarkModel->indexForTopic(topic.get());
    if (index.isValid() && m_hooks.editBookmarkName)
        m_hooks.editBookmarkName(this, index);
}

void MainViewController::refreshWindowAfterBookmarkChange(MainWindowController *window,
                                                          const QStringList &affectedFolderIds)
{
    MainViewController *content = window ? window->contentViewController() : nullptr;
    if (!content)
        return;
    const TabContentsPtr entry = content->history().current();
    if (entry->groupTopic() && affectedFolderIds.contains(entry->groupTopic()->code()) && entry->requestedTopic())
        content->loadTopic(LoadSource::reloadBookmark, entry->requestedTopic(), true);
    if (content->m_hooks.refreshBookmarkIndicators)
        content->m_hooks.refreshBookmarkIndicators(content);
}

void MainViewController::refreshCards()
{
    CanvasCommands::refreshCards(m_canvasViewController);
}

// --- page commands ---------------------------------------------------------------------------

void MainViewController::performFindPanelAction(int tag)
{
    m_canvasViewController->finder()->performFindPanelAction(tag);
}

void MainViewController::excludeCollapsedCardsChanged()
{
    PageFinder *finder = m_canvasViewController->finder();
    finder->hideFindInterface();
    finder->refreshSearchableBlocks();
}

void MainViewController::expandAll()
{
    m_canvasViewController->expandAllCards();
}

void MainViewController::collapseAll()
{
    m_canvasViewController->collapseAllCards();
}

// --- CanvasHost ------------------------------------------------------------------------------

void MainViewController::canvasSetWindowTitle(const QString &title)
{
    if (MainWindowController *window = windowController())
        window->setWindowTitle(title);
}

bool MainViewController::canvasRevealInSidebar(const TopicPtr &topic, bool inBookmarks)
{
    SidebarOutlineView *outline = inBookmarks ? m_bookmarkTreeView : m_tocTreeView;
    if (inBookmarks)
        sidebarFavorites();
    else
        sidebarTopics();
    if (!topic)
        return false;
    expandParents(topic, outline);
    // Every shown row counts, the first one (row 0) too.
    const QModelIndex index = outlineModel(outline)->indexForTopic(topic.get());
    if (!index.isValid())
        return false;
    selectInOutline(outline, topic);
    outline->scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

void MainViewController::canvasUpdateHistorySegment()
{
    if (MainWindowController *window = windowController())
        window->updateHistorySegment();
}

void MainViewController::canvasSaveAllTabs()
{
    if (TabService *service = tabService())
        TabSession::saveAllTabs(*service);
}

void MainViewController::canvasOpenInNewTab(LoadSource source, const TopicPtr &topic)
{
    if (TabService *service = tabService())
        Loader::openInNewTab(*service, source, topic, std::nullopt);
}
