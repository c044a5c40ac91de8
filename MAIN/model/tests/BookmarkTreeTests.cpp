#include "MAIN/model/BookmarkTree.h"
#include "MAIN/model/tests/TopicTestSupport.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {

namespace {

// The shape the bookmark store's folders have.
struct Folder {
    qint64 folderId;
    QString name;
    QStringList fullcodes;
    QList<std::shared_ptr<Folder>> subfolders;
};
using FolderPtr = std::shared_ptr<Folder>;

FolderPtr folder(qint64 id, const QList<FolderPtr> &subfolders = {}, const QStringList &fullcodes = {})
{
    return std::make_shared<Folder>(Folder{id, QStringLiteral("Folder %1").arg(id), fullcodes, subfolders});
}

// Folders 1 (holding 2, which holds 3) and 4.
QList<FolderPtr> sampleTree() { return {folder(1, {folder(2, {folder(3)})}), folder(4)}; }

} // namespace

TEST(BookmarkTree, FolderLookups)
{
    const QList<FolderPtr> roots = sampleTree();
    EXPECT_EQ(allFolderIds(roots), QList<qint64>({1, 2, 3, 4}));
    EXPECT_EQ(findFolderById(3, roots)->name, "Folder 3");
    EXPECT_FALSE(findFolderById(9, roots));
    EXPECT_EQ(findParentFolder(3, roots)->folderId, 2); // the direct parent, not the root
    EXPECT_EQ(findParentFolder(2, roots)->folderId, 1);
    EXPECT_FALSE(findParentFolder(1, roots));
}

TEST(BookmarkTree, TopicTreeOfFolders)
{
    const TopicPtr anchored = makeTopic("Text(_:)", "Text", QString("init-1"));
    const TopicList toc = {makeTopic("Text", "Text", std::nullopt, {anchored})};
    const QList<FolderPtr> roots = {folder(3, {folder(5)}, {"Text/init-1", "Gone", "", "/"})};

    const TopicList tree = bookmarkTopicTree(roots, toc);
    ASSERT_EQ(tree.size(), 1);
    const TopicPtr node = tree.first();
    EXPECT_EQ(node->type(), TopicType::bookmark);
    EXPECT_EQ(node->code(), "3");
    EXPECT_EQ(node->name(), "Folder 3");
    EXPECT_TRUE(node->noshow());
    EXPECT_TRUE(node->expanded());
    EXPECT_FALSE(node->topicSelectable());
    EXPECT_FALSE(node->parent());
    ASSERT_EQ(node->subtopics().size(), 2); // the subfolder, then the one bookmark found
    EXPECT_EQ(node->subtopics().at(0)->code(), "5");
    EXPECT_EQ(node->subtopics().at(1), anchored);
    EXPECT_EQ(bookmarkFolder(*node, roots), roots.first());
    EXPECT_EQ(bookmarkFolder(*node->subtopics().at(0), roots)->folderId, 5);
}

TEST(BookmarkTree, NodeCodesThatAreNoNumberMeanMinusOne)
{
    const QList<FolderPtr> roots = {folder(-1), folder(7)};
    struct Case {
        const char *code;
        qint64 expected;
    };
    for (const Case &c : {Case{"7", 7}, Case{"+7", 7}, Case{"007", 7}, Case{"", -1}, Case{"seven", -1}, Case{" 7", -1}}) {
        const TopicPtr node = makeTopic("node", c.code);
        ASSERT_TRUE(bookmarkFolder(*node, roots)) << c.code;
        EXPECT_EQ(bookmarkFolder(*node, roots)->folderId, c.expected) << c.code;
    }
    EXPECT_FALSE(bookmarkFolder(*makeTopic("node", "x"), QList<FolderPtr>{folder(7)}));
}

} // namespace quillmark
