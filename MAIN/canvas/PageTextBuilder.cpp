#include "MAIN/canvas/PageTextBuilder.h"

#include "MAIN/canvas/CanvasColors.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/TextDocumentEditing.h"

#include "Trestle/Bundle.h"
#include "Trestle/ColorManager.h"
#include "Trestle/FontSubstitution.h"
#include "Trestle/Markup.h"
#include "Trestle/RtfdDocument.h"
#include "Trestle/StringUtilities.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quillmark {

namespace {

QTextCharFormat captionStyle(bool dark)
{
    QTextCharFormat format;
    format.setFont(trestle::substitutedFont(QStringLiteral("Menlo"), 10), QTextCharFormat::FontPropertiesAll);
    trestle::setDynamicForeground(format, secondaryLabelColor(), dark);
    return format;
}

QTextCharFormat codeBlockStyle(bool dark)
{
    QTextCharFormat format;
    trestle::setDynamicBackground(format, codeBackgroundColor(), dark);
    format.setFont(trestle::substitutedFont(QStringLiteral("Menlo"), 10), QTextCharFormat::FontPropertiesAll);
    return format;
}

QFont systemFont(qreal pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    return font;
}

QTextCharFormat dividerStyle()
{
    QTextCharFormat format;
    format.setBackground(QColor::fromRgbF(0.5, 0.5, 0.5));
    format.setFont(systemFont(1), QTextCharFormat::FontPropertiesAll);
    return format;
}

QTextCharFormat listEntryStyle()
{
    QTextCharFormat format;
    format.setFont(systemFont(14), QTextCharFormat::FontPropertiesAll);
    return format;
}

QTextCharFormat listNoteStyle(bool dark)
{
    QTextCharFormat format;
    format.setFont(trestle::substitutedFont(QStringLiteral("Helvetica-Oblique"), 10), QTextCharFormat::FontPropertiesAll);
    trestle::setDynamicForeground(format, secondaryLabelColor(), dark);
    return format;
}

// One kind of block (code, playground, definition) while the runs are walked.
struct BlockKind {
    BlockKind(const QString &begin, const QString &end) : beginTag(begin), endTag(end) {}

