#pragma once

#include "Trestle/TextRange.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTextDocument;

namespace quillmark {

// One bracketed mark-up tag found in card text, "[LABEL:param:param]", split into
// its label and parameters. Immutable; its range stays valid while the text it was
// read from is unchanged.
class StringMarker {
public:
    enum class Error { noRange, noString, badStart, badEnd, empty };

    // The tag at range of text; blanks and line breaks around the brackets are allowed
    // and stay inside the range.
    static std::optional<StringMarker> parse(std::optional<trestle::TextRange> range, const QString *text, Error *error = nullptr);

    // Every tag matching pattern (case-insensitive), in text order; matches that are no
    // tag are left out.
    static QList<StringMarker> markers(const QString &pattern, const QTextDocument *text);
    // The same for a tag written out ("[BEGIN CODE]"), found case-insensitively without a
    // pattern to compile.
    static QList<StringMarker> markersOfTag(const QString &tag, const QTextDocument *text);

    const trestle::TextRange &range() const { return m_range; }
    const QString &label() const { return m_label; }
    const QStringList &parameters() const { return m_parameters; }

    // The stretch from the end of this tag to the next match of pattern that starts
    // after the tag; nothing when no match follows.
    std::optional<trestle::TextRange> rangeUpTo(const QTextDocument &text, const QString &pattern) const;
    // The same stretch as a document of its own (formats and images kept).
    std::unique_ptr<QTextDocument> textUpTo(const QTextDocument &text, const QString &pattern) const;

    // For logging: LABEL -> range:{location, length} - params:["a", "b"]
    QString description() const;

private:
    StringMarker(trestle::TextRange range, QString label, QStringList parameters);

    trestle::TextRange m_range;
    QString m_label;
    QStringList m_parameters;
};

} // namespace quillmark
