#pragma once

// Readable failure messages for Qt text types in GoogleTest assertions.

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", \"" : "\"") << list.at(i).toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const std::optional<QString> &text, std::ostream *out)
{
    if (text)
        PrintTo(*text, out);
    else
        *out << "(none)";
}
