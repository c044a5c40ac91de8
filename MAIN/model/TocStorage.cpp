#include "MAIN/model/TocStorage.h"

#include "MAIN/model/TopicTree.h"
#include "MAIN/model/VersionComponents.h"
#include "Trestle/Bundle.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace quillmark {

namespace {

const QStringList listNames = {
    QStringLiteral("protocols"), QStringLiteral("shapes"),   QStringLiteral("views"),  QStringLiteral("structs"),
    QStringLiteral("scenes"),    QStringLiteral("wrappers"), QStringLiteral("styles"), QStringLiteral("env-values"),
};

// What the sidebar calls each list, in the order of listNames.
const QStringList listTitles = {
    QStringLiteral("Protocols"), QStringLiteral("Shapes"),
    QStringLiteral("Views"),     QStringLiteral("Structures"),
    QStringLiteral("Scenes"),    QStringLiteral("Property Wrappers"),
    QStringLiteral("Styles"),    QStringLiteral("Environment Values"),
};

// Why list i, read from name (without ".toc") as these lines with these problems, gave no topic.
TocStorage::UnreadableList unreadableList(int i, const QString &name, const QStringList &lines, const QStringList &problems)
{
    const QString file = name + QStringLiteral(".toc");
    QString reason;
    if (!problems.isEmpty())
        reason = problems.constFirst().mid(file.size() + 2);
    else if (lines.isEmpty() && !QFileInfo::exists(trestle::resourceRoot() + u'/' + file))
        reason = QStringLiteral("the file is missing");
    else
        reason = QStringLiteral("it lists no topics");
    return {listTitles.at(i), file, reason};
}

bool isLineBreak(char16_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i).unicode())) {
            lines.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.mid(start));
    return lines;
}

