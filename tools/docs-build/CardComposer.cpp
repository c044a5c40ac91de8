#include "tools/docs-build/CardComposer.h"

#include "tools/docs-build/SwiftHighlighter.h"

#include "Trestle/Markup.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString bodyFont = QStringLiteral("Helvetica");
const QString codeFont = QStringLiteral("Menlo");
constexpr qreal bodySize = 12;
constexpr qreal codeSize = 10;
constexpr qreal inlineCodeSize = 11;

// One unit of a card's text after reading its lines.
struct Block {
    enum class Type { Paragraph, Heading, Bullet, Tag, Code, Declaration };
    Type type = Type::Paragraph;
    QString text;
    QString fence; // Code blocks: swift, playground or def
    bool example = false; // Code blocks: the code of the live example right after them
};

bool isTagLine(const QString &line)
{
    static const QRegularExpression tag(
        QStringLiteral("^\\[(DIVIDER|COLLAPSE LIMIT|BEGIN META|END META|BEGIN CODE|END CODE|BEGIN PLAYGROUND|"
                       "END PLAYGROUND|BEGIN DEF|END DEF|(ANCHOR|ATT|CUSTOM|DEVCOMMENT):[^\\]]*)\\]$"),
        QRegularExpression::CaseInsensitiveOption);
    return tag.match(line.trimmed()).hasMatch();
}

std::vector<Block> readBlocks(const QStringList &lines, QStringList *problems)
{
    std::vector<Block> blocks;
    QStringList paragraph;
    auto flush = [&] {
        if (!paragraph.isEmpty())
            blocks.push_back({Block::Type::Paragraph, paragraph.join(u' '), {}});
        paragraph.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString trimmed = line.trimmed();
        if (line.startsWith(QLatin1String("```"))) {
            flush();
            const QStringList info = line.mid(3).split(u' ', Qt::SkipEmptyParts);
            Block code{Block::Type::Code, {}, info.value(0, QStringLiteral("swift"))};
            code.example = info.size() == 2 && info[1] == u"example" && code.fence != u"def";
            if (info.size() > 1 && !code.example)
                *problems << QStringLiteral("unknown code fence \"%1\"").arg(info.join(u' '));
            if (code.fence != u"swift" && code.fence != u"playground" && code.fence != u"def")
                *problems << QStringLiteral("unknown code fence \"%1\"").arg(code.fence);
            QStringList codeLines;
            for (++i; i < lines.size() && !lines[i].startsWith(QLatin1String("```")); ++i)
                codeLines << lines[i];
            code.text = codeLines.join(u'\n');
            blocks.push_back(code);
            continue;
        }
        if (trimmed.isEmpty()) {
            flush();
        } else if (trimmed == u"{declaration}") {
            flush();
            blocks.push_back({Block::Type::Declaration, {}, {}});
        } else if (isTagLine(trimmed)) {
            flush();
            blocks.push_back({Block::Type::Tag, trimmed, {}});
        } else if (line.startsWith(QLatin1String("## "))) {
            flush();
            blocks.push_back({Block::Type::Heading, line.mid(3).trimmed(), {}});
        } else if (line.startsWith(QLatin1String("- "))) {
            flush();
            blocks.push_back({Block::Type::Bullet, line.mid(2).trimmed(), {}});
        } else if (line.startsWith(QLatin1String("  ")) && paragraph.isEmpty() && !blocks.empty() &&
                   blocks.back().type == Block::Type::Bullet) {
            blocks.back().text += u' ' + trimmed;
        } else {
            paragraph << trimmed;
        }
    }
    flush();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const bool exampleFollows = i + 1 < blocks.size() && blocks[i + 1].type == Block::Type::Tag &&
                                    blocks[i + 1].text.startsWith(QLatin1String("[CUSTOM:"), Qt::CaseInsensitive);
        if (blocks[i].example && !exampleFollows)
            *problems << QStringLiteral("code fenced as an example's stands right before its [CUSTOM:...] line");
    }
    return blocks;
}

QTextCharFormat textFormat(const QString &family, qreal size, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

} // namespace

class CardComposer::Writer {
public:
    Writer(const CardComposer &composer, QTextDocument *document, QStringList *problems)
        : m_composer(composer), m_cursor(document), m_problems(problems)
    {
    }

    void title(const QString &text, qreal size)
    {
        QTextBlockFormat block;
        block.setBottomMargin(4);
        startBlock(block);
        m_cursor.insertText(text, textFormat(bodyFont, size, true));
    }

    void kindLine(const QString &text)
    {
        QTextBlockFormat block;
        block.setBottomMargin(8);
        startBlock(block);
        QTextCharFormat format = textFormat(bodyFont, 11);
        format.setForeground(QColor::fromRgbF(0.5, 0.5, 0.5));
        m_cursor.insertText(text, format);
    }

