#pragma once

#include "MAIN/diagnostics/DiagnosticConsole.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "MAIN/diagnostics/ExampleLookup.h"
#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "Trestle/Bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace quillmark {

// The lines a command printed.
class CapturedConsole {
public:
    const DiagnosticConsole &console() const { return m_console; }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    std::string text() const { return lines().join(u'\n').toStdString(); }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
    DiagnosticConsole m_console{[this](const QString &line) {
        QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }};
};

// Settings of a test, kept in a folder that goes with them.
class FixtureSettings {
public:
    Settings &settings() { return m_settings; }

private:
    QTemporaryDir m_folder;
    RecordingAlertPresenter m_alerts;
    UserDefaults m_defaults{m_folder.filePath(QStringLiteral("settings.json")), m_alerts};
    NotificationCenter m_notifications;
    Settings m_settings{m_defaults, m_notifications};
};

// Registries that know exactly the given identifiers, each built by a type of its own name.
inline ExampleLookup knownExamples(const QStringList &identifiers)
{
    const QSet<QString> known(identifiers.cbegin(), identifiers.cend());
    return ExampleLookup([known](const QString &identifier) -> std::optional<QString> {
        if (known.contains(identifier))
            return QStringLiteral("SV_") + identifier;
        return std::nullopt;
    });
}

// A copy of the fixture DOCS tree (every scan passes on it) in a temporary folder that is
// the resource root while the copy lives; tests plant one fault in it.
class FixtureDocs {
public:
    FixtureDocs()
    {
        const QString source = QStringLiteral(DIAGNOSTICS_FIXTURES "/DOCS");
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = docs(QDir(source).relativeFilePath(file));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
        trestle::setResourceRoot(m_root.path());
    }
    ~FixtureDocs() { trestle::setResourceRoot(QString()); }

    // A path inside the copied DOCS folder.
    QString docs(const QString &relative) const { return m_root.filePath(QStringLiteral("DOCS/") + relative); }

    // The card document folder "<card>.rtfd" under TOPICS, with RTF text made of lines.
    void writeCard(const QString &card, const QString &rtfBody) const
    {
        const QString folder = docs(QStringLiteral("TOPICS/") + card + QStringLiteral(".rtfd"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/TXT.rtf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\n\\f0 " + rtfBody.toUtf8() + "}\n");
    }
    void removeCard(const QString &card) const
    {
        ASSERT_TRUE(QDir(docs(QStringLiteral("TOPICS/") + card + QStringLiteral(".rtfd"))).removeRecursively());
    }
    void writeToc(const QString &list, const QStringList &lines) const
    {
        QFile file(docs(QStringLiteral("TOC/") + list + QStringLiteral(".toc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(u'\n').toUtf8() + '\n');
    }

    // The table of contents as it stands now, flattened.
    TopicList topics()
    {
        m_store = std::make_unique<TocStorage>();
        return flattenTopics(m_store->allTopics());
    }

private:
    QTemporaryDir m_root;
    std::unique_ptr<TocStorage> m_store;
};

inline QString hyperlink(const QString &href, const QString &text)
{
    return QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"%1\"}}{\\fldrslt %2}}").arg(href, text);
}

} // namespace quillmark
