#include "tools/docs-build/SwiftHighlighter.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QSet<QString> &keywords()
{
    static const QSet<QString> words{
        "associatedtype",
        "class",
        "deinit",
        "enum",
        "extension",
        "fileprivate",
        "func",
        "import",
        "init",
        "inout",
        "internal",
        "let",
        "open",
        "operator",
        "private",
        "precedencegroup",
        "protocol",
        "public",
        "rethrows",
        "static",
        "struct",
        "subscript",
        "typealias",
        "var",
        "break",
        "case",
        "catch",
        "continue",
        "default",
        "defer",
        "do",
        "else",
        "fallthrough",
        "for",
        "guard",
        "if",
        "in",
        "repeat",
        "return",
        "throw",
        "switch",
        "where",
        "while",
        "as",
        "Any",
        "await",
        "async",
        "false",
        "is",
        "nil",
        "self",
        "Self",
        "super",
        "throws",
        "true",
        "try",
        "some",
        "any",
        "final",
        "mutating",
        "nonmutating",
        "override",
        "required",
        "convenience",
        "lazy",
        "weak",
        "unowned",
        "get",
        "set",
        "willSet",
        "didSet",
        "indirect",
        "dynamic",
        "optional",
        "actor",
    };
    return words;
}

bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Scanner {
public:
    Scanner(const QString &code, bool placeholders) : m_code(code), m_placeholders(placeholders) {}

    std::vector<SwiftToken> run()
    {
        while (m_pos < m_code.size())
            step();
        flushPlain(m_code.size());
        return m_tokens;
    }

private:
    QChar at(int i) const { return i < m_code.size() ? m_code.at(i) : QChar(); }

    void push(int start, int end, const QString &key)
    {
        flushPlain(start);
        m_tokens.push_back({start, end - start, key});
        m_plainStart = end;
        m_pos = end;
    }

    void flushPlain(int upTo)
    {
        if (upTo <= m_plainStart)
            return;
        if (!m_tokens.empty() && m_tokens.back().colorKey == u"plain" && m_tokens.back().start + m_tokens.back().length == m_plainStart)
            m_tokens.back().length += upTo - m_plainStart;
        else
            m_tokens.push_back({m_plainStart, upTo - m_plainStart, QStringLiteral("plain")});
        m_plainStart = upTo;
    }

    // A string is coloured as a string except for its interpolations, whose expressions are
    // scanned as code: a quoted argument inside "\(...)" must not end the string around it.
    void scanString(int start)
    {
        const bool multiline = m_code.mid(start, 3) == u"\"\"\"";
        const QString close = multiline ? QStringLiteral("\"\"\"") : QStringLiteral("\"");
        int segment = start;
        int i = start + close.size();
        while (i < m_code.size()) {
            if (m_code.at(i) == u'\\' && at(i + 1) == u'(') {
                push(segment, i + 2, QStringLiteral("string"));
                if (!scanInterpolation(multiline))
                    return;
                segment = m_pos;
                i = m_pos + 1;
                continue;
            }
            if (m_code.at(i) == u'\\') {
                i += 2;
                continue;
            }
            if (!multiline && m_code.at(i) == u'\n')
                break;
            if (m_code.mid(i, close.size()) == close) {
                i += close.size();
                break;
            }
            ++i;
        }
        push(segment, qMin(i, int(m_code.size())), QStringLiteral("string"));
    }

    // Scans up to the parenthesis that closes an interpolation and leaves m_pos on it; false when
    // the code or, for a single-line string, the line ends first.
    bool scanInterpolation(bool multiline)
    {
        int depth = 0;
        while (m_pos < m_code.size()) {
            const QChar c = m_code.at(m_pos);
            if (c == u')' && depth == 0)
                return true;
            if (!multiline && c == u'\n')
                return false;
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            step();
        }
        return false;
    }

    void step()
    {
        const int start = m_pos;
        const QChar c = m_code.at(start);
        if (c == u'/' && at(start + 1) == u'/') {
            int end = m_code.indexOf(u'\n', start);
            push(start, end < 0 ? m_code.size() : end, QStringLiteral("comment"));
            return;
        }
        if (c == u'/' && at(start + 1) == u'*') {
            int depth = 0, i = start;
            while (i < m_code.size()) {
                if (m_code.mid(i, 2) == u"/*") {
                    ++depth;
                    i += 2;
                    continue;
                }
                if (m_code.mid(i, 2) == u"*/") {
                    i += 2;
                    if (--depth == 0)
                        break;
                    continue;
                }
                ++i;
            }
            push(start, qMin(i, int(m_code.size())), QStringLiteral("comment"));
            return;
        }
        if (c == u'"') {
            scanString(start);
            return;
        }
        if (m_placeholders && c == u'[') {
            static const QRegularExpression placeholder(QStringLiteral("\\[[A-Z][A-Z0-9_]*\\]"));
            const auto match =
                placeholder.match(m_code, start, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                push(start, start + int(match.capturedLength()), QStringLiteral("placeholder"));
                return;
            }
        }
        if (c.isDigit() || (c == u'.' && at(start + 1).isDigit() && !isIdentifierPart(at(start - 1)))) {
            int i = start;
            if (c == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'b' || at(i + 1) == u'o'))
                i += 2;
            while (i < m_code.size() &&
                   (m_code.at(i).isLetterOrNumber() || m_code.at(i) == u'_' || (m_code.at(i) == u'.' && at(i + 1).isDigit())))
                ++i;
            push(start, i, QStringLiteral("number"));
            return;
        }
        if ((c == u'@' || c == u'#') && isIdentifierStart(at(start + 1))) {
            int i = start + 1;
            while (i < m_code.size() && isIdentifierPart(m_code.at(i)))
                ++i;
            push(start, i, c == u'@' ? QStringLiteral("attribute") : QStringLiteral("preprocessor"));
            return;
        }
        if (isIdentifierStart(c) || (c == u'`' && isIdentifierStart(at(start + 1)))) {
            int i = start + (c == u'`' ? 1 : 0);
            while (i < m_code.size() && isIdentifierPart(m_code.at(i)))
                ++i;
            if (c == u'`' && at(i) == u'`')
                ++i;
            const QString word = m_code.mid(start, i - start);
            int j = i;
            while (j < m_code.size() && m_code.at(j) == u' ')
                ++j;
            const bool member = start > 0 && m_code.at(start - 1) == u'.';
            const bool called = at(j) == u'(' || (member && at(j) == u'{');
            QString key;
            if (!member && keywords().contains(word))
                key = QStringLiteral("keyword");
            else if (word.at(0).isUpper() && word.at(0) != u'_')
                key = QStringLiteral("type");
            else if (member)
                key = called ? QStringLiteral("function") : QStringLiteral("property");
            else if (called)
                key = QStringLiteral("function");
            else
                key = QStringLiteral("plain");
            if (key == u"plain") {
                m_pos = i;
                return;
            }
            push(start, i, key);
            return;
        }
        ++m_pos;
    }

    const QString &m_code;
    const bool m_placeholders;
    int m_pos = 0;
    int m_plainStart = 0;
    std::vector<SwiftToken> m_tokens;
};

} // namespace

std::vector<SwiftToken> highlightSwift(const QString &code, bool placeholders) { return Scanner(code, placeholders).run(); }
