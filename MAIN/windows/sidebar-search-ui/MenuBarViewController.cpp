#include "MAIN/windows/sidebar-search-ui/MenuBarViewController.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/windows/main-window/Loader.h"
#include "MAIN/windows/main-window/MainViewController.h"
#include "MAIN/windows/main-window/MainWindowController.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/windows/main-window/SidebarTopicTrees.h"
#include "MAIN/windows/main-window/TabService.h"
#include "MAIN/windows/sidebar-search-ui/TopicTreeViewController.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/ImageUtilities.h"
#include "Trestle/widgets/WidgetUtilities.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmark {

namespace {

// The filter image in the accent colour on a white disc: the popover's filter is on.
QIcon activeFilterIcon()
{
    const QImage image = trestle::AssetCatalog::image(QStringLiteral("filter-fill"), QSize(16, 16), false, 2.0);
    if (image.isNull())
        return {};
    QImage disc(image.size(), QImage::Format_ARGB32_Premultiplied);
    disc.setDevicePixelRatio(image.devicePixelRatio());
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    const QSizeF size = image.deviceIndependentSize();
    painter.drawEllipse(QRectF(QPointF(0, 0), size));
    painter.drawImage(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2), trestle::accentTinted(image));
    painter.end();
    return QIcon(QPixmap::fromImage(disc));
}

} // namespace

MenuBarViewController::MenuBarViewController(TabService &tabs, const Stores &stores, QWidget *parent)
    : QWidget(parent),
      m_tabs(&tabs),
      m_stores(stores),
      m_searchField(new QLineEdit(this)),
      m_filterButton(new QToolButton(this)),
      m_suggestionController(new TopicTreeViewController(stores.settings.defaults(), stores.darkMode, this))
{
    setObjectName(QStringLiteral("MenuBarViewController"));
    setFixedWidth(width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 10);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    m_searchField->setPlaceholderText(tr("Search"));
    m_searchField->setClearButtonEnabled(true);
    m_searchField->installEventFilter(this);
    row->addWidget(m_searchField, 1);
    m_filterButton->setAutoRaise(true);
    m_filterButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_filterButton);
    column->addLayout(row);
    column->addWidget(m_suggestionController);
    column->addStretch(0);

    m_suggestionController->openTopic = [this](const TopicPtr &topic) { openTopic(topic); };
    connect(m_filterButton, &QToolButton::clicked, this, [this] {
        QMenu *menu = buildFilterMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_filterButton->mapToGlobal(QPoint(0, m_filterButton->height())));
    });

    // loadView
    m_topicsFilter = m_stores.settings.menuBarPopoverFilter(m_stores.filters);
    applyTopicsFilter();
    m_suggestionController->searchFieldHeight = m_searchField->sizeHint().height();

    // viewDidLoad
    m_searchTextObserver.setSingleShot(true);
    m_searchTextObserver.setInterval(200);
    connect(m_searchField, &QLineEdit::textChanged, &m_searchTextObserver, qOverload<>(&QTimer::start));
    connect(&m_searchTextObserver, &QTimer::timeout, this, [this] { m_suggestionController->updateForSearchField(m_searchField); });
    m_filterObserver = m_stores.notifications.observe(QString::fromLatin1(FilterManager::updateNotification),
                                                      [this](const Notification &notification) { filterDidChange(notification); });
}

MenuBarViewController::~MenuBarViewController() = default;

void MenuBarViewController::applyTopicsFilter()
{
    m_stores.settings.setMenuBarPopoverFilter(m_topicsFilter);
    updateFilterButton();
    TopicList base = m_stores.tableOfContents.allTopics();
    linkParents(base);
    const TopicFilterPtr saved = m_topicsFilter ? m_stores.filters.filterWithId(m_topicsFilter->id()) : nullptr;
    if (!saved) {
        m_suggestionController->tocTreeTopics = base;
    } else {
        TopicList copy = deepCopyTopics(base);
        linkParents(copy);
        TopicList filtered = applyTopicFilter(saved.get(), copy);
        linkParents(filtered);
        pruneEmptyTopics(filtered);
        m_suggestionController->tocTreeTopics = filtered;
    }
    m_suggestionController->layoutList();
}

void MenuBarViewController::updateFilterButton()
{
    if (!m_topicsFilter) {
        m_filterButton->setIcon(trestle::AssetCatalog::icon(QStringLiteral("filter"), m_stores.darkMode.isDark()));
        m_filterButton->setToolTip(tr("Filter is Off"));
        return;
    }
    m_filterButton->setIcon(activeFilterIcon());
    m_filterButton->setToolTip(QStringLiteral("Filter ") + m_topicsFilter->name() + QStringLiteral(" is Active"));
}

