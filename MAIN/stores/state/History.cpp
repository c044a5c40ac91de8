#include "MAIN/stores/state/History.h"

#include "Trestle/StringUtilities.h"

namespace quillmark {

QString History::newTabFilename() { return trestle::uniqueName(QStringLiteral("tab"), QStringLiteral("json")); }

TabContentsPtr History::current()
{
    if (pointer >= 0 && pointer < queue.size())
        return queue.at(pointer);
    queue = {std::make_shared<TabContents>(newTabFilename())};
    pointer = 0;
    return queue.constFirst();
}

void History::setCurrent(const TabContentsPtr &entry)
{
    if (pointer >= 0 && pointer < queue.size()) {
        queue[pointer] = entry;
        return;
    }
    queue = {entry};
    pointer = 0;
}

TabContentsPtr History::currentIfAny() const { return pointer >= 0 && pointer < queue.size() ? queue.at(pointer) : nullptr; }

TabContentsPtr History::next() const
{
    const int index = pointer + 1;
    return index >= 0 && index < queue.size() ? queue.at(index) : nullptr;
}

TabContentsPtr History::previous() const
{
    const int index = pointer - 1;
    return index >= 0 && index < queue.size() ? queue.at(index) : nullptr;
}

void History::push()
{
    if (pointer + 1 < queue.size())
        queue.erase(queue.begin() + std::max(pointer + 1, 0), queue.end());
    const TabContentsPtr copy = current()->copy();
    queue.append(copy);
    pointer = int(queue.size()) - 1;
}

QString History::description() const
{
    QString text = QStringLiteral("QUEUE COUNT = %1\n").arg(queue.size());
    for (int i = 0; i < queue.size(); ++i)
        text += (i == pointer ? QStringLiteral("--> ") : QStringLiteral("    ")) + queue.at(i)->description() + QLatin1Char('\n');
    text += QString(37, QLatin1Char('-'));
    return text;
}

} // namespace quillmark
