#include "tools/docs-build/ApiIndex.h"

namespace {

QString unescape(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != u'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field.at(++i);
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else
            out += next;
    }
    return out;
}

} // namespace

bool ApiIndex::loadFromText(const QString &text, QString *errorMessage)
{
    m_topics.clear();
    const QStringList lines = text.split(u'\n');
    for (int i = 1; i < lines.size(); ++i) { // the first line names the columns
        if (lines[i].isEmpty())
            continue;
        const QStringList fields = lines[i].split(u'\t');
        if (fields.size() != 5) {
            if (errorMessage)
                *errorMessage = QStringLiteral("api index line %1 has %2 fields, not 5").arg(i + 1).arg(fields.size());
            return false;
        }
        ApiTopic topic{fields[0], fields[1], fields[2], fields[3], {}};
        const QString declarations = unescape(fields[4]);
        if (!declarations.isEmpty())
            topic.declarations = declarations.split(QStringLiteral("\n\n"));
        m_topics.insert(topic.fullcode, topic);
    }
    return true;
}

const ApiTopic *ApiIndex::find(const QString &fullcode) const
{
    const auto it = m_topics.constFind(fullcode);
    return it == m_topics.constEnd() ? nullptr : &it.value();
}

QString kindWord(const QString &kindCode)
{
    static const QHash<QString, QString> words{
        {"v", "View"},
        {"s", "Shape"},
        {"c", "Scene"},
        {"w", "Property wrapper"},
        {"p", "Protocol"},
        {"y", "Style protocol"},
        {"t", "Structure"},
        {"e", "Enumeration"},
        {"k", "Class"},
        {"u", "Environment value"},
        {"-", "Modifiers of View"},
        {"i", "Initializer"},
        {"X", "Type property"},
        {"x", "Instance property"},
        {"M", "Type method"},
        {"m", "Instance method"},
    };
    return words.value(kindCode);
}
