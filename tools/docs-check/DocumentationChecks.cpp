#include "tools/docs-check/DocumentationChecks.h"

#include "tools/docs-check/CardWalk.h"
#include "tools/docs-check/ExampleSources.h"

#include "MAIN/canvas/CardDocument.h"
#include "MAIN/diagnostics/CardDocumentScans.h"
#include "MAIN/diagnostics/DocumentLabel.h"
#include "Sui/platform/AVPlayer.h"
#include "Sui/platform/PictureFile.h"
#include "Sui/platform/RegularFile.h"
#include "Trestle/ColorManager.h"
#include "Trestle/Markup.h"
#include "Trestle/RtfdDocument.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

using namespace quillmark;

namespace {

using CardWalk::forEachCard;
using CardWalk::isEntry;
using CardWalk::printEnd;

// The card folder of a topic's card, relative to TOPICS; nothing for a path the reader refuses.
std::optional<QString> cardFolder(const Topic &topic, CardType type)
{
    const QString part = documentPart(topic, type);
    if (!isSafePathPiece(topic.location()) || !isSafePathPiece(topic.code()) || !isSafePathPiece(part) || part.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(topic.location() + u'/' + topic.code() + u'/' + part + QStringLiteral(".rtfd"));
}

// One example marker of a card, with the code block marked as its code right before it.
struct CardExample {
    QString identifier;
    std::optional<QString> code;
    bool playground = false; // its code is a playground block
};

struct CardExamples {
    QList<CardExample> examples;
    int strayCode = 0; // marked code blocks with no example right after them
};

CardExamples examplesOfCard(const QString &text)
{
    static const QRegularExpression piece(
        QStringLiteral("(\\[DEVCOMMENT:code of the example below\\])?\\[BEGIN (CODE|PLAYGROUND)\\](.*?)\\[END \\2\\]"
                       "|\\[CUSTOM:([^:\\]]*)[^\\]]*\\]"),
        QRegularExpression::DotMatchesEverythingOption);
    CardExamples card;
    std::optional<QString> marked; // the code of the last block, when it is marked and nothing has followed it
    bool markedPlayground = false;
    qsizetype markedEnd = 0;
    for (const QRegularExpressionMatch &m : piece.globalMatch(text)) {
        const bool isMarker = m.captured(0).startsWith(QLatin1String("[CUSTOM:"));
        const bool follows = marked && text.mid(markedEnd, m.capturedStart() - markedEnd).trimmed().isEmpty();
        if (marked && !(isMarker && follows))
            ++card.strayCode;
        if (isMarker)
            card.examples.append({m.captured(4), follows ? marked : std::nullopt, follows && markedPlayground});
        marked = !isMarker && m.capturedLength(1) > 0 ? std::optional<QString>(m.captured(3)) : std::nullopt;
        markedPlayground = m.captured(2) == u"PLAYGROUND";
        markedEnd = m.capturedEnd();
    }
    if (marked)
        ++card.strayCode;
    return card;
}

// Whether Swift code declares the view that an exported playground shows.
bool declaresExampleView(const QString &swift)
{
    static const QRegularExpression declaration(QStringLiteral("^\\s*struct\\s+ExampleView\\s*:[^{\\n]*\\bView\\b"),
                                                QRegularExpression::MultilineOption);
    return declaration.match(swift).hasMatch();
}

// The types a line of the code starts with, with their arguments or content: the views it writes
// as views of their own, not those passed as arguments ("label: Text(...)").
QSet<QString> typesStartingLines(const QString &swift)
{
    static const QRegularExpression commentsAndStrings(QStringLiteral("//[^\\n]*|\"(?:[^\"\\\\\\n]|\\\\.)*\""));
    static const QRegularExpression lineStart(QStringLiteral("^\\s*(?:return\\s+)?([A-Z]\\w*)\\s*[({]"),
                                              QRegularExpression::MultilineOption);
    QSet<QString> types;
    for (const QRegularExpressionMatch &m : lineStart.globalMatch(QString(swift).replace(commentsAndStrings, QStringLiteral("\"\""))))
        types.insert(m.captured(1));
    return types;
}

// Whether C++ that uses these names builds the Swift type: by its name, its lower-case factory
// ("linearGradient"), a name ending in it ("renderedImage"), or the shape method that makes it.
bool namesType(const QSet<QString> &names, const QString &type)
{
    static const QHash<QString, QString> shapeMethods{
        {QStringLiteral("TransformedShape"), QStringLiteral("transform")},
        {QStringLiteral("ScaledShape"), QStringLiteral("scale")},
        {QStringLiteral("RotatedShape"), QStringLiteral("rotation")},
        {QStringLiteral("OffsetShape"), QStringLiteral("offset")},
    };
    const QString factory = type.left(1).toLower() + type.mid(1);
    if (names.contains(type) || names.contains(factory) || names.contains(shapeMethods.value(type)))
        return true;
    return std::any_of(names.cbegin(), names.cend(), [&](const QString &name) { return name.endsWith(type); });
}

// Every entry of a folder of DOCS, also what is no file (a pipe, a link to a device or to nothing), by name.
QStringList resourceEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A finding about a file of DOCS, named relative to DOCS.
QString unusable(const QString &file, const QString &reason) { return file + QStringLiteral(" CANNOT BE USED: ") + reason; }

// Why the player cannot show the video: no regular file, or no frame decoded in time.
QString videoProblem(const QString &path)
{
    if (const QString problem = sui::platform::whyNotRegularFile(path); !problem.isEmpty())
        return problem;
    sui::platform::AVPlayer player(QUrl::fromLocalFile(path));
    player.play();
    const QDeadlineTimer deadline(15000);
    while (player.currentFrame().isNull() && player.errorString().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!player.currentFrame().isNull())
        return {};
    return player.errorString().isEmpty() ? QStringLiteral("no picture decoded within 15 s") : player.errorString();
}

// Whether a colour of the lists is as the program reads it (colorFromComponents): three or four numbers from 0
// to 1 between single spaces. Anything else reads as grey or zeros.
bool isColorComponents(const QString &text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() != 3 && parts.size() != 4)
        return false;
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        bool number = false;
        const double value = part.toDouble(&number);
        return number && value >= 0 && value <= 1;
    });
}

