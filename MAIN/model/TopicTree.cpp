#include "MAIN/model/TopicTree.h"

namespace quillmark {

namespace {

bool isAscii(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool anchorsEqual(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || unicodeEquals(*a, *b);
}

bool corresponds(const Topic &a, const Topic &b) { return unicodeEquals(a.code(), b.code()) && anchorsEqual(a.anchor(), b.anchor()); }

// Whether a code equals one code under Unicode equivalence (unicodeEquals), quick for the many
// codes of a tree: an ASCII text is its own normal form, and only texts of its length
// normalise to it (nothing composes into ASCII), so the others are passed over unread.
class CodeMatch {
public:
    explicit CodeMatch(const QString &code) : m_code(code), m_ascii(isAscii(code)) {}
    bool operator()(const QString &candidate) const
    {
        if (m_ascii && candidate.size() != m_code.size())
            return false;
        return unicodeEquals(candidate, m_code);
    }

private:
    const QString &m_code;
    bool m_ascii;
};

TopicPtr findTopicWithCode(const CodeMatch &matches, const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        if (matches(topic->code()))
            return topic;
    }
    for (const TopicPtr &topic : topics) {
        if (TopicPtr found = findTopicWithCode(matches, topic->subtopics()))
            return found;
    }
    return nullptr;
}

// folded is the search text in case folding.
bool anyMatches(const QString &folded, const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        if (topic->foldedName().contains(folded) || anyMatches(folded, topic->subtopics()))
            return true;
    }
    return false;
}

} // namespace

bool unicodeEquals(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    if (isAscii(a) && isAscii(b))
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

TopicList searchTopics(const QString &text, const TopicList &topics, bool emptyMatchesAll)
{
    if (text.isEmpty())
        return emptyMatchesAll ? topics : TopicList();
    const QString folded = text.toCaseFolded();
    TopicList result;
    for (const TopicPtr &topic : topics) {
        if (topic->foldedName().contains(folded) || anyMatches(folded, topic->subtopics()))
            result.append(topic);
    }
    return result;
}

TopicPtr findTopicByCodeAndAnchor(const QString &code, const std::optional<QString> &anchor, const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        if (unicodeEquals(topic->code(), code) && anchorsEqual(topic->anchor(), anchor))
            return topic;
    }
    for (const TopicPtr &topic : topics) {
        if (TopicPtr found = findTopicByCodeAndAnchor(code, anchor, topic->subtopics()))
            return found;
    }
    return nullptr;
}

TopicPtr findTopicByFullcode(const std::optional<QString> &fullcode, const TopicList &topics)
{
    if (!fullcode)
        return nullptr;
    for (const TopicPtr &topic : topics) {
        if (unicodeEquals(topic->fullcode(), *fullcode))
            return topic;
    }
    for (const TopicPtr &topic : topics) {
        if (TopicPtr found = findTopicByFullcode(fullcode, topic->subtopics()))
            return found;
    }
    return nullptr;
}

TopicPtr findTopicByCode(const QString &code, const TopicList &topics) { return findTopicWithCode(CodeMatch(code), topics); }

std::optional<CodeAndAnchor> readFullcode(const QString &fullcode)
{
    const QStringList pieces = fullcode.split(u'/', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    CodeAndAnchor result{pieces.at(0), std::nullopt};
    if (pieces.size() > 1)
        result.anchor = pieces.at(1);
    return result;
}

TopicPtr topicForFullcode(const QString &fullcode, bool anchorFallback, const TopicList &topics)
{
    const std::optional<CodeAndAnchor> key = readFullcode(fullcode);
    if (!key)
        return nullptr;
    if (TopicPtr found = findTopicByCodeAndAnchor(key->code, key->anchor, topics))
        return found;
    if (!anchorFallback)
        return nullptr;
    const TopicPtr byCode = findTopicByCode(key->code, topics);
    if (!byCode)
        return nullptr;
    TopicPtr result = byCode->copy();
    result->setAnchor(key->anchor);
    return result;
}

std::pair<QString, std::optional<QString>> splitAnchorLink(const QString &text)
{
    const QStringList parts = text.split(u'#');
    if (parts.size() < 2)
        return {text, std::nullopt};
    return {parts.at(0), parts.at(1)};
}

void mergeTopicTree(const TopicList &newTopics, TopicList &displayed)
{
    auto firstCorresponding = [](const Topic &topic, const TopicList &list) -> TopicPtr {
        for (const TopicPtr &candidate : list) {
            if (corresponds(*candidate, topic))
                return candidate;
        }
        return nullptr;
    };

    for (const TopicPtr &wanted : newTopics) {
        if (TopicPtr shown = firstCorresponding(*wanted, displayed))
            shown->setName(wanted->name());
        else
            displayed.append(wanted->copy());
    }

    QList<qsizetype> unwanted;
    for (qsizetype i = 0; i < displayed.size(); ++i) {
        if (TopicPtr wanted = firstCorresponding(*displayed.at(i), newTopics))
            mergeTopicTree(wanted->subtopics(), displayed[i]->subtopics());
        else
            unwanted.append(i);
    }
    for (qsizetype i = unwanted.size() - 1; i >= 0; --i)
        displayed.removeAt(unwanted.at(i));

    for (qsizetype j = 0; j < newTopics.size(); ++j) {
        const QString fullcode = newTopics.at(j)->fullcode();
        for (qsizetype from = 0; from < displayed.size(); ++from) {
            if (unicodeEquals(displayed.at(from)->fullcode(), fullcode)) {
                TopicPtr moving = displayed.takeAt(from);
                displayed.insert(std::min(j, displayed.size()), moving);
                break;
            }
        }
    }
}

namespace {

// Read-only walk: a non-const subtopics list would detach (and so write to) every topic of the tree.
void linkChildren(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        const TopicList &children = std::as_const(*topic).subtopics();
        // Most children have their parent already (every window links the whole table of contents):
        // only the others are written to.
        for (const TopicPtr &child : children) {
            if (!child->hasParent(topic))
                child->setParent(topic);
        }
        linkChildren(children);
    }
}

} // namespace

TopicList &linkParents(TopicList &topics)
{
    linkChildren(topics);
    return topics;
}

void inheritLocations(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        if (topic->location().isEmpty()) {
            if (TopicPtr parent = topic->parent(); parent && !parent->location().isEmpty())
                topic->setLocation(parent->location());
        }
        inheritLocations(topic->subtopics());
    }
}

} // namespace quillmark
