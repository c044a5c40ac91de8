#include "MAIN/model/Topic.h"

#include "MAIN/model/TopicFilter.h"
#include "MAIN/model/VersionComponents.h"
#include "Trestle/FontSubstitution.h"

#include <QHash>

#include <QGuiApplication>

namespace quillmark {

namespace {

// A name's case folding, read without the Unicode tables for the ASCII names that are nearly all of them.
QString caseFoldedName(const QString &name)
{
    bool upper = false;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toCaseFolded();
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper)
        return name;
    QString folded = name;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return folded;
}

} // namespace

Topic::Topic(TopicType type, const QString &name, const TopicList &subtopics, const QString &location, const QString &code,
             const std::optional<QString> &anchor, bool topicSelectable, bool section, QObject *vc, std::optional<bool> marked,
             const TopicPtr &parent, const PlatformVersions &versions, bool noshow, bool expanded)
    : m_type(type),
      m_name(name),
      m_foldedName(caseFoldedName(name)),
      m_location(location),
      m_subtopics(subtopics),
      m_code(code),
      m_topicSelectable(topicSelectable),
      m_section(section),
      m_anchor(anchor),
      m_vc(vc),
      m_marked(marked),
      m_parent(parent),
      m_versions(versions),
      m_noshow(noshow),
      m_expanded(expanded)
{
}

namespace {

// Fills parts with the first N "|"-separated fields (empty ones count) and returns how
// many fields the line has in all.
template <size_t N>
qsizetype splitFields(QStringView line, std::array<QStringView, N> &parts)
{
    qsizetype count = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = line.indexOf(u'|', start);
        const QStringView field = at < 0 ? line.mid(start) : line.mid(start, at - start);
        if (size_t(count) < N)
            parts[size_t(count)] = field;
        ++count;
        if (at < 0)
            return count;
        start = at + 1;
    }
}

} // namespace

// Version texts and locations repeat on almost every line: one shared copy of each saves
// most of the reader's allocations. Per thread, and small texts only.
static QString sharedText(QStringView text)
{
    if (text.isEmpty() || text.size() > 24)
        return text.toString();
    thread_local QHash<QStringView, QString> texts;
    if (const auto found = texts.constFind(text); found != texts.constEnd())
        return *found;
    QString copy = text.toString();
    if (texts.size() < 4096)
        texts.insert(QStringView(copy), copy); // the key views the stored copy's data, which it shares
    return copy;
}

// The availability of a table-of-contents line from its four version columns, shared with the lines
// before that had the same columns (most have). Per thread, and a bounded number of them.
static PlatformVersions sharedVersions(QStringView columnsText, const std::array<QStringView, 4> &columns)
{
    thread_local QHash<QStringView, std::pair<QString, PlatformVersions>> seen;
    if (const auto found = seen.constFind(columnsText); found != seen.constEnd())
        return found->second;
    // The columns run iOS, macOS, tvOS, watchOS.
    constexpr Platform platforms[4] = {Platform::iOS, Platform::macOS, Platform::tvOS, Platform::watchOS};
    PlatformVersions versions;
    for (int i = 0; i < 4; ++i) {
        if (std::optional<PlatformVersion> version = parseVersionSpec(columns[size_t(i)]))
            versions.insert(platforms[i], *version);
    }
    if (seen.size() < 4096) {
        QString key = columnsText.toString();
        const QStringView view(key); // views the stored copy's data, which it shares
        seen.insert(view, {std::move(key), versions});
    }
    return versions;
}

int tocLineFieldCount(QStringView line) { return int(line.count(u'|')) + 1; }

TopicLocation parseTopicLocation(QStringView column)
{
    TopicLocation result;
    QStringView rest = column;
    const qsizetype colon = column.indexOf(u':');
    if (colon >= 0) {
        result.location = sharedText(column.left(colon));
        const qsizetype nextColon = column.indexOf(u':', colon + 1);
        rest = nextColon < 0 ? column.mid(colon + 1) : column.mid(colon + 1, nextColon - colon - 1);
    }
    const qsizetype slash = rest.indexOf(u'/');
    if (slash < 0) {
        result.code = rest.toString();
        return result;
    }
    result.code = rest.left(slash).toString();
    const qsizetype nextSlash = rest.indexOf(u'/', slash + 1);
    result.anchor = (nextSlash < 0 ? rest.mid(slash + 1) : rest.mid(slash + 1, nextSlash - slash - 1)).toString();
    return result;
}