// The problems of the colour lists: each one unreadable, each value that is no colour, each name of
// the dark list that the light list lacks.
QStringList colorListProblems(const QString &docsFolder)
{
    QStringList problems;
    std::optional<QList<std::pair<QString, QString>>> lists[2];
    const QString names[2] = {QStringLiteral("source-code-dark"), QStringLiteral("source-code-light")};
    for (int i = 0; i < 2; ++i) {
        const QString file = QStringLiteral("COLORS/") + names[i] + QStringLiteral(".plist");
        if (!QFileInfo(docsFolder + u'/' + file).isSymLink() && !QFileInfo::exists(docsFolder + u'/' + file))
            continue;
        QString problem;
        lists[i] = trestle::ColorManager::colorTexts(QStringLiteral("DOCS/COLORS/") + names[i], &problem);
        if (!lists[i]) {
            problems.append(unusable(file, problem));
            continue;
        }
        for (const auto &[name, text] : *lists[i])
            if (!isColorComponents(text))
                problems.append(
                    unusable(file, QStringLiteral("\"%1\" is \"%2\", not three or four numbers from 0 to 1").arg(name, text.left(80))));
    }
    if (lists[0] && lists[1]) {
        QSet<QString> light;
        for (const auto &entry : *lists[1])
            light.insert(entry.first);
        for (const auto &entry : *lists[0])
            if (!light.contains(entry.first))
                problems.append(
                    unusable(QStringLiteral("COLORS/source-code-light.plist"), QStringLiteral("no colour for \"%1\"").arg(entry.first)));
    }
    return problems;
}

// The documents under TOPICS, PAGES and SNIPPETS that the program reads as empty, each with why: a damaged
// or enciphered text, or one past what a document's text may be, which would stall its page.
QStringList unreadableDocuments(const QString &docsFolder)
{
    QStringList folders;
    for (const QString &area : {QStringLiteral("PAGES"), QStringLiteral("SNIPPETS"), QStringLiteral("TOPICS")}) {
        QDirIterator it(docsFolder + u'/' + area, {QStringLiteral("*.rtfd")}, QDir::Dirs, QDirIterator::Subdirectories);
        while (it.hasNext())
            folders.append(it.next());
    }
    folders.sort();
    QStringList problems;
    for (const QString &folder : std::as_const(folders)) {
        QTextDocument document;
        QString why;
        if (trestle::RtfdDocument::read(folder, document, &why) == trestle::RtfdDocument::Status::Unreadable)
            problems.append(unusable(QDir(docsFolder).relativeFilePath(folder), QStringLiteral("the text ") + why));
    }
    return problems;
}

} // namespace