bool isCommentOrBlank(const QString &line)
{
    if (line.startsWith(QLatin1String("//")))
        return true;
    for (QChar c : line) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

TopicPtr makeFileRoot()
{
    auto root = std::make_shared<Topic>();
    root->setType(TopicType::view);
    root->setMarked(true);
    return root;
}

// "init(" in an initializer's name becomes its container's name: init(_:) under Text is Text(_:).
void applyInitializerRename(Topic &topic, const Topic *skipContainer = nullptr)
{
    if (!topic.name().startsWith(QLatin1String("init(")))
        return;
    const Topic *container = &topic;
    TopicPtr holder;
    while (container && !isContainerType(container->type())) {
        holder = container->parent();
        container = holder.get();
    }
    if (skipContainer && container == skipContainer)
        return;
    const QString name = container ? container->name() : QStringLiteral("?");
    QString renamed = topic.name();
    renamed.replace(QLatin1String("init("), name + u'(');
    topic.setName(renamed);
}

// Unicode code point order of two UTF-16 texts.
int compareCodePoints(const QString &a, const QString &b)
{
    auto fix = [](char16_t c) -> unsigned {
        // Surrogates stand for code points above every other UTF-16 unit.
        if (c >= 0xD800)
            return c >= 0xE000 ? c - 0x800u : c + 0x2000u;
        return c;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y)
            return fix(x) < fix(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Bounds for damaged files: no real line comes near them, and past them parsing, sorting
// and freeing the tree would take too long or too deep a stack.
constexpr qsizetype maximumLineLength = 4096;
constexpr size_t maximumNesting = 100;

// Where the reader tells what it leaves out: a console line, and the store's list of problems
// when there is one. `firstLine` is the file's line number of the first line parsed.
struct TocProblems {
    QString file;
    QStringList *list = nullptr;
    qsizetype firstLine = 1;

    void report(const QString &text) const
    {
        const QString line = file.isEmpty() ? text : file + QStringLiteral(": ") + text;
        std::printf("%s\n", qPrintable(line));
        if (list)
            list->append(line);
    }
    long long lineNumber(qsizetype position) const { return (long long)(firstLine + position); }
};

TopicPtr parseLines(const QStringList &lines, bool renameAgainstRoot, const TocProblems &problems = {})
{
    struct Frame {
        Topic *parent;
        int level;
        bool section;
    };
    const TopicPtr root = makeFileRoot();
    std::vector<Frame> frames{{root.get(), 0, true}};

    // Each turn either consumes the line or closes a level; a level is opened only for a
    // line that it then consumes, so no line is read twice and the loop always ends.
    qsizetype position = 0;
    bool toldTooDeep = false;
    while (position < lines.size()) {
        const QString &line = lines.at(position);
        if (line.size() > maximumLineLength) {
            problems.report(QStringLiteral("Skipping table-of-contents line %1 of %2 characters (at most %3)")
                                .arg(problems.lineNumber(position))
                                .arg(line.size())
                                .arg(maximumLineLength));
            ++position;
            continue;
        }
        if (isCommentOrBlank(line)) {
            ++position;
            continue;
        }
        const Frame frame = frames.back();
        int depth = indentation(line);
        if (depth > frame.level && frames.size() > maximumNesting) {
            if (!toldTooDeep)
                problems.report(QStringLiteral("Table-of-contents lines from line %1 on are nested deeper than %2 "
                                               "levels; kept at that depth")
                                    .arg(problems.lineNumber(position))
                                    .arg(maximumNesting));
            toldTooDeep = true;
            depth = frame.level;
        }
        if (depth < frame.level) {
            frames.pop_back();
            continue;
        }
        if (depth > frame.level) {
            if (!frame.parent->subtopics().isEmpty()) {
                frames.push_back({frame.parent->subtopics().constLast().get(), depth, false});
            } else {
                // An indented first entry: it and its like become entries of this level.
                std::puts("what am I doing here?");
                frames.push_back({frame.parent, depth, frame.section});
            }
            continue;
        }
        ++position;
        if (tocLineFieldCount(line) < 4) {
            problems.report(QStringLiteral("Skipping table-of-contents line %1 with fewer than 4 fields: %2")
                                .arg(problems.lineNumber(position - 1))
                                .arg(line));
            continue;
        }
        TopicPtr topic = Topic::fromTocLine(line, frame.section);
        topic->setParent(frame.parent->shared_from_this());
        applyInitializerRename(*topic, renameAgainstRoot ? nullptr : root.get());
        frame.parent->subtopics().append(std::move(topic));
    }
    sortTree(*root);
    return root;
}

// A full code as the appendix's section names are compared with it (unicodeEquals).
QString appendixKey(const QString &fullcode) { return fullcode.normalized(QString::NormalizationForm_C); }

// The topics of the lists, each followed by the sections placed after it (the last placed
// first) and theirs in turn, depth first without recursion: sections may follow one another
// arbitrarily deep.
void appendPlaced(const QList<const TopicList *> &lists, const QHash<const Topic *, QList<const TopicList *>> &after, TopicList &placed)
{
    struct Frame {
        const TopicList *topics;
        qsizetype next;
    };
    std::vector<Frame> stack;
    for (auto list = lists.crbegin(); list != lists.crend(); ++list)
        stack.push_back({*list, 0});
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next == frame.topics->size()) {
            stack.pop_back();
            continue;
        }
        const TopicPtr &topic = frame.topics->at(frame.next++);
        placed.append(topic);
        for (const TopicList *section : after.value(topic.get()))
            stack.push_back({section, 0});
    }
}

void adoptInsertedTopics(const TopicList &topics, const TopicPtr &parent)
{
    for (const TopicPtr &topic : topics) {
        topic->setParent(parent);
        applyInitializerRename(*topic);
        adoptInsertedTopics(topic->subtopics(), topic);
    }
}

bool isAsciiCode(const QString &code)
{
    return std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The codes of the trees in their composed form, the one an ASCII code is equal to under
// Unicode equivalence when it is equal at all (unicodeEquals).
void collectTopicCodes(const TopicList &topics, QSet<QString> &codes)
{
    for (const TopicPtr &topic : topics) {
        const QString &code = topic->code();
        codes.insert(isAsciiCode(code) ? code : code.normalized(QString::NormalizationForm_C));
        collectTopicCodes(topic->subtopics(), codes);
    }
}

// Inserts an appendix's sections into the target's subtopics in one pass, however many there
// are. Each goes where it would if inserted in turn: "__top" at the start, after the first
// subtopic with the section's full code (also one inserted before it), at the end for
// "__bottom" or a code no subtopic has. Of two subtopics with one full code, the one there
// first stays first unless the other came at the top.
void placeAppendixSections(const TopicPtr &target, const TocStorage::AppendixSections &sections)
{
    const TopicList original = target->subtopics();
    // The first subtopic of each full code: the last inserted going backwards is the first.
    QHash<QString, const Topic *> first;
    for (auto topic = original.crbegin(); topic != original.crend(); ++topic)
        first.insert(appendixKey((*topic)->fullcode()), topic->get());

    QList<const TopicList *> top, bottom;
    QHash<const Topic *, QList<const TopicList *>> after;
    qsizetype inserted = 0;
    for (const auto &[name, topics] : sections) {
        const bool atTop = name == QLatin1String("__top");
        const Topic *anchor = atTop || name == QLatin1String("__bottom") ? nullptr : first.value(appendixKey(name));
        if (atTop)
            top.prepend(&topics);
        else if (anchor)
            after[anchor].append(&topics);
        else
            bottom.append(&topics);
        if (atTop) {
            for (auto topic = topics.crbegin(); topic != topics.crend(); ++topic)
                first.insert(appendixKey((*topic)->fullcode()), topic->get());
        } else {
            for (const TopicPtr &topic : topics) {
                const QString key = appendixKey(topic->fullcode());
                if (!first.contains(key))
                    first.insert(key, topic.get());
            }
        }
        for (const TopicPtr &topic : topics)
            topic->setSection(false);
        inserted += topics.size();
        adoptInsertedTopics(topics, target);
    }
    if (inserted == 0)
        return;
    TopicList placed;
    placed.reserve(original.size() + inserted);
    appendPlaced(top, after, placed);
    appendPlaced({&original}, after, placed);
    appendPlaced(bottom, after, placed);
    target->subtopics() = std::move(placed);
}

void collectIntroduced(const TopicList &topics, QList<QStringList> &seen)
{
    for (const TopicPtr &topic : topics) {
        for (Platform platform : allPlatforms) {
            const PlatformVersion *version = topic->versions().find(platform);
            if (version && version->introduced && !version->introduced->isEmpty()) {
                QStringList &list = seen[static_cast<int>(platform)];
                if (!list.contains(*version->introduced))
                    list.append(*version->introduced);
            }
        }
        collectIntroduced(topic->subtopics(), seen);
    }
}

} // namespace

int indentation(QStringView line)
{
    int count = 0;
    while (count < line.size() && (line[count] == u' ' || line[count] == u'\t'))
        ++count;
    return count;
}

void sortTopics(TopicList &topics)
{
    struct Keyed {
        int type;
        QString key;
        TopicPtr topic;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(topics.size()));
    for (const TopicPtr &topic : topics)
        keyed.push_back({static_cast<int>(topic->type()), topic->name().toLower().normalized(QString::NormalizationForm_C), topic});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.type != b.type)
            return a.type < b.type;
        return compareCodePoints(a.key, b.key) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        topics[qsizetype(i)] = std::move(keyed[i].topic);
}

