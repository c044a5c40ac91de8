#include "tools/docs-build/SwiftHighlighter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// "text=key" for every run that is not plain.
QStringList coloured(const QString &code, bool placeholders = false)
{
    QStringList out;
    int expected = 0;
    for (const SwiftToken &t : highlightSwift(code, placeholders)) {
        EXPECT_EQ(t.start, expected) << "runs must cover the code without gaps";
        expected = t.start + t.length;
        if (t.colorKey != u"plain")
            out << code.mid(t.start, t.length) + u'=' + t.colorKey;
    }
    EXPECT_EQ(expected, code.size());
    return out;
}

} // namespace

TEST(SwiftHighlighter, ColoursTheKindsOfToken)
{
    const struct {
        const char *code;
        QStringList expected;
    } cases[] = {
        {"@State private var count = 0", {"@State=attribute", "private=keyword", "var=keyword", "0=number"}},
        {"Text(\"a \\\"quoted\\\" word\")\n    .font(.title)",
         {"Text=type", "\"a \\\"quoted\\\" word\"=string", "font=function", "title=property"}},
        {"x /* outer /* inner */ still */ y // end", {"/* outer /* inner */ still */=comment", "// end=comment"}},
        {"if isOn { print(0x1F, 2.5) }", {"if=keyword", "print=function", "0x1F=number", "2.5=number"}},
        {"#if os(macOS)", {"#if=preprocessor", "os=function", "macOS=plain"}},
        {"let s = \"\"\"\nline \"one\"\n\"\"\"", {"let=keyword", "\"\"\"\nline \"one\"\n\"\"\"=string"}},
        {".onAppear { }", {"onAppear=function"}},
    };
    for (const auto &c : cases) {
        QStringList expected = c.expected;
        expected.removeIf([](const QString &s) { return s.endsWith(u"=plain"); });
        EXPECT_EQ(coloured(QString::fromUtf8(c.code)), expected) << c.code;
    }
}

TEST(SwiftHighlighter, UnterminatedStringEndsAtTheLine)
{
    EXPECT_EQ(coloured(QStringLiteral("let a = \"open\nlet b")), (QStringList{"let=keyword", "\"open=string", "let=keyword"}));
}

TEST(SwiftHighlighter, InterpolationsAreCodeInsideTheirString)
{
    EXPECT_EQ(coloured(QStringLiteral("Text(\"Tap \\(Image(systemName: \"plus\")) now\").bold()")),
              (QStringList{"Text=type", "\"Tap \\(=string", "Image=type", "\"plus\"=string", ") now\"=string", "bold=function"}));
    EXPECT_EQ(coloured(QStringLiteral("let a = \"\\(f(\nlet b")),
              (QStringList{"let=keyword", "\"\\(=string", "f=function", "let=keyword"}));
}

TEST(SwiftHighlighter, PlaceholdersOnlyWhereAsked)
{
    const QString code = QStringLiteral(".padding([EDGES], [PADDING]) as [URL]?");
    EXPECT_EQ(coloured(code, true),
              (QStringList{"padding=function", "[EDGES]=placeholder", "[PADDING]=placeholder", "as=keyword", "[URL]=placeholder"}));
    EXPECT_EQ(coloured(code), (QStringList{"padding=function", "EDGES=type", "PADDING=type", "as=keyword", "URL=type"}));
}
