#pragma once

#include "MAIN/services/FileOnDisk.h"
#include "Trestle/AtomicFile.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace quillmark {

class AlertPresenter;

// A settings file: typed values (Booleans, numbers, texts, lists, dictionaries) under
// UpperCamelCase keys, kept as one JSON object (the application context makes the one at
// standardPath()). Read once, on first use; every change rewrites the file atomically, and a
// change that leaves the file as it is writes nothing. A file that cannot be read is set aside
// as "settings.json.unreadable" and the settings start empty; that and a failed write are told
// to the user through the alert presenter, which outlives the settings. GUI thread only.
class UserDefaults {
public:
    // $XDG_CONFIG_HOME/org.quillmark.Quillmark/settings.json
    static QString standardPath();

    UserDefaults(const QString &filePath, AlertPresenter &alerts);

    QString filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    // The stored value (an invalid QVariant when absent). Numbers come back as double or
    // qlonglong, dictionaries as QVariantMap, lists as QVariantList.
    QVariant object(const QString &key) const;

    // Absent: false. A number is true when not 0; a text when it reads "yes" or "true" in
    // any case, or as a number other than 0.
    bool boolForKey(const QString &key) const;
    // A number's value; 0 for anything else.
    double doubleForKey(const QString &key) const;
    std::optional<QString> stringForKey(const QString &key) const;
    std::optional<QVariantMap> dictionaryForKey(const QString &key) const;

    // When a change reaches the file: now, or with the next write (for a change that may wait
    // for one that must be on disk, so that both cost one flush), or now without waiting for
    // the disk, which another thread then flushes (for a write on the way to the first window:
    // see trestle::DiskFlush::afterReplacing).
    enum class Write { now, withNext, nowFlushingLater };

    // Stores the value (an invalid QVariant removes the key) and, unless the file already holds
    // every value kept in memory, writes the file. The value is kept in memory either way; false
    // tells that the file could not be written.
    bool setObject(const QString &key, const QVariant &value, Write when = Write::now);
    bool removeObject(const QString &key);

    // Why the last write failed (empty after a successful one).
    QString lastError() const { return m_lastError; }

private:
    void load() const;
    bool save(trestle::DiskFlush flush = trestle::DiskFlush::beforeReplacing);

    QString m_filePath;
    AlertPresenter &m_alerts;
    mutable bool m_loaded = false;
    // Set when an unreadable file could not be moved aside: it is then never overwritten.
    mutable bool m_readOnly = false;
    mutable QJsonObject m_values;
    // What the file holds, as last read or written here.
    mutable FileOnDisk m_onDisk;
    QString m_lastError;
};

} // namespace quillmark
