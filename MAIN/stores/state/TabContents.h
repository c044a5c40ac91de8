#pragma once

#include "MAIN/model/Topic.h"
#include "MAIN/stores/state/ScrollLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillmark {

class AlertPresenter;
class TabContents;
class TabOwner;
using TabContentsPtr = std::shared_ptr<TabContents>;

// The state of one tab: what it shows and inside which sidebar tree, where the page is
// scrolled to, its filter, its expanded sidebar items and collapsed cards, and its place
// in its window's tab group. A tab's history entries are TabContents records; the current
// one is the tab's live state and is what its tab file holds.
class TabContents {
public:
    enum class GroupType { contents, bookmarks };

    explicit TabContents(const QString &filename);

    // Code of the group topic: the sidebar topic (a page or a bookmark folder) holding the
    // shown topic.
    std::optional<QString> containerCode;
    // Code and anchor of the shown (requested) topic.
    std::optional<QString> code;
    std::optional<QString> anchor;
    int tabGroup = 0;
    int tabNumber = 0;
    std::optional<GroupType> groupType;
    std::optional<int> filterId;
    // Full codes of the expanded table-of-contents items, in the sidebar's pre-order.
    QStringList expandedItems;
    // Keys of the collapsed cards ("_/" or "<folder>/" followed by the full code).
    QStringList collapsedTopics;
    ScrollLocation location;
    // "tab-<unique>.json"; shared by every entry of one tab's history.
    QString filename;

    const TopicPtr &groupTopic() const { return m_groupTopic; }
    // Also sets containerCode and groupType (bookmarks for a bookmark folder topic).
    void setGroupTopic(const TopicPtr &topic);

    const TopicPtr &requestedTopic() const { return m_requestedTopic; }
    // Also sets code and anchor. None puts the group topic in its place, keeping code and
    // anchor; with neither, code becomes "unknown".
    void setRequestedTopic(const TopicPtr &topic);

    // A new record with the same file name, numbers, filter, location, expanded items and
    // collapsed cards and the same two topics, its codes recomputed from those topics.
    TabContentsPtr copy() const;

    bool isCollapsed(const TopicPtr &topic) const;
    void setCollapsed(const TopicPtr &topic, std::optional<int> folderId, bool collapsed);

    // Sets the group and requested topics from the stored codes, looked up in the bookmark
    // tree for a bookmarks tab and in the table of contents otherwise.
    void resolveTopics(const TopicList &tocTreeTopics, const TopicList &bookmarkTreeTopics);

    // The open tab whose history's current entry is this very record, or none.
    TabOwner *owningMainViewController() const;

    // Writes the record to its file in the tabs folder, atomically; a failure is told to the
    // user through alerts. GUI thread only.
    bool saveTabContents(AlertPresenter &alerts, QString *error = nullptr);

    // The file's JSON: pretty-printed, keys in the order of the fields above, optional
    // keys only when set.
    QByteArray encode() const;
    // A record from a file's bytes; none (with the reason) when they are not a tab file.
    static TabContentsPtr decode(const QByteArray &data, QString *error = nullptr);

    static QString groupTypeRawValue(GroupType type);
    static std::optional<GroupType> groupTypeFromRawValue(const QString &raw);

    // "tabGroup: 0, tabNumber: 1, code: Text, anchor: -, filterId: -1"
    QString description() const;

private:
    TopicPtr m_groupTopic;
    TopicPtr m_requestedTopic;
};

} // namespace quillmark