void sortTree(Topic &root)
{
    TopicList &level = root.subtopics();
    const bool hasBranches = std::any_of(level.cbegin(), level.cend(), [](const TopicPtr &topic) { return !topic->subtopics().isEmpty(); });
    if (!hasBranches)
        return;
    sortTopics(level);
    for (const TopicPtr &topic : level)
        sortTree(*topic);
}

TocStorage::TocStorage()
{
    read();
    buildIndex();
}

TocStorage::TocStorage(InBackground)
{
    m_reader = std::jthread([this] {
        read();
        // The sidebar's first paint asks for them.
        knownVersions();
        buildIndex();
    });
}

std::unique_ptr<TocStorage> TocStorage::readInBackground() { return std::unique_ptr<TocStorage>(new TocStorage(InBackground())); }

TocStorage::~TocStorage() = default;

void TocStorage::read()
{
    QList<QPair<QString, AppendixSections>> appendices;
    for (const QString &path : appendixPaths())
        appendices.append({path, loadAppendix(path, &m_problems)});

    TopicList *lists[] = {&m_tocProtocols, &m_tocShapes,   &m_tocViews,  &m_tocStructs,
                          &m_tocScenes,    &m_tocWrappers, &m_tocStyles, &m_tocEnvValues};
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("DOCS/TOC/") + listNames.at(i);
        const qsizetype problemsBefore = m_problems.size();
        const QStringList lines = readTocResource(name, &m_problems);
        const TopicPtr root = parseLines(lines, true, {name + QStringLiteral(".toc"), &m_problems});
        m_roots.append(root);
        *lists[i] = root->subtopics();
        if (lists[i]->isEmpty())
            m_unreadableLists.append(unreadableList(i, name, lines, m_problems.mid(problemsBefore)));
    }
    for (TopicList *list : lists)
        insertAppendices(*list, appendices);
    // Every list is pruned before any takes its parents and locations, so that a topic copied for its
    // second place is copied as the files have it.
    QSet<const Topic *> met;
    for (TopicList *list : lists)
        *list = pruneUnmarked(*list, met);
    for (TopicList *list : lists) {
        linkParents(*list);
        inheritLocations(*list);
    }
    m_read.count_down();
}

