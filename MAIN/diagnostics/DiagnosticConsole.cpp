#include "MAIN/diagnostics/DiagnosticConsole.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillmark {

DiagnosticConsole &DiagnosticConsole::standardOutput()
{
    static DiagnosticConsole console([](const QString &line) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    return console;
}

DiagnosticConsole::DiagnosticConsole(Sink sink) : m_sink(std::move(sink)) {}

void DiagnosticConsole::print(const QString &line) const
{
    const std::lock_guard lock(m_mutex);
    m_sink(line);
}

QString secondsText(double seconds)
{
    if (std::isinf(seconds))
        return seconds > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (std::isnan(seconds))
        return QStringLiteral("nan");
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    if (error != std::errc())
        return QString::number(seconds);
    QString text = QString::fromLatin1(buffer, end - buffer);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace quillmark
