#pragma once

#include "MAIN/canvas/CardType.h"
#include "MAIN/diagnostics/ScanContext.h"
#include "MAIN/model/Topic.h"

#include <QString>

#include <functional>

class QTextDocument;

// How the document checks walk the cards of a table of contents and end their reports.
namespace CardWalk {

// A leaf with an anchor: a topic shown as an entry card of its page.
bool isEntry(const quillmark::Topic &topic);
// Calls visit with every card document of the topics: an entry's card, a page's head, main and tail.
void forEachCard(const quillmark::TopicList &topics, const quillmark::ScanContext &context,
                 const std::function<void(const quillmark::Topic &, quillmark::CardType, const QTextDocument &)> &visit);
// The end line of a scan: whether it found what it looked for.
void printEnd(const quillmark::ScanContext &context, bool found, const QString &what);

} // namespace CardWalk
