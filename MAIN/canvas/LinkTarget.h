#pragma once

#include "MAIN/model/Topic.h"

#include <QString>

namespace quillmark {

// Where an "anchor://" link leads from the page shown.
struct LinkTarget {
    enum class Action {
        open, // load topic (in this tab, or a new one when asked)
        scrollInPage, // a place inside a card of this page: scroll there only
        unknown, // no topic has the code: beep and log
        hiddenByFilter, // the tab's filter hides topic: it opens in a new, unfiltered tab
    };

    Action action;
    TopicPtr topic;
};

// Whether a link goes to a topic of the documentation ("anchor://").
bool isAnchorLink(const QString &href);

// Decides for a link's full code ("code", "code/anchor", optionally "#place"), given the
// page shown (none before the first load), the sidebar's filtered table of contents and
// all topics. In order: a subtopic of the page with exactly this full code; a subtopic
// whose full code matches up to the "#" (a place inside its card); the page itself; a
// topic of the sidebar; a topic the filter hides; nothing.
LinkTarget linkTarget(const QString &fullcode, const TopicPtr &page, const TopicList &tocTreeTopics, const TopicList &allTopics);

} // namespace quillmark
