// Merging a format into a whole document fragment by fragment comes out as merging it into a selection of the
// whole document: the characters, the blocks' own formats (an empty line's among them) and the first block's.
#include "Trestle/FragmentFormats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

using namespace trestle;

TEST(FragmentFormats, MergingIntoTheWholeDocumentIsMergingIntoItsSelection)
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat keyword, plain;
    keyword.setFontWeight(QFont::Bold);
    keyword.setForeground(Qt::red);
    plain.setFontItalic(true);
    cursor.insertText(QStringLiteral("let"), keyword);
    cursor.insertText(QStringLiteral(" x = 1"), plain);
    cursor.insertBlock(QTextBlockFormat(), keyword); // an empty line in the keyword's look
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertText(QStringLiteral("let"), keyword);
    cursor.insertText(QStringLiteral(" y"), plain);

    QTextCharFormat font;
    font.setFont(QFont(QStringLiteral("Monospace"), 14), QTextCharFormat::FontPropertiesAll);
    const std::unique_ptr<QTextDocument> selected(source.clone()), merged(source.clone());
    QTextCursor all(selected.get());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(font);
    mergeIntoWholeDocument(*merged, font);

    ASSERT_EQ(merged->blockCount(), 3);
    for (QTextBlock a = selected->begin(), b = merged->begin(); a.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(a.charFormat(), b.charFormat()) << "block at " << a.position();
        for (int i = a.position() + 1; i < a.position() + a.length(); ++i) {
            QTextCursor x(selected.get()), y(merged.get());
            x.setPosition(i);
            y.setPosition(i);
            EXPECT_EQ(x.charFormat(), y.charFormat()) << "character before " << i;
        }
    }
    QTextCursor second(merged.get());
    second.setPosition(1);
    EXPECT_EQ(second.charFormat().fontPointSize(), 14);
    EXPECT_EQ(second.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_EQ(merged->findBlockByNumber(1).charFormat().fontPointSize(), 14);
}