    void block(const Block &b)
    {
        switch (b.type) {
        case Block::Type::Paragraph: {
            QTextBlockFormat format;
            format.setBottomMargin(6);
            startBlock(format);
            inlineText(b.text, textFormat(bodyFont, bodySize));
            break;
        }
        case Block::Type::Heading: {
            QTextBlockFormat format;
            format.setTopMargin(8);
            format.setBottomMargin(4);
            startBlock(format);
            inlineText(b.text, textFormat(bodyFont, 15, true));
            break;
        }
        case Block::Type::Bullet: {
            QTextBlockFormat format;
            format.setLeftMargin(16);
            format.setTextIndent(-10);
            format.setBottomMargin(3);
            startBlock(format);
            m_cursor.insertText(QStringLiteral("\u2022 "), textFormat(bodyFont, bodySize));
            inlineText(b.text, textFormat(bodyFont, bodySize));
            break;
        }
        case Block::Type::Tag:
            startBlock(QTextBlockFormat());
            m_cursor.insertText(b.text, textFormat(bodyFont, bodySize));
            break;
        case Block::Type::Code: {
            const QString tag = b.fence == u"playground" ? QStringLiteral("PLAYGROUND")
                                : b.fence == u"def"      ? QStringLiteral("DEF")
                                                         : QStringLiteral("CODE");
            code(tag, b.text, b.example);
            break;
        }
        case Block::Type::Declaration: break;
        }
    }

    // A block of code between its begin and end tags, one paragraph per line.
    // The code of an example says so in a developer comment, which the program drops.
    void code(const QString &tag, const QString &source, bool example = false)
    {
        startBlock(QTextBlockFormat());
        const QString comment = example ? QString(trestle::exampleCodeComment) : QString();
        m_cursor.insertText(comment + QStringLiteral("[BEGIN %1]").arg(tag), textFormat(bodyFont, bodySize));
        const std::vector<SwiftToken> tokens = highlightSwift(source);
        startBlock(QTextBlockFormat());
        for (const SwiftToken &token : tokens) {
            const QStringList pieces = source.mid(token.start, token.length).split(u'\n');
            for (int i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    startBlock(QTextBlockFormat());
                if (!pieces[i].isEmpty())
                    m_cursor.insertText(pieces[i], codeFormat(token.colorKey));
            }
        }
        QTextBlockFormat end;
        end.setBottomMargin(6);
        startBlock(end);
        m_cursor.insertText(QStringLiteral("[END %1]").arg(tag), textFormat(bodyFont, bodySize));
    }

    void snippet(const QString &source)
    {
        for (const SwiftToken &token : highlightSwift(source, true)) {
            const QStringList pieces = source.mid(token.start, token.length).split(u'\n');
            for (int i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    m_cursor.insertBlock(QTextBlockFormat(), codeFormat(QStringLiteral("plain")));
                if (!pieces[i].isEmpty())
                    m_cursor.insertText(pieces[i], codeFormat(token.colorKey));
            }
        }
    }

private:
    void startBlock(const QTextBlockFormat &format)
    {
        if (m_first) {
            m_cursor.setBlockFormat(format);
            m_first = false;
        } else {
            m_cursor.insertBlock(format);
        }
    }

    QTextCharFormat codeFormat(const QString &key)
    {
        QTextCharFormat format = textFormat(codeFont, codeSize);
        const auto color = m_composer.m_theme.constFind(key);
        if (color == m_composer.m_theme.constEnd()) {
            if (!m_missingKeys.contains(key))
                *m_problems << QStringLiteral("the source-code theme has no colour \"%1\"").arg(key);
            m_missingKeys << key;
        } else {
            format.setForeground(*color);
        }
        return format;
    }

