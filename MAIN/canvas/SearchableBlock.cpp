#include "MAIN/canvas/SearchableBlock.h"

#include <QDebug>

namespace quillmark {

QString SearchableBlock::description() const
{
    QString view = QStringLiteral("?");
    if (tv) {
        QString text;
        QDebug(&text).nospace() << tv.data();
        view = text.section(QLatin1Char('\n'), 0, 0);
    }
    const auto range = [](const trestle::TextRange &r) { return QStringLiteral("{%1, %2}").arg(r.location).arg(r.length); };
    return view + QStringLiteral(", local = ") + range(localRange) + QStringLiteral(", globalRange = ") + range(globalRange) +
           QStringLiteral(")\n");
}

} // namespace quillmark