// Reads the topics only: the first window works on them meanwhile.
void TocStorage::buildIndex()
{
    m_topicIndex = TopicIndex(joinedLists());
    m_indexed.count_down();
}

TopicList TocStorage::allTopics() const
{
    m_read.wait();
    return joinedLists();
}

TopicList TocStorage::joinedLists() const
{
    return m_tocProtocols + m_tocScenes + m_tocShapes + m_tocViews + m_tocStructs + m_tocWrappers + m_tocStyles + m_tocEnvValues;
}

TopicList TocStorage::topicsWithoutEnvValues() const
{
    m_read.wait();
    return m_tocProtocols + m_tocShapes + m_tocViews + m_tocStructs + m_tocScenes + m_tocWrappers + m_tocStyles;
}

const KnownVersions &TocStorage::knownVersions() const
{
    std::call_once(m_knownVersionsOnce, [this] { m_knownVersions = introducedVersions(); });
    return m_knownVersions;
}

KnownVersions TocStorage::introducedVersions() const
{
    QList<QStringList> seen(4);
    collectIntroduced(allTopics(), seen);
    KnownVersions known;
    for (Platform platform : allPlatforms) {
        QStringList versions = seen.at(static_cast<int>(platform));
        std::stable_sort(versions.begin(), versions.end(),
                         [](const QString &a, const QString &b) { return versionComponents(a) < versionComponents(b); });
        known.insert(platform, versions);
    }
    return known;
}

QStringList TocStorage::readTocResource(const QString &name, QStringList *problems) const
{
    const TocProblems file{name + QStringLiteral(".toc"), problems};
    QString refusal;
    const QString path = trestle::resourcePath(name + QStringLiteral(".toc"), &refusal);
    if (path.isEmpty()) {
        if (!refusal.isEmpty())
            file.report(refusal);
        return {};
    }
    // A named pipe or a device would block the start; only files are read.
    if (!QFileInfo(path).isFile()) {
        file.report(QStringLiteral("not a regular file"));
        return {};
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.report(input.errorString());
        return {};
    }
    const QByteArray bytes = input.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        file.report(QStringLiteral("the file is not valid UTF-8 text"));
        return {};
    }
    return splitLines(text);
}

TocStorage::AppendixSections TocStorage::loadAppendix(const QString &path, QStringList *problems) const
{
    const QString name = QStringLiteral("DOCS/TOPICS/") + path + QStringLiteral("/__appendix");
    const QStringList lines = readTocResource(name, problems);
    struct Group {
        QString name;
        QStringList lines;
        qsizetype firstLine;
    };
    // A later group of a name replaces the earlier one in its place.
    QList<Group> groups;
    QHash<QString, qsizetype> groupIndex;
    auto store = [&groups, &groupIndex](Group group) {
        if (group.lines.isEmpty())
            return;
        if (const auto existing = groupIndex.constFind(group.name); existing != groupIndex.constEnd()) {
            groups[*existing] = std::move(group);
            return;
        }
        groupIndex.insert(group.name, groups.size());
        groups.append(std::move(group));
    };

    Group group{QStringLiteral("__top"), {}, 1};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(u'~')) {
            store(std::exchange(group, Group{line.mid(1), {}, i + 2}));
        } else {
            group.lines.append(line);
        }
    }
    store(std::move(group));

    AppendixSections sections;
    for (const Group &g : groups)
        sections.append({g.name, parseLines(g.lines, false, {name + QStringLiteral(".toc"), problems, g.firstLine})->subtopics()});
    return sections;
}

TopicPtr TocStorage::parseToc(const QStringList &lines) { return parseLines(lines, true); }

void TocStorage::insertAppendices(TopicList &list, const QList<QPair<QString, AppendixSections>> &appendices)
{
    // Most appendices belong in none of the lists but one: a code the list does not hold in
    // any form is passed over without a walk through the whole tree.
    QSet<QString> codes;
    collectTopicCodes(list, codes);
    for (const auto &[path, sections] : appendices) {
        const QString code = path.section(u'/', -1);
        if (isAsciiCode(code) && !codes.contains(code))
            continue;
        if (const TopicPtr target = findTopicByCode(code, list)) {
            placeAppendixSections(target, sections);
            for (const auto &section : sections)
                collectTopicCodes(section.second, codes);
        }
    }
}