    // Running text with `code`, **bold**, *italic*, [[links]] and [text](https://...).
    void inlineText(const QString &text, const QTextCharFormat &base)
    {
        static const QRegularExpression webLink(QStringLiteral("^\\[([^\\]]+)\\]\\((https://[^)\\s]+)\\)"));
        bool bold = false, italic = false;
        QString pending;
        auto current = [&] {
            QTextCharFormat format = base;
            if (bold)
                format.setFontWeight(QFont::Bold);
            if (italic)
                format.setFontItalic(true);
            return format;
        };
        auto flush = [&] {
            if (!pending.isEmpty())
                m_cursor.insertText(pending, current());
            pending.clear();
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'\\' && i + 1 < text.size()) {
                pending += text.at(++i);
            } else if (c == u'`') {
                const int end = text.indexOf(u'`', i + 1);
                if (end < 0) {
                    pending += c;
                    continue;
                }
                flush();
                QTextCharFormat format = current();
                format.setFontFamilies({codeFont});
                format.setFontPointSize(inlineCodeSize);
                m_cursor.insertText(text.mid(i + 1, end - i - 1), format);
                i = end;
            } else if (c == u'*' && i + 1 < text.size() && text.at(i + 1) == u'*') {
                flush();
                bold = !bold;
                ++i;
            } else if (c == u'*' && (italic ? (i > 0 && !text.at(i - 1).isSpace()) : (i + 1 < text.size() && !text.at(i + 1).isSpace()))) {
                flush();
                italic = !italic;
            } else if (c == u'[' && text.mid(i, 2) == u"[[") {
                const int end = text.indexOf(QLatin1String("]]"), i + 2);
                if (end < 0) {
                    pending += c;
                    continue;
                }
                flush();
                topicLink(text.mid(i + 2, end - i - 2), current());
                i = end + 1;
            } else if (c == u'[') {
                const auto match = webLink.match(text.mid(i));
                if (!match.hasMatch()) {
                    pending += c;
                    continue;
                }
                flush();
                QTextCharFormat format = current();
                format.setAnchor(true);
                format.setAnchorHref(match.captured(2));
                m_cursor.insertText(match.captured(1), format);
                i += match.capturedLength() - 1;
            } else {
                pending += c;
            }
        }
        flush();
    }

    void topicLink(const QString &inside, QTextCharFormat format)
    {
        const int bar = inside.indexOf(u'|');
        const QString target = (bar < 0 ? inside : inside.left(bar)).trimmed();
        QString shown = bar < 0 ? QString() : inside.mid(bar + 1).trimmed();
        const ApiTopic *topic = m_composer.m_index.find(target);
        if (!topic)
            *m_problems << QStringLiteral("link to unknown topic \"%1\"").arg(target);
        if (shown.isEmpty())
            shown = topic ? topic->title : target;
        format.setAnchor(true);
        format.setAnchorHref(QStringLiteral("anchor://") + target);
        m_cursor.insertText(shown, format);
    }

    const CardComposer &m_composer;
    QTextCursor m_cursor;
    QStringList *m_problems;
    QStringList m_missingKeys;
    bool m_first = true;
};

CardComposer::CardComposer(const ApiIndex &index, QHash<QString, QColor> darkTheme) : m_index(index), m_theme(std::move(darkTheme)) {}

std::unique_ptr<QTextDocument> CardComposer::composeCard(const CardSource &card, const ApiTopic *topic, QStringList *problems) const
{
    auto document = std::make_unique<QTextDocument>();
    Writer writer(*this, document.get(), problems);
    std::vector<Block> blocks = readBlocks(card.lines, problems);

    const bool titled = card.kind == CardSource::Kind::Head || card.kind == CardSource::Kind::Entry;
    if (titled && topic) {
        const bool head = card.kind == CardSource::Kind::Head;
        writer.title(topic->title, head ? 26 : 16);
        if (head)
            writer.kindLine(kindWord(topic->kind));
        const bool placed = std::any_of(blocks.begin(), blocks.end(), [](const Block &b) { return b.type == Block::Type::Declaration; });
        if (!placed && !topic->declarations.isEmpty()) {
            // Summary first, so that a collapsed card still says what the entry does.
            auto at = blocks.begin();
            if (at != blocks.end() && at->type == Block::Type::Paragraph)
                ++at;
            blocks.insert(at, Block{Block::Type::Declaration, {}, {}});
        }
    }
    for (const Block &b : blocks) {
        if (b.type == Block::Type::Declaration) {
            if (topic && !topic->declarations.isEmpty())
                writer.code(QStringLiteral("DEF"), topic->declarations.join(QStringLiteral("\n\n")));
            continue;
        }
        writer.block(b);
    }
    return document;
}

std::unique_ptr<QTextDocument> CardComposer::composeSnippet(const QString &code, QStringList *problems) const
{
    auto document = std::make_unique<QTextDocument>();
    Writer writer(*this, document.get(), problems);
    // Only the file's own final line feed goes: a snippet that programs join with other snippets
    // may need to end in a line break, written as an empty last line.
    QString text = code;
    if (text.endsWith(u'\n'))
        text.chop(1);
    writer.snippet(text);
    return document;
}

QHash<QString, QColor> readSourceCodeTheme(const QString &path, QString *errorMessage)
{
    QHash<QString, QColor> theme;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = path + ": " + file.errorString();
        return theme;
    }
    QXmlStreamReader xml(&file);
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"key") {
            key = xml.readElementText();
        } else if (xml.name() == u"string") {
            const QStringList parts = xml.readElementText().split(u' ');
            if (parts.size() == 3 || parts.size() == 4) {
                theme.insert(key, QColor::fromRgbF(parts[0].toFloat(), parts[1].toFloat(), parts[2].toFloat(),
                                                   parts.size() == 4 ? parts[3].toFloat() : 1.0f));
            }
        }
    }
    if (xml.hasError() && errorMessage)
        *errorMessage = path + ": " + xml.errorString();
    return theme;
}