QMenu *MenuBarViewController::buildFilterMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QFont font = menu->font();
    font.setPointSize(12);
    menu->setFont(font);
    for (const TopicFilterPtr &filter : m_stores.filters.filters()) {
        QAction *item = menu->addAction(trestle::literalMenuText(filter->name()));
        item->setObjectName(QStringLiteral("enableFilter:"));
        item->setData(filter->id());
        item->setCheckable(true);
        item->setChecked(m_topicsFilter && m_topicsFilter->id() == filter->id());
        connect(item, &QAction::triggered, this, [this, id = filter->id()] { enableFilter(id); });
    }
    menu->addSeparator();
    QAction *all = menu->addAction(tr("Show All Topics"));
    all->setObjectName(QStringLiteral("disableFilter:"));
    all->setCheckable(true);
    all->setChecked(!m_topicsFilter);
    connect(all, &QAction::triggered, this, &MenuBarViewController::disableFilter);
    return menu;
}

void MenuBarViewController::enableFilter(qint64 filterId)
{
    m_topicsFilter = m_stores.filters.filterWithId(filterId);
    applyTopicsFilter();
}

void MenuBarViewController::disableFilter()
{
    m_topicsFilter = nullptr;
    applyTopicsFilter();
}

void MenuBarViewController::filterDidChange(const Notification &notification)
{
    const TopicFilterPtr changed = notification.object.value<TopicFilterPtr>();
    const QVariant operation = notification.userInfo.value(QStringLiteral("operation"));
    if (!changed || !operation.canConvert<FilterOperation>())
        return;
    if (!m_topicsFilter || m_topicsFilter->id() != changed->id())
        return;
    switch (operation.value<FilterOperation>()) {
    case FilterOperation::update: m_topicsFilter = changed; break;
    case FilterOperation::delete_: m_topicsFilter = nullptr; break;
    case FilterOperation::add: return;
    }
    applyTopicsFilter();
}

bool MenuBarViewController::doCommandBySelector(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Up: m_suggestionController->moveUp(); return true;
    case Qt::Key_Down: m_suggestionController->moveDown(); return true;
    case Qt::Key_PageUp: m_suggestionController->scrollPageUp(); return true;
    case Qt::Key_PageDown: m_suggestionController->scrollPageDown(); return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Home and End move in the field; with Ctrl they go to the list's ends.
        if (!(modifiers & Qt::ControlModifier))
            return false;
        if (key == Qt::Key_Home)
            m_suggestionController->scrollToBeginningOfDocument();
        else
            m_suggestionController->scrollToEndOfDocument();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_suggestionController->confirmSelection(); return true;
    default: return false;
    }
}

bool MenuBarViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (doCommandBySelector(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

MenuBarViewController::Choice MenuBarViewController::chooseTarget(int behaviour, bool hasFrontmost, bool hasWindowWithFilter)
{
    switch (behaviour) {
    case 0: return {Target::newTab, false};
    case 1: return hasFrontmost ? Choice{Target::frontmostWindow, true} : Choice{Target::newTab, false};
    case 3:
        if (hasWindowWithFilter)
            return {Target::windowWithFilter, false};
        return hasFrontmost ? Choice{Target::frontmostWindow, true} : Choice{Target::newTab, false};
    default: return hasWindowWithFilter ? Choice{Target::windowWithFilter, false} : Choice{Target::newTab, false};
    }
}

void MenuBarViewController::openTopic(const TopicPtr &topic)
{
    if (!topic)
        return;
    m_searchField->clear();
    m_searchTextObserver.stop();
    m_suggestionController->refreshSuggestions(m_searchField);
    if (closePopover)
        closePopover();

    const std::optional<int> filterId = m_topicsFilter ? std::optional<int>(int(m_topicsFilter->id())) : std::nullopt;
    TabService *service = m_tabs;
    if (!service)
        return;
    MainWindowController *frontmost = service->frontmostMainWindowController();
    MainWindowController *sameFilter = service->windowController(filterId.value_or(-1), !filterId);
    if (frontmost && !frontmost->contentViewController())
        frontmost = nullptr;
    if (sameFilter && !sameFilter->contentViewController())
        sameFilter = nullptr;
    const Choice choice = chooseTarget(m_stores.settings.menuBarPopoverNavigateBehavior(), frontmost, sameFilter);
    if (choice.target == Target::newTab) {
        if (MainWindowController *opened = Loader::openInNewTab(*service, LoadSource::menuBar, topic, filterId))
            opened->makeKeyAndOrderFront();
        return;
    }
    MainWindowController *window = choice.target == Target::frontmostWindow ? frontmost : sameFilter;
    MainViewController *content = window->contentViewController();
    if (choice.switchFilter && content->history().current()->filterId != filterId) {
        content->history().current()->filterId = filterId;
        content->tabFilter().updateFilterToolbarItem();
        content->tabFilter().apply(false);
    }
    content->loadTopic(LoadSource::menuBar, topic, false);
    window->makeKeyAndOrderFront();
    if (QWidget *top = window->window())
        top->activateWindow();
}

} // namespace quillmark
