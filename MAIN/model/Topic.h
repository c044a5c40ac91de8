#pragma once

#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/model/PlatformVersions.h"
#include "MAIN/model/TopicType.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace quillmark {

class Topic;
using TopicPtr = std::shared_ptr<Topic>;
using TopicList = QList<TopicPtr>;

// One node of a topic tree: the table of contents, the bookmark tree, a tab's filtered
// copy. Topics have identity: outlines hold the objects themselves, and several trees may
// share one. A topic owns its subtopics; its parent link is weak, so whoever builds a tree
// keeps the root alive (the table-of-contents store keeps the root of every file).
class Topic : public std::enable_shared_from_this<Topic> {
public:
    Topic() = default;
    Topic(TopicType type, const QString &name, const TopicList &subtopics, const QString &location, const QString &code,
          const std::optional<QString> &anchor, bool topicSelectable, bool section, QObject *vc, std::optional<bool> marked,
          const TopicPtr &parent, const PlatformVersions &versions, bool noshow, bool expanded);

    // A topic from one line of a table-of-contents file, given as read (indentation and all).
    static TopicPtr fromTocLine(QStringView line, bool section);

    TopicType type() const { return m_type; }
    void setType(TopicType type) { m_type = type; }
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    // The name in Unicode case folding, kept for searches.
    const QString &foldedName() const { return m_foldedName; }
    // Folder of the topic's documents under DOCS/TOPICS/.
    const QString &location() const { return m_location; }
    void setLocation(const QString &location) { m_location = location; }
    const TopicList &subtopics() const { return m_subtopics; }
    TopicList &subtopics() { return m_subtopics; }
    void setSubtopics(const TopicList &subtopics) { m_subtopics = subtopics; }
    const QString &code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    bool topicSelectable() const { return m_topicSelectable; }
    void setTopicSelectable(bool selectable) { m_topicSelectable = selectable; }
    // At the top of a table-of-contents file; shown bold.
    bool section() const { return m_section; }
    void setSection(bool section) { m_section = section; }
    const std::optional<QString> &anchor() const { return m_anchor; }
    void setAnchor(const std::optional<QString> &anchor) { m_anchor = anchor; }
    // The suggestion row that shows the topic now; never owned.
    QObject *vc() const { return m_vc.data(); }
    void setVc(QObject *vc) { m_vc = vc; }
    const std::optional<bool> &marked() const { return m_marked; }
    void setMarked(std::optional<bool> marked) { m_marked = marked; }
    TopicPtr parent() const { return m_parent.lock(); }
    void setParent(const TopicPtr &parent) { m_parent = parent; }
    // Whether parent is this topic's parent, asked without taking a reference to either.
    bool hasParent(const TopicPtr &parent) const { return !m_parent.owner_before(parent) && !parent.owner_before(m_parent); }
    const PlatformVersions &versions() const { return m_versions; }
    PlatformVersions &versions() { return m_versions; }
    void setVersions(const PlatformVersions &versions) { m_versions = versions; }
    bool noshow() const { return m_noshow; }
    void setNoshow(bool noshow) { m_noshow = noshow; }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }

    // The code alone, or code "/" anchor: the key of a topic in bookmarks, links and tab state.
    QString fullcode() const;
    // "Topic: " and the full code.
    QString description() const;

    // A new topic with the same value in every field; subtopics, parent, row and versions
    // are shared with this one, not copied.
    TopicPtr copy() const;

    // The title font of the suggestion lists; zoom is the settings value "zoom" (0 when unset).
    QFont titleFont(double zoom) const;
    // The badge of the topic's kind; a folder shows its nearest non-folder ancestor's badge.
    QString iconLetter() const;
    SystemColor iconColor() const;

    // Whether the topic passes the configuration on some platform (its show switch is the
    // caller's business).
    bool isFlagged(const FlagConfiguration &configuration) const;
    // Whether some topic of the parent's subtopics, this one included, is flagged.
    bool hasFlaggedSibling(const FlagConfiguration &configuration) const;
    bool isFlagged(Platform platform, ComparisonOperator op, const QString &version) const;

    // The name of the nearest topic, from this one up through the parents, whose kind is a
    // container kind; none when there is none.
    static std::optional<QString> containerName(const Topic *topic);

private:
    TopicType m_type = TopicType::unknown;
    QString m_name;
    QString m_foldedName;
    QString m_location;
    TopicList m_subtopics;
    QString m_code;
    bool m_topicSelectable = false;
    bool m_section = false;
    std::optional<QString> m_anchor;
    QPointer<QObject> m_vc;
    std::optional<bool> m_marked;
    std::weak_ptr<Topic> m_parent;
    PlatformVersions m_versions;
    bool m_noshow = false;
    bool m_expanded = false;
};

struct TopicLocation {
    QString location;
    QString code;
    std::optional<QString> anchor;
};

// "location:code/anchor"; without ":" the location is empty.
TopicLocation parseTopicLocation(QStringView column);
// "" gives none; "!" an entry with nothing; else "introduced-deprecated,obsoleted".
std::optional<PlatformVersion> parseVersionSpec(QStringView column);
// Number of "|"-separated fields of a line (empty ones count).
int tocLineFieldCount(QStringView line);

} // namespace quillmark
