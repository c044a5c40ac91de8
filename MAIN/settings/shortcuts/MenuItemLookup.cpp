#include "MAIN/settings/shortcuts/MenuItemLookup.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QWidget>

namespace quillmark {

namespace {
constexpr char tagProperty[] = "quillmarkTag";

// Reading a dynamic property by its name first searches every declared property of the
// action's classes, and the menus are searched for tags hundreds of times at start-up, so
// the tags are kept by action as well. Never destroyed: actions owned by other statics
// may go after it at exit.
QHash<const QAction *, int> &tags()
{
    static auto *table = new QHash<const QAction *, int>;
    return *table;
}
} // namespace

void setMenuItemTag(QAction *item, int tag)
{
    item->setProperty(tagProperty, tag);
    if (!tags().contains(item))
        QObject::connect(item, &QObject::destroyed, [item] { tags().remove(item); });
    tags().insert(item, tag);
}

int menuItemTag(const QAction *item) { return tags().value(item, 0); }

QAction *menuItemWithTag(const QWidget *menu, int tag, bool recursive)
{
    if (!menu)
        return nullptr;
    for (QAction *item : menu->actions()) {
        if (menuItemTag(item) == tag)
            return item;
        if (recursive) {
            if (QAction *found = menuItemWithTag(item->menu(), tag, true))
                return found;
        }
    }
    return nullptr;
}

QList<QAction *> menuItemsWithKeySequences(const QWidget *menu, const QList<QKeySequence> &sequences)
{
    QList<QAction *> found;
    if (!menu || sequences.isEmpty())
        return found;
    for (QAction *item : menu->actions()) {
        const QList<QKeySequence> own = item->shortcuts();
        for (const QKeySequence &sequence : sequences) {
            if (!sequence.isEmpty() && own.contains(sequence)) {
                found.append(item);
                break;
            }
        }
        found += menuItemsWithKeySequences(item->menu(), sequences);
    }
    return found;
}

QList<QAction *> menuItems(const QWidget *menu)
{
    QList<QAction *> items;
    if (!menu)
        return items;
    for (QAction *item : menu->actions()) {
        items.append(item);
        items += menuItems(item->menu());
    }
    return items;
}

} // namespace quillmark
