#include "MAIN/canvas/LinkTarget.h"

#include "MAIN/model/TopicTree.h"

namespace quillmark {

namespace {

QString beforeHash(const QString &text) { return text.section(QLatin1Char('#'), 0, 0); }

} // namespace

bool isAnchorLink(const QString &href)
{
    // The link stays text: parsing "anchor://" as a URL would lower-case the topic code.
    return href.section(QLatin1Char(':'), 0, 0) == QLatin1String("anchor");
}

LinkTarget linkTarget(const QString &fullcode, const TopicPtr &page, const TopicList &tocTreeTopics, const TopicList &allTopics)
{
    using Action = LinkTarget::Action;
    if (page) {
        for (const TopicPtr &subtopic : page->subtopics())
            if (subtopic->fullcode() == fullcode)
                return {Action::open, subtopic};
        const QString place = beforeHash(fullcode);
        for (const TopicPtr &subtopic : page->subtopics())
            if (beforeHash(subtopic->fullcode()) == place)
                return {Action::scrollInPage, subtopic};
        if (page->fullcode() == fullcode)
            return {Action::open, page};
    }
    if (const TopicPtr shown = findTopicByFullcode(fullcode, tocTreeTopics))
        return {Action::open, shown};
    if (const TopicPtr hidden = findTopicByFullcode(fullcode, allTopics))
        return {Action::hiddenByFilter, hidden};
    return {Action::unknown, nullptr};
}

} // namespace quillmark
