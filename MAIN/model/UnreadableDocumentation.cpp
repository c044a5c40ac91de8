#include "MAIN/model/UnreadableDocumentation.h"

#include "MAIN/model/TocStorage.h"
#include "MAIN/services/AlertPresenter.h"

#include <QStringList>

namespace quillmark {

void tellUnreadableDocumentation(const TocStorage &tableOfContents, AlertPresenter &alerts)
{
    const QList<TocStorage::UnreadableList> &lists = tableOfContents.unreadableLists();
    if (lists.isEmpty())
        return;
    QStringList parts;
    for (const TocStorage::UnreadableList &list : lists)
        parts.append(QStringLiteral("the list of %1 (%2: %3)").arg(list.title, list.file, list.reason));
    AlertRequest request;
    request.messageText = QStringLiteral("Documentation Incomplete");
    request.informativeText =
        QStringLiteral("Quillmark could not read part of its documentation: %1. The sidebar goes on without %2; "
                       "installing Quillmark again brings %3 back.")
            .arg(parts.join(QStringLiteral("; ")), lists.size() == 1 ? QStringLiteral("that list") : QStringLiteral("those lists"),
                 lists.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    alerts.presentLater(request);
}

} // namespace quillmark