bool DocumentationChecks::scanEmptyEntries(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for empty entry documents..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (!isEntry(*topic))
            continue;
        const auto document = context.loadCard(*topic, CardType::entry, false);
        if (document && document->toPlainText().trimmed().isEmpty()) {
            context.print(documentLabel(*topic) + QStringLiteral(" IS EMPTY"));
            found = true;
        }
    }
    printEnd(context, found, QStringLiteral("empty entry documents"));
    return found;
}

bool DocumentationChecks::scanPagesOfEntries(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for pages of entries without documents..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        const TopicList &subtopics = topic->subtopics();
        if (isEntry(*topic) || std::none_of(subtopics.cbegin(), subtopics.cend(), [](const TopicPtr &sub) { return isEntry(*sub); }))
            continue;
        bool any = false;
        for (CardType type : {CardType::head, CardType::main, CardType::tail})
            any = context.loadCard(*topic, type, false) != nullptr || any;
        if (!any) {
            context.print(QStringLiteral("File not found for head, main or tail: ") + documentLabel(*topic));
            found = true;
        }
    }
    printEnd(context, found, QStringLiteral("pages of entries without documents"));
    return found;
}

bool DocumentationChecks::scanPagesWithoutHead(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for pages without their head document..."));
    bool found = false;
    for (const TopicPtr &topic : topics) {
        if (isEntry(*topic) || context.loadCard(*topic, CardType::head, false))
            continue;
        const TopicList &subtopics = topic->subtopics();
        const bool hasCards = context.loadCard(*topic, CardType::main, false) || context.loadCard(*topic, CardType::tail, false) ||
                              std::any_of(subtopics.cbegin(), subtopics.cend(), [&](const TopicPtr &sub) {
                                  return isEntry(*sub) && context.loadCard(*sub, CardType::entry, false);
                              });
        if (hasCards) {
            context.print(documentLabel(*topic) + QStringLiteral(" HAS CARDS BUT NO HEAD DOCUMENT"));
            found = true;
        }
    }
    printEnd(context, found, QStringLiteral("pages without their head document"));
    return found;
}

bool DocumentationChecks::scanStrayDocuments(const TopicList &topics, const QString &docsFolder, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for documents of no topic..."));
    QSet<QString> read;
    for (const TopicPtr &topic : topics) {
        for (CardType type : {CardType::head, CardType::main, CardType::tail, CardType::entry})
            if (const std::optional<QString> folder = cardFolder(*topic, type))
                read.insert(*folder);
    }
    const QString topicsRoot = docsFolder + QStringLiteral("/TOPICS");
    QStringList stray;
    QDirIterator it(topicsRoot, {QStringLiteral("*.rtfd")}, QDir::Dirs, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = QDir(topicsRoot).relativeFilePath(it.next());
        if (!read.contains(folder))
            stray.append(folder);
    }
    stray.sort();
    for (const QString &folder : std::as_const(stray))
        context.print(QStringLiteral("TOPICS/") + folder + QStringLiteral(" BELONGS TO NO SHOWN TOPIC"));
    printEnd(context, !stray.isEmpty(), QStringLiteral("documents of no topic"));
    return !stray.isEmpty();
}

bool DocumentationChecks::scanExampleCode(const TopicList &topics, const std::function<bool(const QString &)> &showsNoCodeOfItsOwn,
                                          const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for live examples without their code..."));
    bool found = false;
    forEachCard(topics, context, [&](const Topic &topic, CardType, const QTextDocument &document) {
        const CardExamples card = examplesOfCard(document.toPlainText());
        if (card.strayCode > 0) {
            context.print(documentLabel(topic) + QStringLiteral(" HAS EXAMPLE CODE WITHOUT ITS EXAMPLE"));
            found = true;
        }
        for (const CardExample &example : card.examples) {
            if (!example.code && !showsNoCodeOfItsOwn(example.identifier)) {
                context.print(documentLabel(topic) + QStringLiteral(": EXAMPLE %1 HAS NO CODE BEFORE IT").arg(example.identifier));
                found = true;
            }
        }
    });
    printEnd(context, found, QStringLiteral("live examples without their code"));
    return found;
}

