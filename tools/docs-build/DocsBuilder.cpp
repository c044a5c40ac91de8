#include "tools/docs-build/DocsBuilder.h"

#include "tools/docs-build/ApiIndex.h"
#include "tools/docs-build/CardComposer.h"
#include "tools/docs-build/PageSource.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextDocument>

#include <map>

namespace {

const QString stateFileName = QStringLiteral(".docs-build-state");

struct SourceState {
    QByteArray hash;
    QStringList outputs; // relative to the output root
};

struct BuildState {
    QByteArray global;
    std::map<QString, SourceState> sources;
};

QByteArray sha1(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(); }

QByteArray readAll(const QString &path, bool *ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

BuildState readState(const QString &path)
{
    BuildState state;
    const QList<QByteArray> lines = readAll(path).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 2 && fields[0] == "global") {
            state.global = fields[1];
        } else if (fields.size() >= 2) {
            SourceState source{fields[1], {}};
            for (int i = 2; i < fields.size(); ++i)
                source.outputs << QString::fromUtf8(fields[i]);
            state.sources[QString::fromUtf8(fields[0])] = source;
        }
    }
    return state;
}

bool writeState(const QString &path, const BuildState &state)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("global\t" + state.global + '\n');
    for (const auto &[source, s] : state.sources) {
        QByteArray line = source.toUtf8() + '\t' + s.hash;
        for (const QString &output : s.outputs)
            line += '\t' + output.toUtf8();
        file.write(line + '\n');
    }
    return file.commit();
}

// Writes only when the bytes differ, so that unchanged documents keep their times.
bool writeIfChanged(const QString &path, const QByteArray &bytes, bool *changed, QString *error)
{
    *changed = false;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of ") + path;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = path + ": " + file.errorString();
        return false;
    }
    *changed = true;
    return true;
}

void removeDocument(const QString &root, const QString &relative)
{
    const QString path = root + u'/' + relative;
    QFile::remove(path);
    // Drop the document folder, and the page folder above it, once they are empty.
    QDir dir = QFileInfo(path).dir();
    for (int i = 0; i < 2 && dir.exists() && dir.isEmpty() && dir.absolutePath() != QDir(root).absolutePath(); ++i) {
        const QString name = dir.dirName();
        dir.cdUp();
        dir.rmdir(name);
    }
}

// One document a source produces: where it goes and its text.
struct Output {
    QString relativePath;
    QByteArray bytes;
};

} // namespace

DocsBuilder::DocsBuilder(DocsBuildOptions options, Serializer serializer, Encipherer encipherer)
    : m_options(std::move(options)), m_serializer(std::move(serializer)), m_encipherer(std::move(encipherer))
{
}

