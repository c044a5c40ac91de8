#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One card of a page source: its kind, the entry's anchor, and its text lines.
struct CardSource {
    enum class Kind { Head, Entry, Main, Tail, Page };

    Kind kind = Kind::Page;
    QString anchor; // entry cards only
    QStringList lines; // the card's text, author notes removed
    int firstLine = 0; // 1-based line of the card's header in the file, for messages

    // Folder name of the card's document: "__head", the anchor, "__main", "__tail".
    QString documentName() const;
};

// A page file of DOCS-src: the directives before the first card, then the cards.
struct PageSource {
    bool encipher = false;
    std::vector<CardSource> cards;
    QStringList problems; // "line N: ..." for what could not be read
};

// Reads a page file. A shared page (DOCS/PAGES) has no card headers: its whole text is
// one card of kind Page.
PageSource parsePageSource(const QString &text, bool sharedPage = false);