bool DocumentationChecks::scanPlaygroundCode(const TopicList &topics, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for code that cannot be opened as a playground..."));
    static const QRegularExpression playgroundBlock(QStringLiteral("\\[BEGIN PLAYGROUND\\](.*?)\\[END PLAYGROUND\\]"),
                                                    QRegularExpression::DotMatchesEverythingOption);
    bool found = false;
    forEachCard(topics, context, [&](const Topic &topic, CardType, const QTextDocument &document) {
        const QString text = document.toPlainText();
        for (const CardExample &example : examplesOfCard(text).examples) {
            if (example.code && !example.playground) {
                context.print(documentLabel(topic) +
                              QStringLiteral(": THE CODE OF EXAMPLE %1 IS NO PLAYGROUND BLOCK").arg(example.identifier));
                found = true;
            }
        }
        for (const QRegularExpressionMatch &block : playgroundBlock.globalMatch(text)) {
            if (!declaresExampleView(block.captured(1))) {
                context.print(documentLabel(topic) + QStringLiteral(": A PLAYGROUND BLOCK DECLARES NO VIEW NAMED ExampleView"));
                found = true;
            }
        }
    });
    printEnd(context, found, QStringLiteral("code that cannot be opened as a playground"));
    return found;
}

bool DocumentationChecks::scanExampleCodeViews(const TopicList &topics, const ExampleSources &sources, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for example code that writes views its example does not build..."));
    QSet<QString> viewTypes;
    for (const TopicPtr &topic : topics)
        if ((topic->type() == TopicType::view || topic->type() == TopicType::shape) && !topic->anchor() && !topic->name().contains(u'.'))
            viewTypes.insert(topic->name());
    bool found = false;
    forEachCard(topics, context, [&](const Topic &topic, CardType, const QTextDocument &document) {
        for (const CardExample &example : examplesOfCard(document.toPlainText()).examples) {
            const std::optional<QString> typeName = context.examples().exampleTypeName(example.identifier);
            const std::optional<QSet<QString>> names = typeName ? sources.namesUsedBy(*typeName) : std::nullopt;
            if (!example.code || !names)
                continue;
            QStringList missing;
            for (const QString &view : typesStartingLines(*example.code))
                if (viewTypes.contains(view) && !namesType(*names, view))
                    missing.append(view);
            missing.sort();
            for (const QString &view : std::as_const(missing))
                context.print(
                    documentLabel(topic) +
                    QStringLiteral(": THE CODE OF EXAMPLE %1 WRITES %2, WHICH ITS C++ NEVER NAMES").arg(example.identifier, view));
            found = found || !missing.isEmpty();
        }
    });
    printEnd(context, found, QStringLiteral("example code that writes views its example does not build"));
    return found;
}

bool DocumentationChecks::scanSharedPageLinks(const TopicList &topics, const QString &docsFolder, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for missing links in shared pages..."));
    const CardDocumentScans::FullcodeIndex index(topics);
    QStringList pages;
    QDirIterator it(docsFolder + QStringLiteral("/PAGES"), {QStringLiteral("*.rtfd")}, QDir::Dirs);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    bool found = false;
    for (const QString &folder : std::as_const(pages)) {
        QTextDocument document;
        if (trestle::RtfdDocument::read(folder, document) != trestle::RtfdDocument::Status::Read)
            continue;
        const QString name = QStringLiteral("PAGES/") + QFileInfo(folder).completeBaseName();
        for (const QString &link : CardDocumentScans::linkValues(document))
            found = CardDocumentScans::checkLink(link, name, index, context) || found;
    }
    printEnd(context, found, QStringLiteral("missing links in shared pages"));
    return found;
}

bool DocumentationChecks::scanSkippedTocLines(const QStringList &problems, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for table-of-contents lines the program leaves out..."));
    for (const QString &problem : problems)
        context.print(problem);
    printEnd(context, !problems.isEmpty(), QStringLiteral("table-of-contents lines left out"));
    return !problems.isEmpty();
}

bool DocumentationChecks::scanResourceFiles(const QString &docsFolder, const ScanContext &context)
{
    context.print(QStringLiteral("Started looking for files the program cannot use..."));
    QStringList problems;
    const auto check = [&](const QString &folder, const std::function<QString(const QString &path)> &problemOf) {
        for (const QString &name : resourceEntries(docsFolder + u'/' + folder))
            if (const QString problem = problemOf(docsFolder + u'/' + folder + u'/' + name); !problem.isEmpty())
                problems.append(unusable(folder + u'/' + name, problem));
    };
    check(QStringLiteral("Images"), [](const QString &path) {
        QString problem;
        sui::platform::readPictureFile(path, &problem);
        return problem;
    });
    check(QStringLiteral("Videos"), &videoProblem);
    check(QStringLiteral("Downloadables"), &sui::platform::whyNotRegularFile);
    problems += colorListProblems(docsFolder);
    problems += unreadableDocuments(docsFolder);
    for (const QString &problem : std::as_const(problems))
        context.print(problem);
    printEnd(context, !problems.isEmpty(), QStringLiteral("files the program cannot use"));
    return !problems.isEmpty();
}
