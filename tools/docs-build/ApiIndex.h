#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What tools/toc-gen knows of every topic: its title and the declarations its
// cards show. Read from DOCS-src/api-index.tsv.
struct ApiTopic {
    QString fullcode;
    QString location;
    QString kind; // the one-letter kind code of the table of contents
    QString title;
    QStringList declarations;
};

class ApiIndex {
public:
    bool loadFromText(const QString &text, QString *errorMessage);

    const ApiTopic *find(const QString &fullcode) const;
    int size() const { return int(m_topics.size()); }

private:
    QHash<QString, ApiTopic> m_topics;
};

// The one-word name of a kind code, shown under a page's title.
QString kindWord(const QString &kindCode);
