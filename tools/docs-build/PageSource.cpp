#include "tools/docs-build/PageSource.h"

#include <QRegularExpression>

QString CardSource::documentName() const
{
    switch (kind) {
    case Kind::Head: return QStringLiteral("__head");
    case Kind::Main: return QStringLiteral("__main");
    case Kind::Tail: return QStringLiteral("__tail");
    case Kind::Entry: return anchor;
    case Kind::Page: break;
    }
    return QString();
}

PageSource parsePageSource(const QString &text, bool sharedPage)
{
    static const QRegularExpression header(QStringLiteral("^== (head|main|tail|entry)(?: +(\\S+))?\\s*$"));
    static const QRegularExpression anchorChars(QStringLiteral("^[A-Za-z0-9_.()-]+$"));

    PageSource page;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (sharedPage) {
        CardSource card;
        card.firstLine = 1;
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String("//")))
                card.lines << line;
        }
        page.cards.push_back(card);
        return page;
    }

    bool inFence = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int lineNumber = i + 1;
        if (line.startsWith(QLatin1String("```")))
            inFence = !inFence;
        if (!inFence && line.startsWith(QLatin1String("//")))
            continue;
        const auto match = inFence ? QRegularExpressionMatch() : header.match(line);
        if (match.hasMatch()) {
            CardSource card;
            card.firstLine = lineNumber;
            const QString kind = match.captured(1);
            card.kind = kind == u"head"   ? CardSource::Kind::Head
                        : kind == u"main" ? CardSource::Kind::Main
                        : kind == u"tail" ? CardSource::Kind::Tail
                                          : CardSource::Kind::Entry;
            card.anchor = match.captured(2);
            if (card.kind == CardSource::Kind::Entry && !anchorChars.match(card.anchor).hasMatch())
                page.problems << QStringLiteral("line %1: an entry needs an anchor of letters, digits and _ . ( ) -").arg(lineNumber);
            else if (card.kind != CardSource::Kind::Entry && !card.anchor.isEmpty())
                page.problems << QStringLiteral("line %1: only entry cards take an anchor").arg(lineNumber);
            for (const CardSource &other : page.cards) {
                if (other.kind == card.kind && other.anchor == card.anchor)
                    page.problems
                        << QStringLiteral("line %1: this card is already defined on line %2").arg(lineNumber).arg(other.firstLine);
            }
            page.cards.push_back(card);
            continue;
        }
        if (page.cards.empty()) {
            const QString trimmed = line.trimmed();
            if (trimmed == u"@encipher")
                page.encipher = true;
            else if (!trimmed.isEmpty())
                page.problems << QStringLiteral("line %1: text before the first card").arg(lineNumber);
            continue;
        }
        page.cards.back().lines << line;
    }
    if (inFence)
        page.problems << QStringLiteral("a code block is not closed");
    return page;
}