DocsBuildResult DocsBuilder::run()
{
    DocsBuildResult result;
    const QString sourceRoot = QDir(m_options.sourceRoot).absolutePath();
    const QString outputRoot = QDir(m_options.outputRoot).absolutePath();

    bool ok = false;
    const QByteArray indexBytes = readAll(sourceRoot + QStringLiteral("/api-index.tsv"), &ok);
    ApiIndex index;
    QString error;
    if (!ok || !index.loadFromText(QString::fromUtf8(indexBytes), &error)) {
        result.problems << QStringLiteral("api-index.tsv: ") + (ok ? error : QStringLiteral("cannot be read"));
        return result;
    }
    const QByteArray themeBytes = readAll(m_options.themePath, &ok);
    const QHash<QString, QColor> theme = readSourceCodeTheme(m_options.themePath, &error);
    if (!ok || theme.isEmpty()) {
        result.problems << m_options.themePath + QStringLiteral(": no colours (") + error + u')';
        return result;
    }
    const CardComposer composer(index, theme);

    const QString statePath = outputRoot + u'/' + stateFileName;
    const BuildState previous = readState(statePath);
    BuildState next;
    next.global = sha1(indexBytes + themeBytes + m_options.toolStamp);
    const bool sameGlobal = previous.global == next.global;

    QStringList sources;
    QDirIterator it(sourceRoot, {QStringLiteral("*.page"), QStringLiteral("*.swift")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << QDir(sourceRoot).relativeFilePath(it.next());
    sources.sort();
    result.sources = int(sources.size());

    for (const QString &relative : sources) {
        const QByteArray bytes = readAll(sourceRoot + u'/' + relative);
        const QByteArray hash = sha1(bytes);
        const auto old = previous.sources.find(relative);
        if (sameGlobal && old != previous.sources.end() && old->second.hash == hash) {
            const QStringList &outputs = old->second.outputs;
            if (std::all_of(outputs.begin(), outputs.end(), [&](const QString &o) { return QFile::exists(outputRoot + u'/' + o); })) {
                next.sources[relative] = old->second;
                continue;
            }
        }
        ++result.sourcesBuilt;

        QStringList problems;
        std::vector<Output> outputs;
        const QString text = QString::fromUtf8(bytes);
        const QFileInfo info(relative);
        const QString folder = info.path() == u"." ? QString() : info.path();
        if (relative.startsWith(QLatin1String("SNIPPETS/")) && relative.endsWith(QLatin1String(".swift"))) {
            const auto document = composer.composeSnippet(text, &problems);
            outputs.push_back({QStringLiteral("SNIPPETS/%1.rtfd/TXT.rtf").arg(info.completeBaseName()), m_serializer(*document)});
        } else if (relative.startsWith(QLatin1String("PAGES/")) && relative.endsWith(QLatin1String(".page"))) {
            const PageSource page = parsePageSource(text, true);
            const auto document = composer.composeCard(page.cards.front(), nullptr, &problems);
            outputs.push_back({QStringLiteral("PAGES/%1.rtfd/TXT.rtf").arg(info.completeBaseName()), m_serializer(*document)});
        } else if (relative.endsWith(QLatin1String(".page"))) {
            const QString code = info.completeBaseName();
            const PageSource page = parsePageSource(text);
            problems << page.problems;
            const ApiTopic *pageTopic = index.find(code);
            if (!pageTopic)
                problems << QStringLiteral("no topic with the code \"%1\" in the table of contents").arg(code);
            else if (pageTopic->location != folder)
                problems << QStringLiteral("the topic %1 lives in \"%2\", not in \"%3\"").arg(code, pageTopic->location, folder);
            for (const CardSource &card : page.cards) {
                const ApiTopic *topic = pageTopic;
                if (card.kind == CardSource::Kind::Entry) {
                    topic = index.find(code + u'/' + card.anchor);
                    if (!topic) {
                        problems
                            << QStringLiteral("line %1: %2 has no entry with the anchor \"%3\"").arg(card.firstLine).arg(code, card.anchor);
                        continue;
                    }
                }
                QStringList cardProblems;
                const auto document = composer.composeCard(card, topic, &cardProblems);
                for (const QString &p : cardProblems)
                    problems << QStringLiteral("line %1: %2").arg(card.firstLine).arg(p);
                QByteArray rtf = m_serializer(*document);
                QString name = QStringLiteral("TOPICS/%1/%2/%3.rtfd/TXT.").arg(folder, code, card.documentName());
                if (page.encipher) {
                    rtf = m_encipherer(rtf);
                    name += QStringLiteral("rtx");
                } else {
                    name += QStringLiteral("rtf");
                }
                if (rtf.isEmpty())
                    problems << QStringLiteral("line %1: the document could not be written").arg(card.firstLine);
                outputs.push_back({name, rtf});
            }
        } else {
            continue;
        }

        SourceState state{hash, {}};
        for (const Output &output : outputs) {
            bool changed = false;
            if (!writeIfChanged(outputRoot + u'/' + output.relativePath, output.bytes, &changed, &error))
                problems << error;
            result.documentsWritten += changed ? 1 : 0;
            state.outputs << output.relativePath;
        }
        for (const QString &p : problems)
            result.problems << relative + QStringLiteral(": ") + p;
        // A source with problems is read again next time, so its messages come back
        // until they are mended.
        if (problems.isEmpty())
            next.sources[relative] = state;
        else
            next.sources[relative] = SourceState{QByteArray("-"), state.outputs};
    }

    QSet<QString> kept;
    for (const auto &[source, state] : next.sources)
        for (const QString &output : state.outputs)
            kept.insert(output);
    for (const auto &[source, state] : previous.sources) {
        for (const QString &output : state.outputs) {
            if (!kept.contains(output)) {
                removeDocument(outputRoot, output);
                ++result.documentsRemoved;
            }
        }
    }
    if (!QDir().mkpath(outputRoot) || !writeState(statePath, next))
        result.problems << statePath + QStringLiteral(": cannot be written");
    return result;
}