std::optional<PlatformVersion> parseVersionSpec(QStringView column)
{
    if (column.isEmpty())
        return std::nullopt;
    PlatformVersion version;
    if (column == u"!")
        return version;
    QStringView head = column;
    const qsizetype comma = column.indexOf(u',');
    if (comma >= 0) {
        head = column.left(comma);
        const qsizetype nextComma = column.indexOf(u',', comma + 1);
        version.obsoleted = sharedText(nextComma < 0 ? column.mid(comma + 1) : column.mid(comma + 1, nextComma - comma - 1));
    }
    const qsizetype dash = head.indexOf(u'-');
    if (dash < 0) {
        version.introduced = sharedText(head);
    } else {
        version.introduced = sharedText(head.left(dash));
        const qsizetype nextDash = head.indexOf(u'-', dash + 1);
        version.deprecated = sharedText(nextDash < 0 ? head.mid(dash + 1) : head.mid(dash + 1, nextDash - dash - 1));
    }
    return version;
}

TopicPtr Topic::fromTocLine(QStringView line, bool section)
{
    std::array<QStringView, 10> fields;
    const qsizetype count = splitFields(line, fields);

    auto topic = std::make_shared<Topic>();
    topic->m_section = section;
    topic->m_type = topicTypeFromCode(fields[0].trimmed());
    if (count > 1)
        topic->m_topicSelectable = fields[1] == u"1";
    if (count > 2)
        topic->setName(fields[2].toString());
    if (count > 3) {
        TopicLocation location = parseTopicLocation(fields[3]);
        topic->m_location = std::move(location.location);
        topic->m_code = std::move(location.code);
        topic->m_anchor = std::move(location.anchor);
    }
    if (count > 4)
        topic->m_marked = fields[4] == u"1";
    if (count >= 9) {
        const QStringView columnsText(fields[5].data(), fields[8].data() + fields[8].size());
        topic->m_versions = sharedVersions(columnsText, {fields[5], fields[6], fields[7], fields[8]});
    }
    if (count >= 10)
        topic->m_noshow = fields[9] == u"noshow";
    return topic;
}

void Topic::setName(const QString &name)
{
    m_name = name;
    m_foldedName = caseFoldedName(name);
}

QString Topic::fullcode() const { return m_anchor ? m_code + u'/' + *m_anchor : m_code; }

QString Topic::description() const { return QStringLiteral("Topic: ") + fullcode(); }

TopicPtr Topic::copy() const { return std::make_shared<Topic>(*this); }

QFont Topic::titleFont(double zoom) const
{
    const bool standard = zoom == 0;
    if (m_section) {
        QFont font = QGuiApplication::font();
        font.setBold(true);
        font.setPointSizeF(standard ? 15.6 : 13 * zoom);
        return font;
    }
    QFont font = QGuiApplication::font();
    const double size = standard ? 14.4 : 12 * zoom;
    if (m_type == TopicType::method)
        return trestle::substitutedFont(QStringLiteral("Menlo"), size);
    font.setPointSizeF(size);
    return font;
}

namespace {

// The nearest ancestor that is no folder, whose badge a folder shows.
TopicPtr badgeAncestor(const Topic &folder)
{
    TopicPtr ancestor = folder.parent();
    while (ancestor && ancestor->type() == TopicType::folder)
        ancestor = ancestor->parent();
    return ancestor;
}

} // namespace

QString Topic::iconLetter() const
{
    if (m_type != TopicType::folder)
        return topicTypeBadgeLetter(m_type);
    const TopicPtr ancestor = badgeAncestor(*this);
    return ancestor ? topicTypeBadgeLetter(ancestor->type()) : QStringLiteral("?");
}

SystemColor Topic::iconColor() const
{
    if (m_type != TopicType::folder)
        return topicTypeBadgeColor(m_type);
    const TopicPtr ancestor = badgeAncestor(*this);
    return ancestor ? topicTypeBadgeColor(ancestor->type()) : SystemColor::black;
}

bool Topic::isFlagged(Platform platform, ComparisonOperator op, const QString &version) const
{
    const PlatformVersion *entry = m_versions.find(platform);
    if (!entry || !entry->introduced)
        return false;
    if (version.isEmpty())
        return false;
    if (versionComponents(version) == VersionComponents{})
        return false;
    if (op == ComparisonOperator::ignore)
        return false;
    // The flag operators other than ignore share their raw values with the filter operators.
    return versionRelationHolds(*entry->introduced, op, version);
}

bool Topic::isFlagged(const FlagConfiguration &configuration) const
{
    for (Platform platform : {Platform::macOS, Platform::iOS, Platform::watchOS, Platform::tvOS}) {
        if (isFlagged(platform, configuration.operatorFor(platform), configuration.versionFor(platform)))
            return true;
    }
    return false;
}

bool Topic::hasFlaggedSibling(const FlagConfiguration &configuration) const
{
    const TopicPtr holder = parent();
    if (!holder)
        return false;
    for (const TopicPtr &sibling : holder->subtopics()) {
        if (sibling->isFlagged(configuration))
            return true;
    }
    return false;
}

std::optional<QString> Topic::containerName(const Topic *topic)
{
    TopicPtr holder;
    while (topic) {
        if (isContainerType(topic->type()))
            return topic->name();
        holder = topic->parent();
        topic = holder.get();
    }
    return std::nullopt;
}

} // namespace quillmark
