#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// The C++ that builds each registered example type, read from a source tree: the file under
// Vivantry/examples that registers the type, with the example headers it includes and their
// sources, comments left out. Answers which names that code uses.
class ExampleSources {
public:
    // Nothing read when the tree has no Vivantry/examples folder.
    static ExampleSources read(const QString &sourceTree);

    bool isEmpty() const { return m_files.isEmpty(); }
    // The identifiers the code that builds typeName uses; nothing for a type no file registers.
    std::optional<QSet<QString>> namesUsedBy(const QString &typeName) const;

private:
    QHash<QString, QString> m_fileOfType; // registered type -> file, relative to the tree
    QHash<QString, QString> m_files; // file -> its text without comments
};
