#include "tools/docs-check/ExampleSources.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

QString withoutComments(const QString &code)
{
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    return QString(code).remove(comments);
}

} // namespace

ExampleSources ExampleSources::read(const QString &sourceTree)
{
    ExampleSources sources;
    static const QRegularExpression registration(QStringLiteral("VIVANTRY_EXAMPLE(?:_WITH_ID)?\\(\\s*([\\w:]+)"));
    const QString examples = sourceTree + QStringLiteral("/Vivantry/examples");
    QDirIterator it(examples, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = path.mid(sourceTree.size() + 1);
        const QString text = withoutComments(QString::fromUtf8(file.readAll()));
        sources.m_files.insert(relative, text);
        for (const QRegularExpressionMatch &m : registration.globalMatch(text))
            sources.m_fileOfType.insert(m.captured(1).section(u':', -1), relative);
    }
    return sources;
}

std::optional<QSet<QString>> ExampleSources::namesUsedBy(const QString &typeName) const
{
    const auto file = m_fileOfType.constFind(typeName);
    if (file == m_fileOfType.constEnd())
        return std::nullopt;
    // Helpers an example calls live beside it: in the example headers it includes and their sources.
    static const QRegularExpression include(QStringLiteral("#include \"(Vivantry/examples/[^\"]+)\\.h\""));
    static const QRegularExpression identifier(QStringLiteral("\\b[A-Za-z_]\\w*"));
    const QString &text = m_files.value(*file);
    QString code = text;
    for (const QRegularExpressionMatch &m : include.globalMatch(text))
        code += m_files.value(m.captured(1) + QStringLiteral(".h")) + m_files.value(m.captured(1) + QStringLiteral(".cpp"));
    QSet<QString> names;
    for (const QRegularExpressionMatch &m : identifier.globalMatch(code))
        names.insert(m.captured());
    return names;
}