    QString beginTag;
    QString endTag;
    bool open = false;
    qsizetype start = 0;
    QList<trestle::TextRange> blocks;
};

// The solid colour a format's foreground or background brush holds, if any.
std::optional<QColor> brushColor(const QTextCharFormat &format, QTextFormat::Property property)
{
    if (!format.hasProperty(property))
        return std::nullopt;
    const QBrush brush = format.brushProperty(property);
    if (brush.style() != Qt::SolidPattern)
        return std::nullopt;
    return brush.color();
}

// Restyles one attribute run; returns the new format, or nothing when it stays.
// Recognises the block tags (each a run of its own once hidden) and keeps the scanner
// state in kinds.
std::optional<QTextCharFormat> styleBlockRun(const AttributeRun &run, const QString &runText, std::array<BlockKind, 3> &kinds, bool dark)
{
    const QTextCharFormat &received = run.format;
    QTextCharFormat styled = received;
    bool changed = false;
    // A run without a foreground colour already draws in the palette's text colour,
    // which follows the appearance.

    for (BlockKind &kind : kinds) {
        if (runText == kind.beginTag) {
            kind.open = true;
            kind.start = run.range.end();
            break;
        }
        if (runText == kind.endTag) {
            kind.open = false;
            kind.blocks.append({kind.start, run.range.location - kind.start});
            break;
        }
    }

    for (const BlockKind &kind : kinds) {
        if (!kind.open || runText == kind.beginTag)
            continue;
        // Inside a block the document's backgrounds give way to the code background.
        if (styled.hasProperty(QTextFormat::BackgroundBrush)) {
            styled.clearBackground();
            styled.clearProperty(trestle::DynamicBackgroundProperty);
            changed = true;
        }
        if (const std::optional<QColor> colour = brushColor(received, QTextFormat::ForegroundBrush)) {
            if (const std::optional<trestle::DynamicColor> mapped = trestle::ColorManager::shared().mappedColor(*colour)) {
                trestle::setDynamicForeground(styled, *mapped, dark);
                changed = true;
            }
        }
    }
    if (std::none_of(kinds.begin(), kinds.end(), [](const BlockKind &kind) { return kind.open; })) {
        const std::optional<QColor> colour = brushColor(received, QTextFormat::ForegroundBrush);
        if (colour && trestle::isBlack(*colour)) {
            styled.clearForeground();
            styled.clearProperty(trestle::DynamicForegroundProperty);
            changed = true;
        }
        // Middle grey is the documents' secondary text (a topic's kind under its title): no
        // one grey reads on both a white and a dark card.
        if (colour && colour->rgba() == qRgba(128, 128, 128, 255)) {
            trestle::setDynamicForeground(styled, secondaryLabelColor(), dark);
            changed = true;
        }
        if (const std::optional<QColor> colour = brushColor(received, QTextFormat::BackgroundBrush); colour && trestle::isWhite(*colour)) {
            styled.clearBackground();
            styled.clearProperty(trestle::DynamicBackgroundProperty);
            changed = true;
        }
    }
    if (!changed)
        return std::nullopt;
    return styled;
}

// Start positions of the lines of a stretch of text: its start and every position after
// a line break inside it (not after a break that ends it).
QList<qsizetype> lineStarts(const QString &plainText, const trestle::TextRange &range)
{
    QList<qsizetype> starts;
    static const QRegularExpression lineStart(QStringLiteral("^"), QRegularExpression::MultilineOption);
    const QString text = plainText.mid(range.location, range.length);
    auto matches = lineStart.globalMatch(text);
    while (matches.hasNext())
        starts.append(range.location + matches.next().capturedStart());
    return starts;
}

// Gives every line whose break lies inside a block the code background across the full
// width, as the text of a block is drawn on one box rather than behind each glyph. Returns
// where the lines it leaves unpainted start in the block: its end when it paints them all.
qsizetype paintBlockBackground(QTextDocument &text, const trestle::TextRange &range, bool dark)
{
    QTextCursor cursor(&text);
    const trestle::DynamicColor color = codeBackgroundColor();
    QTextBlockFormat background;
    background.setBackground(color.resolved(dark));
    background.setProperty(trestle::DynamicBackgroundProperty, QVariant::fromValue(color));
    for (QTextBlock block = text.findBlock(int(range.location)); block.isValid(); block = block.next()) {
        const qsizetype breakPosition = block.position() + block.length() - 1;
        if (breakPosition >= range.end())
            return std::max(qsizetype(block.position()), range.location);
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(background);
    }
    return range.end();
}

void styleBlocks(QTextDocument &text, const std::array<BlockKind, 3> &kinds, bool dark)
{
    const QTextCharFormat codeStyle = codeBlockStyle(dark);
    // On a painted line the characters leave their background to the paragraph, which Qt
    // fills without covering the bottom of the line above as a character's background does;
    // they keep its colour among their attributes, for copies.
    QTextCharFormat onPaintedLine = codeStyle;
    onPaintedLine.clearBackground();
    const QString plainText = text.toPlainText();
    QList<qsizetype> starts;
    QTextCursor cursor(&text);
    for (const BlockKind &kind : kinds) {
        for (trestle::TextRange range : kind.blocks) {
            // The line break right after the begin tag keeps its own style.
            if (range.length >= 1) {
                range.location += 1;
                range.length -= 1;
            }
            cursor.setPosition(int(range.location));
            cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(onPaintedLine);
            if (const qsizetype unpainted = paintBlockBackground(text, range, dark); unpainted < range.end()) {
                cursor.setPosition(int(unpainted));
                cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(codeStyle);
            }
            starts.append(lineStarts(plainText, range));
        }
    }
    std::sort(starts.begin(), starts.end());
    for (auto it = starts.crbegin(); it != starts.crend(); ++it) {
        cursor.setPosition(int(*it));
        const bool painted = cursor.blockFormat().hasProperty(trestle::DynamicBackgroundProperty);
        cursor.insertText(QStringLiteral("   "), painted ? onPaintedLine : codeStyle);
    }
}

void replaceDividers(QTextDocument &text)
{
    const QTextCharFormat style = dividerStyle();
    const QList<trestle::TextRange> dividers = trestle::rangesOfString(text.toPlainText(), trestle::dividerTag, Qt::CaseInsensitive, 0);
    QTextCursor cursor(&text);
    for (auto it = dividers.crbegin(); it != dividers.crend(); ++it) {
        cursor.setPosition(int(it->location));
        cursor.setPosition(int(it->end()), QTextCursor::KeepAnchor);
        const QTextCharFormat tagFormat = cursor.charFormat();
        cursor.insertText(QStringLiteral("\n"), style);
        // A divider alone on its line becomes a thin grey rule across the card; the empty
        // line that follows keeps the height of the text the tag was written in.
        QTextBlock line = text.findBlock(int(it->location));
        if (line.length() == 1) {
            QTextBlockFormat rule;
            rule.setBackground(style.background());
            rule.setLineHeight(1, QTextBlockFormat::FixedHeight);
            QTextCursor ruleCursor(line);
            ruleCursor.mergeBlockFormat(rule);
            // An empty paragraph is as high as the line break before it: the rule as the
            // divider's style, the empty line after it as the tag's text.
            ruleCursor.setBlockCharFormat(style);
            if (const QTextBlock after = line.next(); after.isValid() && after.length() == 1)
                QTextCursor(after).setBlockCharFormat(tagFormat);
        }
    }
}

bool hasStyleBody(const Topic &topic)
{
    const auto isMakeBody = [](const TopicPtr &child) { return child->name().startsWith(QLatin1String("makeBody")); };
    for (const TopicPtr &child : topic.subtopics()) {
        if (isMakeBody(child))
            return true;
        if (std::any_of(child->subtopics().cbegin(), child->subtopics().cend(), isMakeBody))
            return true;
    }
    return false;
}

void replaceWithDocument(QTextDocument &text, const trestle::TextRange &range, const QTextDocument *replacement)
{
    QTextCursor cursor(&text);
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (replacement)
        insertDocument(cursor, *replacement);
}

} // namespace

