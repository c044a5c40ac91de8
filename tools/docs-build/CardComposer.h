#pragma once

#include "tools/docs-build/ApiIndex.h"
#include "tools/docs-build/PageSource.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;

// Turns the text of one card of a page source into the rich-text document the
// program shows: title, summary, declaration, paragraphs, headings, links, code
// blocks coloured in the dark source-code theme, and the mark-up tags as they are.
class CardComposer {
public:
    // darkTheme: colour key -> colour, the contents of DOCS/COLORS/source-code-dark.
    CardComposer(const ApiIndex &index, QHash<QString, QColor> darkTheme);

    // topic gives a head or entry card its title and declarations; nothing for
    // main, tail and shared pages. Problems (unknown links, colour keys the theme
    // lacks) are appended as messages.
    std::unique_ptr<QTextDocument> composeCard(const CardSource &card, const ApiTopic *topic, QStringList *problems) const;

    // A snippet: Swift code only, coloured, in the code font.
    std::unique_ptr<QTextDocument> composeSnippet(const QString &code, QStringList *problems) const;

private:
    class Writer;

    const ApiIndex &m_index;
    QHash<QString, QColor> m_theme;
};

// Reads the colour texts of a source-code theme property list.
QHash<QString, QColor> readSourceCodeTheme(const QString &path, QString *errorMessage);
