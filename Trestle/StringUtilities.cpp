#include "Trestle/StringUtilities.h"

#include "Trestle/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QUuid>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace trestle {

namespace {

struct Cluster {
    qsizetype start;
    qsizetype length;
    QString normalized;
};

QList<Cluster> graphemeClusters(const QString &text)
{
    QList<Cluster> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype next = finder.toNextBoundary();
        if (next <= start)
            next = text.size();
        const QString piece = text.mid(start, next - start);
        clusters.append({start, next - start, piece.normalized(QString::NormalizationForm_C)});
        start = next;
    }
    return clusters;
}

} // namespace

QList<CharacterRange> characterRangesOfString(const QString &text, const QString &substring)
{
    QList<CharacterRange> ranges;
    if (substring.isEmpty() || text.isEmpty())
        return ranges;
    const QList<Cluster> haystack = graphemeClusters(text);
    const QList<Cluster> needle = graphemeClusters(substring);
    const qsizetype n = haystack.size();
    const qsizetype m = needle.size();
    qsizetype position = 0;
    while (position + m <= n) {
        qsizetype found = -1;
        for (qsizetype i = position; i + m <= n && found < 0; ++i) {
            qsizetype k = 0;
            while (k < m && haystack[i + k].normalized == needle[k].normalized)
                ++k;
            if (k == m)
                found = i;
        }
        if (found < 0)
            break;
        const Cluster &first = haystack[found];
        const Cluster &last = haystack[found + m - 1];
        ranges.append({found, m, {first.start, last.start + last.length - first.start}});
        position = found + m;
    }
    return ranges;
}

QList<TextRange> rangesOfString(const QString &text, const QString &string, Qt::CaseSensitivity sensitivity, qsizetype start)
{
    QList<TextRange> ranges;
    if (string.isEmpty())
        return ranges;
    qsizetype position = qMax<qsizetype>(start, 0);
    while (position < text.size()) {
        const qsizetype found = text.indexOf(string, position, sensitivity);
        if (found < 0)
            break;
        ranges.append({found, string.size()});
        position = found + string.size();
    }
    return ranges;
}

std::pair<QString, std::optional<QString>> codeAndAnchor(const QString &fullCode)
{
    const QStringList parts = fullCode.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return {fullCode, std::nullopt};
    return {parts[0], parts[1]};
}

bool hasCasedLetters(const QString &text) { return text.toLower() != text.toUpper(); }

QString uniqueName(const std::optional<QString> &prefix, const std::optional<QString> &extension)
{
    QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (prefix)
        name = *prefix + QLatin1Char('-') + name;
    if (extension)
        name += QLatin1Char('.') + *extension;
    return name;
}

double floatValue(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += char(text[i++].unicode());
    const auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    qsizetype digits = 0;
    while (isDigit(i)) {
        number += char(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += char(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        if (isDigit(j)) {
            while (isDigit(j))
                exponent += char(text[j++].unicode());
            number += exponent;
        }
    }
    const bool negative = number.front() == '-';
    const char *begin = number.data() + ((number.front() == '+' || negative) ? 1 : 0);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(begin, number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; tell them apart
        // by the exponent's sign, the way strtof reports HUGE_VALF or 0.
        const auto e = number.find('e');
        const bool tiny = e != std::string::npos && number.size() > e + 1 && number[e + 1] == '-';
        value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    }
    return negative ? -double(value) : double(value);
}

bool copyFileReplacing(const QString &source, const QString &destination, QString *errorMessage)
{
    const auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    // A named pipe would stop the copy in open(), a device would fill the disk.
    if (!QFileInfo(source).isFile())
        return fail(QStringLiteral("%1 is not a regular file").arg(source));
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(input.errorString());
    QSaveFile output(destination);
    QString error;
    if (!openAtomically(output, &error))
        return fail(error);
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = input.read(buffer, sizeof buffer);
        if (got < 0) {
            output.cancelWriting();
            return fail(input.errorString());
        }
        if (got == 0)
            break;
        if (output.write(buffer, got) != got) {
            output.cancelWriting();
            return fail(output.errorString());
        }
    }
    if (!commitAtomically(output, &error))
        return fail(error);
    QFile::setPermissions(destination, input.permissions());
    return true;
}

} // namespace trestle
