#include "MAIN/canvas/StringMarker.h"

#include "Trestle/Markup.h"
#include "Trestle/StringUtilities.h"

#include <QTextDocument>

namespace quillmark {

StringMarker::StringMarker(trestle::TextRange range, QString label, QStringList parameters)
    : m_range(range), m_label(std::move(label)), m_parameters(std::move(parameters))
{
}

std::optional<StringMarker> StringMarker::parse(std::optional<trestle::TextRange> range, const QString *text, Error *error)
{
    auto fail = [error](Error reason) -> std::optional<StringMarker> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!range)
        return fail(Error::noRange);
    if (!text || range->location < 0 || range->length < 0 || range->end() > text->size())
        return fail(Error::noString);

    const QString tag = text->mid(range->location, range->length).trimmed();
    if (!tag.startsWith(QLatin1Char('[')))
        return fail(Error::badStart);
    if (!tag.endsWith(QLatin1Char(']')) || tag.size() < 2)
        return fail(Error::badEnd);

    QStringList parts = tag.mid(1, tag.size() - 2).split(QLatin1Char(':'));
    if (parts.isEmpty())
        return fail(Error::empty);
    QString label = parts.takeFirst();
    return StringMarker(*range, std::move(label), std::move(parts));
}

QList<StringMarker> StringMarker::markers(const QString &pattern, const QTextDocument *text)
{
    QList<StringMarker> found;
    if (!text)
        return found;
    const QList<trestle::TextRange> ranges = trestle::rangesOfPattern(*text, pattern);
    if (ranges.isEmpty())
        return found;
    const QString plain = text->toPlainText();
    for (const trestle::TextRange &range : ranges)
        if (std::optional<StringMarker> marker = parse(range, &plain))
            found.append(*marker);
    return found;
}

QList<StringMarker> StringMarker::markersOfTag(const QString &tag, const QTextDocument *text)
{
    QList<StringMarker> found;
    if (!text)
        return found;
    const QString plain = text->toPlainText();
    for (const trestle::TextRange &range : trestle::rangesOfString(plain, tag, Qt::CaseInsensitive, 0))
        if (std::optional<StringMarker> marker = parse(range, &plain))
            found.append(*marker);
    return found;
}

std::optional<trestle::TextRange> StringMarker::rangeUpTo(const QTextDocument &text, const QString &pattern) const
{
    for (const trestle::TextRange &match : trestle::rangesOfPattern(text, pattern)) {
        if (match.location > m_range.location) {
            const qsizetype start = m_range.end();
            // A match inside the tag is no end; callers never pair such patterns.
            if (match.location < start)
                return std::nullopt;
            return trestle::TextRange{start, match.location - start};
        }
    }
    return std::nullopt;
}

std::unique_ptr<QTextDocument> StringMarker::textUpTo(const QTextDocument &text, const QString &pattern) const
{
    const std::optional<trestle::TextRange> range = rangeUpTo(text, pattern);
    if (!range)
        return nullptr;
    return trestle::copyRange(text, *range);
}

QString StringMarker::description() const
{
    QStringList quoted;
    for (const QString &parameter : m_parameters)
        quoted.append(QLatin1Char('"') + parameter + QLatin1Char('"'));
    return QStringLiteral("%1 -> range:{%2, %3} - params:[%4]")
        .arg(m_label)
        .arg(m_range.location)
        .arg(m_range.length)
        .arg(quoted.join(QStringLiteral(", ")));
}

} // namespace quillmark