void insertCaptionLine(const QString &caption, bool dark, QTextDocument &text)
{
    QTextCursor cursor(&text);
    cursor.setPosition(0);
    cursor.insertText(caption + QLatin1Char('\n'), captionStyle(dark));
}

std::unique_ptr<QTextDocument> buildSubtopicList(const TopicPtr &topic, const std::optional<QString> &filterName, const QString &name,
                                                 bool dark)
{
    auto list = std::make_unique<QTextDocument>();
    if (!topic)
        return list;
    const bool selective = name.endsWith(QLatin1String("_CUSTOM_STYLES")) || name.endsWith(QLatin1String("_NOCUSTOM_STYLES"));
    const bool custom = name.endsWith(QLatin1String("_CUSTOM_STYLES"));

    QTextCursor cursor(list.get());
    const QTextCharFormat entryStyle = listEntryStyle();
    const QTextCharFormat noteStyle = listNoteStyle(dark);
    if (filterName && !filterName->isEmpty())
        cursor.insertText(QStringLiteral("List restricted to your current filter selection: ") + *filterName + QStringLiteral("\n\n"),
                          noteStyle);
    // The first line takes the list's formats rather than the document's default block.
    cursor.setBlockCharFormat(entryStyle);

    int lines = 0;
    for (const TopicPtr &subtopic : topic->subtopics()) {
        if (selective && hasStyleBody(*subtopic) != custom)
            continue;
        QTextCharFormat link = entryStyle;
        link.setAnchor(true);
        // Kept as text: a URL parser would lower-case the topic code after "anchor://".
        QString href = QStringLiteral("anchor://") + subtopic->code();
        if (subtopic->anchor())
            href += QLatin1Char('/') + *subtopic->anchor();
        link.setAnchorHref(href);
        cursor.insertText(QStringLiteral("\u2022\t"), entryStyle);
        cursor.insertText(subtopic->name(), link);
        cursor.insertText(QStringLiteral("\n"), entryStyle);
        ++lines;
    }
    if (lines == 0) {
        list = std::make_unique<QTextDocument>();
        QTextCursor notice(list.get());
        notice.setBlockCharFormat(noteStyle);
        notice.insertText(QStringLiteral("No items match your current filter selection: ") + filterName.value_or(QStringLiteral("-")) +
                              QLatin1Char('\n'),
                          noteStyle);
    }
    return list;
}

