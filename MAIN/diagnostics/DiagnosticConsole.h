#pragma once

#include <QString>

#include <functional>
#include <mutex>

namespace quillmark {

// Where the development commands write their report: plain lines ended by a line feed,
// without time stamp, level or prefix. Commands running at the same time interleave
// their lines, but a line is never torn.
class DiagnosticConsole {
public:
    using Sink = std::function<void(const QString &line)>;

    // Standard output, flushed after every line.
    static DiagnosticConsole &standardOutput();

    explicit DiagnosticConsole(Sink sink);

    // Any thread.
    void print(const QString &line) const;

private:
    Sink m_sink;
    mutable std::mutex m_mutex;
};

// Seconds as the report writes them: the shortest decimal text that reads back as the
// same value, whole numbers with one decimal ("0.0", "2.0"), positive infinity as "inf".
QString secondsText(double seconds);

} // namespace quillmark
