#include "MAIN/windows/main-window/SidebarController.h"

#include "MAIN/model/TopicTree.h"
#include "MAIN/windows/main-window/TopicOutlineModel.h"

#include <QItemSelectionModel>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace quillmark {

namespace {

TopicPtr makeTopic(const QString &code, const std::optional<QString> &anchor = std::nullopt, const TopicList &subtopics = {})
{
    auto topic = std::make_shared<Topic>();
    topic->setName(anchor.value_or(code));
    topic->setCode(code);
    topic->setAnchor(anchor);
    topic->setSubtopics(subtopics);
    return topic;
}

// Text with its entry init-1, and Image; the bookmarks: folder 7 with Text/init-1, and
// extra bookmarks when asked.
TopicList tocTree()
{
    TopicList tree{makeTopic(QStringLiteral("Text"), std::nullopt, {makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"))}),
                   makeTopic(QStringLiteral("Image"))};
    return linkParents(tree);
}

TopicList bookmarkTree(const TopicList &extra = {})
{
    return {makeTopic(QStringLiteral("7"), std::nullopt, TopicList{makeTopic(QStringLiteral("Text"), QStringLiteral("init-1"))} + extra)};
}

// A tab's two outlines with the trees above, and the rows the reader chose.
struct Sidebar {
    Sidebar()
    {
        controller.showBookmarkTree(bookmarkTree());
        QObject::connect(&controller, &SidebarController::topicChosen,
                         [this](SidebarOutlineView *, const TopicPtr &topic, Qt::KeyboardModifiers) { chosen.append(topic); });
    }

    // The topic a tree shows at a full code.
    TopicPtr shown(bool inBookmarks, const QString &fullcode) const
    {
        return findTopicByFullcode(fullcode, inBookmarks ? controller.bookmarkTreeTopics() : controller.tocTreeTopics());
    }
    TopicPtr selected(SidebarOutlineView *outline) const
    {
        const QModelIndexList rows = outline->selectionModel()->selectedRows();
        return rows.isEmpty() ? nullptr : controller.outlineModel(outline)->topic(rows.constFirst());
    }
    bool isOpen(SidebarOutlineView *outline, const TopicPtr &topic) const
    {
        return outline->isExpanded(controller.outlineModel(outline)->indexForTopic(topic.get()));
    }

    QStackedWidget outlines;
    SidebarController controller{tocTree(), &outlines, {}, nullptr};
    TopicList chosen;
};

} // namespace

TEST(SidebarController, theSelectionFollowsThePageInOneOutlineOnly)
{
    Sidebar sidebar;
    SidebarOutlineView *toc = sidebar.controller.tocTreeView();
    SidebarOutlineView *bookmarks = sidebar.controller.bookmarkTreeView();
    const QString entry = QStringLiteral("Text/init-1");

    sidebar.controller.selectTopic(sidebar.shown(true, entry), true);
    EXPECT_EQ(sidebar.selected(bookmarks), sidebar.shown(true, entry));
    EXPECT_TRUE(sidebar.isOpen(bookmarks, sidebar.shown(true, QStringLiteral("7")))) << "its folder opens";

    sidebar.controller.selectTopic(sidebar.shown(false, entry), false);
    EXPECT_EQ(sidebar.selected(toc), sidebar.shown(false, entry));
    EXPECT_EQ(sidebar.selected(bookmarks), nullptr);

    // A topic the outline has no row for and that hangs under nothing changes nothing.
    sidebar.controller.selectTopic(makeTopic(QStringLiteral("Nowhere")), false);
    EXPECT_EQ(sidebar.selected(toc), sidebar.shown(false, entry));
    EXPECT_FALSE(sidebar.controller.reveal(makeTopic(QStringLiteral("Nowhere")), false));

    EXPECT_TRUE(sidebar.chosen.isEmpty()) << "selections the program makes are not the reader's";
    toc->selectionModel()->setCurrentIndex(
        sidebar.controller.outlineModel(toc)->indexForTopic(sidebar.shown(false, QStringLiteral("Image")).get()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(sidebar.chosen, TopicList{sidebar.shown(false, QStringLiteral("Image"))});
}

TEST(SidebarController, newTreesKeepTheOpenRowsAndTheSelection)
{
    Sidebar sidebar;
    SidebarOutlineView *toc = sidebar.controller.tocTreeView();
    SidebarOutlineView *bookmarks = sidebar.controller.bookmarkTreeView();
    const QString entry = QStringLiteral("Text/init-1");
    sidebar.controller.selectTopic(sidebar.shown(true, entry), true);
    sidebar.controller.expandParents(sidebar.shown(false, entry), toc);

    sidebar.controller.mergeBookmarkTree(bookmarkTree({makeTopic(QStringLiteral("Image"))}), nullptr);
    ASSERT_NE(sidebar.shown(true, QStringLiteral("Image")), nullptr) << "the change is merged in";
    EXPECT_TRUE(sidebar.isOpen(bookmarks, sidebar.shown(true, QStringLiteral("7"))));
    EXPECT_EQ(sidebar.selected(bookmarks), sidebar.shown(true, entry));

    sidebar.controller.rebuildTrees(tocTree(), bookmarkTree(), nullptr);
    EXPECT_EQ(sidebar.shown(true, QStringLiteral("Image")), nullptr) << "the bookmark tree is replaced";
    EXPECT_TRUE(sidebar.isOpen(toc, sidebar.shown(false, QStringLiteral("Text"))));
    EXPECT_EQ(sidebar.controller.expandedTocFullcodes(), QStringList{QStringLiteral("Text")});
    EXPECT_EQ(sidebar.selected(bookmarks), sidebar.shown(true, entry));
    EXPECT_TRUE(sidebar.chosen.isEmpty());
}

} // namespace quillmark