std::unique_ptr<QTextDocument> loadPageDocument(const QString &name)
{
    if (!isSafePathPiece(name))
        return nullptr;
    const QString folder = trestle::resourcePath(QStringLiteral("DOCS/PAGES/") + name, QStringLiteral("rtfd"));
    if (folder.isEmpty())
        return nullptr;
    return trestle::RtfdDocument::read(folder);
}

void expandPageInclusions(const TopicPtr &topic, const std::optional<QString> &filterName, bool dark, QTextDocument &text)
{
    const QList<trestle::TextRange> inclusions = trestle::rangesOfPattern(text, trestle::attPattern);
    if (inclusions.isEmpty())
        return;
    const QString plainText = text.toPlainText();
    for (auto it = inclusions.crbegin(); it != inclusions.crend(); ++it) {
        const QStringList parts = plainText.mid(it->location + 1, it->length - 2).split(QLatin1Char(':'));
        if (parts.size() != 2 || parts.first().toLower() != QLatin1String("att")) {
            replaceWithDocument(text, *it, nullptr);
            continue;
        }
        const QString &name = parts.at(1);
        if (name.startsWith(QLatin1String("AUTOGENERATED_SUBTOPICS"))) {
            const std::unique_ptr<QTextDocument> list = buildSubtopicList(topic, filterName, name, dark);
            replaceWithDocument(text, *it, list.get());
        } else {
            const std::unique_ptr<QTextDocument> page = loadPageDocument(name);
            replaceWithDocument(text, *it, page.get());
        }
    }
}

void buildPageContent(const std::optional<QString> &caption, const TopicPtr &topic, const std::optional<QString> &filterName, bool dark,
                      QTextDocument &text)
{
    // One edit for the whole build: cursors inside an edit do not ask the text layout
    // where they are, which would measure a paragraph on every move.
    text.setUndoRedoEnabled(false);
    QTextCursor edit(&text);
    edit.beginEditBlock();

    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" "), QTextCharFormat());

    if (caption)
        insertCaptionLine(*caption, dark, text);
    // Most cards have neither comments nor inclusions; looking for their openers is cheaper
    // than compiling the patterns.
    const QString raw = text.toPlainText();
    if (raw.contains(QLatin1String("[DEVCOMMENT:"), Qt::CaseInsensitive))
        trestle::removeDevComments(text);
    if (raw.contains(QLatin1String("[ATT:"), Qt::CaseInsensitive))
        expandPageInclusions(topic, filterName, dark, text);
    trestle::hideMarkupTags(text);

    std::array<BlockKind, 3> kinds{
        BlockKind{trestle::beginCodeTag, trestle::endCodeTag},
        BlockKind{trestle::beginPlaygroundTag, trestle::endPlaygroundTag},
        BlockKind{trestle::beginDefTag, trestle::endDefTag},
    };
    const QString plainText = text.toPlainText();
    const QList<AttributeRun> runs = attributeRuns(text);
    QTextCursor cursor(&text);
    for (const AttributeRun &run : runs) {
        const QString runText = plainText.mid(run.range.location, run.range.length);
        if (const std::optional<QTextCharFormat> styled = styleBlockRun(run, runText, kinds, dark)) {
            cursor.setPosition(int(run.range.location));
            cursor.setPosition(int(run.range.end()), QTextCursor::KeepAnchor);
            cursor.setCharFormat(*styled);
        }
    }
    styleBlocks(text, kinds, dark);
    replaceDividers(text);
    edit.endEditBlock();
}

} // namespace quillmark
