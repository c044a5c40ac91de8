#pragma once

#include "MAIN/model/KnownVersions.h"
#include "MAIN/model/Topic.h"
#include "MAIN/model/TopicIndex.h"

#include <QPair>
#include <QSet>
#include <QStringList>

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

namespace quillmark {

// The table of contents: eight trees of topics read from DOCS/TOC/<list>.toc, sorted, with
// the entries of the appendix files DOCS/TOPICS/<path>/__appendix.toc inserted, entries that
// are not ready to be shown dropped and missing locations filled in. Built once; afterwards
// only the topics' own state (expanded and the like) changes. The accessors wait while a
// read started by readInBackground() is still running.
class TocStorage {
public:
    // One appendix file: its sections in file order, each a name and its sorted topics.
    using AppendixSections = QList<QPair<QString, TopicList>>;

    // A store built at once from the DOCS folder of the resource root (trestle::resourceRoot).
    TocStorage();
    // A store read from the resource root on another thread, started now, so the read
    // overlaps whatever the caller does next.
    static std::unique_ptr<TocStorage> readInBackground();
    ~TocStorage();

    TocStorage(const TocStorage &) = delete;
    TocStorage &operator=(const TocStorage &) = delete;

    const TopicList &tocProtocols() const { return whenRead(m_tocProtocols); }
    const TopicList &tocShapes() const { return whenRead(m_tocShapes); }
    const TopicList &tocViews() const { return whenRead(m_tocViews); }
    const TopicList &tocStructs() const { return whenRead(m_tocStructs); }
    const TopicList &tocScenes() const { return whenRead(m_tocScenes); }
    const TopicList &tocWrappers() const { return whenRead(m_tocWrappers); }
    const TopicList &tocStyles() const { return whenRead(m_tocStyles); }
    const TopicList &tocEnvValues() const { return whenRead(m_tocEnvValues); }

    // The eight lists joined: protocols, scenes, shapes, views, structs, wrappers, styles,
    // environment values. The order decides which of two equal codes a lookup finds.
    TopicList allTopics() const;
    // Protocols, shapes, views, structs, scenes, wrappers, styles.
    TopicList topicsWithoutEnvValues() const;
    // allTopics() by code and anchor, built with the store (on the thread that reads it, not
    // on the one that opens the first window), last: after the lists and their known versions,
    // which the first window shows, so that it waits for the index only when it looks a topic up.
    const TopicIndex &topicIndex() const
    {
        m_indexed.wait();
        return m_topicIndex;
    }

    // Computed on first use from this store.
    const KnownVersions &knownVersions() const;
    KnownVersions introducedVersions() const;

    // What the reader left out, one line each naming the file ("DOCS/TOC/views.toc: ..."):
    // files it could not read and lines it skipped. The program goes on without them; each is
    // also written to the console.
    const QStringList &problems() const
    {
        m_read.wait();
        return m_problems;
    }

    // A list of the eight that gave no topic: its title as the sidebar shows it ("Views"), its file
    // ("DOCS/TOC/views.toc") and why ("not a regular file", "the file is missing").
    struct UnreadableList {
        QString title;
        QString file;
        QString reason;
    };
    const QList<UnreadableList> &unreadableLists() const
    {
        m_read.wait();
        return m_unreadableLists;
    }

    // The lines of <name>.toc inside the resource root ("DOCS/TOC/views"); none when it is
    // missing or cannot be read (the latter with a console line, added to problems if given).
    QStringList readTocResource(const QString &name, QStringList *problems = nullptr) const;
    AppendixSections loadAppendix(const QString &path, QStringList *problems = nullptr) const;

    // Reads the lines of one file into the root that holds its sorted top-level entries.
    // The root is the top-level entries' parent: keep it as long as they are in use.
    static TopicPtr parseToc(const QStringList &lines);
    static void insertAppendices(TopicList &list, const QList<QPair<QString, AppendixSections>> &appendices);
    // The trees without the leaves whose marked is not true, pruned in place: a topic is kept as it
    // is the first time it is met (in `met`) and copied when met again (an appendix's section placed in
    // two trees), so that each place has a topic of its own.
    static TopicList pruneUnmarked(const TopicList &topics, QSet<const Topic *> &met);
    static const QStringList &appendixPaths();

private:
    struct InBackground {};
    explicit TocStorage(InBackground);
    void read();
    void buildIndex();
    TopicList joinedLists() const;
    // The list, once the read has ended.
    const TopicList &whenRead(const TopicList &list) const
    {
        m_read.wait();
        return list;
    }

    TopicList m_roots;
    TopicList m_tocProtocols;
    TopicList m_tocShapes;
    TopicList m_tocViews;
    TopicList m_tocStructs;
    TopicList m_tocScenes;
    TopicList m_tocWrappers;
    TopicList m_tocStyles;
    TopicList m_tocEnvValues;
    TopicIndex m_topicIndex{TopicList()};
    QStringList m_problems;
    QList<UnreadableList> m_unreadableLists;
    mutable std::once_flag m_knownVersionsOnce;
    mutable KnownVersions m_knownVersions;
    // Counted down once the lists are read, and once they are indexed.
    std::latch m_read{1};
    std::latch m_indexed{1};
    // Last: a read still running ends before what it writes goes.
    std::jthread m_reader;
};

// Leading spaces and tabs, each counting one.
int indentation(QStringView line);
// Stable: by kind, then by the lower-cased name.
void sortTopics(TopicList &topics);
// Sorts every level that holds at least one topic with subtopics; levels of leaves keep
// the file's order.
void sortTree(Topic &root);

} // namespace quillmark
