#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace quillmark {

// One broadcast: its name, the object it concerns (often the sender) and extra values.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

} // namespace quillmark
