#pragma once

#include <QList>
#include <QStringList>

namespace quillmark {

class History;

// What the tab state needs of an open tab (a main view controller) without knowing the
// window classes: its history and the items expanded in its table of contents. Every
// live owner is listed, so a record can find the tab it belongs to.
class TabOwner {
public:
    TabOwner();
    virtual ~TabOwner();
    TabOwner(const TabOwner &) = delete;
    TabOwner &operator=(const TabOwner &) = delete;

    virtual History &tabHistory() = 0;
    // Full codes of the expanded table-of-contents items, in the tree's pre-order.
    virtual QStringList expandedTocFullcodes() const = 0;

    static QList<TabOwner *> liveOwners();
};

} // namespace quillmark