TopicList TocStorage::pruneUnmarked(const TopicList &topics, QSet<const Topic *> &met)
{
    TopicList result;
    result.reserve(topics.size());
    for (const TopicPtr &topic : topics) {
        TopicPtr kept = topic;
        if (met.contains(topic.get()))
            kept = topic->copy();
        else
            met.insert(topic.get());
        kept->setSubtopics(pruneUnmarked(topic->subtopics(), met));
        if (kept->subtopics().isEmpty() && kept->marked() != true)
            continue;
        result.append(std::move(kept));
    }
    return result;
}

const QStringList &TocStorage::appendixPaths()
{
    static const QStringList paths = {
        QStringLiteral("wrappers/SectionedFetchRequest"),
        QStringLiteral("wrappers/Binding"),
        QStringLiteral("wrappers/FetchRequest"),
        QStringLiteral("scenes/DocumentGroup"),
        QStringLiteral("styles/PrimitiveButtonStyle/PrimitiveButtonStyle-struct"),
        QStringLiteral("views/LazyHStack"),
        QStringLiteral("views/SceneView"),
        QStringLiteral("views/LazyHGrid"),
        QStringLiteral("views/NavigationSplitView"),
        QStringLiteral("views/Picker"),
        QStringLiteral("views/OutlineSubgroupChildren"),
        QStringLiteral("views/PhotosPicker"),
        QStringLiteral("views/NavigationStack"),
        QStringLiteral("views/TimelineView"),
        QStringLiteral("views/Never"),
        QStringLiteral("views/SpriteView"),
        QStringLiteral("views/LazyVStack"),
        QStringLiteral("views/AnyView"),
        QStringLiteral("views/Image"),
        QStringLiteral("views/Canvas"),
        QStringLiteral("views/Optional"),
        QStringLiteral("views/Table/Table-collection"),
        QStringLiteral("views/Table/Table-builder"),
        QStringLiteral("views/Menu"),
        QStringLiteral("views/ColorPicker"),
        QStringLiteral("views/LazyVGrid"),
        QStringLiteral("views/ScrollViewReader"),
        QStringLiteral("protocols/TimelineSchedule"),
        QStringLiteral("protocols/WidgetConfiguration"),
        QStringLiteral("protocols/NSViewControllerRepresentable"),
        QStringLiteral("protocols/TimelineEntry"),
        QStringLiteral("protocols/UIViewRepresentable"),
        QStringLiteral("protocols/NSViewRepresentable"),
        QStringLiteral("protocols/MapAnnotationProtocol"),
        QStringLiteral("protocols/PreviewContext"),
        QStringLiteral("protocols/LayoutProtocol/layout-types"),
        QStringLiteral("protocols/LayoutProtocol/layout-other"),
        QStringLiteral("protocols/AnimatableModifier"),
        QStringLiteral("protocols/VectorArithmetic"),
        QStringLiteral("protocols/ViewProtocol/view-access-custom-content"),
        QStringLiteral("protocols/ViewProtocol/view-config-toolbar-items"),
        QStringLiteral("protocols/ViewProtocol/view-presenting-sheets"),
        QStringLiteral("protocols/ViewProtocol/view-styling"),
        QStringLiteral("protocols/ViewProtocol/view-access-content-desc"),
        QStringLiteral("protocols/ViewProtocol/view-config-nav-doc"),
        QStringLiteral("protocols/ViewProtocol/view-search/view-search-token"),
        QStringLiteral("protocols/ViewProtocol/view-search/view-search-text"),
        QStringLiteral("protocols/ViewProtocol/view-animations"),
        QStringLiteral("protocols/ViewProtocol/view-config-touchbar"),
        QStringLiteral("protocols/ViewProtocol/view-tinting"),
        QStringLiteral("protocols/ViewProtocol/view-access-rotor"),
        QStringLiteral("protocols/ViewProtocol/view-hit-test"),
        QStringLiteral("protocols/ViewProtocol/view-keyboard"),
        QStringLiteral("protocols/ViewProtocol/view-taps"),
        QStringLiteral("protocols/ViewProtocol/view-symbol-appearance"),
        QStringLiteral("protocols/TimelineProvider"),
        QStringLiteral("protocols/UIViewControllerRepresentable"),
        QStringLiteral("protocols/DropDelegate"),
        QStringLiteral("protocols/IntentTimelineProvider"),
        QStringLiteral("protocols/FocusedValueKey"),
        QStringLiteral("protocols/WKInterfaceObjectRepresentable"),
        QStringLiteral("protocols/FileDocument"),
        QStringLiteral("protocols/Commands"),
        QStringLiteral("protocols/AccessibilityRotorContent"),
        QStringLiteral("protocols/ReferenceFileDocument"),
    };
    return paths;
}

} // namespace quillmark
