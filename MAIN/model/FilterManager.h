#pragma once

#include "MAIN/model/TopicFilter.h"
#include "MAIN/services/FileOnDisk.h"
#include "Trestle/AtomicFile.h"

#include <QList>
#include <QString>

#include <optional>

namespace quillmark {

class AlertPresenter;
class NotificationCenter;

enum class FilterOperation { add, update, delete_ };

// The store of the user's topic filters, in menu order, kept in "filters.json" in
// the Application Support folder. Every change is written at once and announced with
// "FilterManagerUpdateNotification" (object: the filter; userInfo: "activate",
// "filterToActivate" (a TopicFilterPtr, or an invalid QVariant for none) and "operation"
// (a FilterOperation)). GUI thread only.
class FilterManager {
public:
    struct Error {
        enum class Kind { alreadyExistsWithSameName, invalidId, idDoesNotExist, notSaved };
        Kind kind;
        QString name; // alreadyExistsWithSameName
        qint64 badId = 0; // invalidId, idDoesNotExist
        QString reason; // notSaved: why "filters.json" could not be written

        // As written in log lines: invalidId(badId: 5), alreadyExistsWithSameName(name: "A").
        QString description() const;
    };

    static constexpr const char *updateNotification = "FilterManagerUpdateNotification";

    // When a first run writes its file of the built-in filters: at once, or when writeFirstFile()
    // asks (the start asks once its first window is shown, as the disk flush would hold it up).
    enum class FirstFile { writeNow, writeWhenAsked };

    // A store of the filters in folder (none: no folder, the store works in memory) that
    // announces its changes on notifications and tells the user of a file it cannot read
    // through alerts; both outlive it.
    FilterManager(const std::optional<QString> &folder, bool isNewVersion, NotificationCenter &notifications, AlertPresenter &alerts,
                  FirstFile firstFile = FirstFile::writeNow);

    // Writes the first run's file held back by writeWhenAsked; nothing when none waits (a change
    // has written the file since, or it was there).
    void writeFirstFile();

    // Whether this run is the first of a new version: the built-in filters are then put
    // back where missing. Known at launch, after the store is made.
    void setIsNewVersion(bool isNewVersion);

    const QList<TopicFilterPtr> &filters() const { return m_filters; }
    // The first filter with that id, or none.
    TopicFilterPtr filterWithId(qint64 id) const;

    // Stores a copy of the filter (whose id must be -1) under the smallest free id from 10
    // up, and gives that id through newId. A change that cannot be written to the file is
    // undone and reported (notSaved).
    std::optional<Error> add(const TopicFilter &filter, bool activate, const TopicFilterPtr &filterToActivate, qint64 *newId = nullptr);
    // Puts the given filter itself in the place of the stored one with its id.
    std::optional<Error> update(const TopicFilterPtr &filter, bool activate, const TopicFilterPtr &filterToActivate);
    std::optional<Error> deleteFilter(qint64 id, bool activate, const TopicFilterPtr &filterToActivate);

    // Writes the whole list, unless the file holds it already as last read or written here; the
    // reason when it could not (no folder is no failure).
    std::optional<QString> saveFilters(trestle::DiskFlush flush = trestle::DiskFlush::beforeReplacing);
    void ensureYearFilters();
    int yearFilterInsertionIndex(int year) const;

private:
    enum class LoadResult { loaded, noFolder, missing, unreadable };
    LoadResult loadFilters(QString *problem);
    std::optional<QString> filePath() const;
    std::optional<Error> commit(QList<TopicFilterPtr> previous, const TopicFilterPtr &object, FilterOperation operation, bool activate,
                                const TopicFilterPtr &filterToActivate);

    std::optional<QString> m_folder;
    NotificationCenter &m_notifications;
    AlertPresenter &m_alerts;
    bool m_isNewVersion = false;
    // Set when an unreadable file could not be moved aside: it is then never overwritten.
    bool m_readOnly = false;
    // A first run's file not written yet.
    bool m_firstFileWaiting = false;
    QList<TopicFilterPtr> m_filters;
    FileOnDisk m_fileOnDisk;
};

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::FilterOperation)
