#pragma once

#include "Sui/platform/UTType.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;

namespace sui::platform {

// One item of pasted or dropped content: the types it offers and their data, loaded on request.
class ItemProvider {
public:
    // The items of clipboard content: the clipboard holds one item, offered in each of its formats.
    static std::vector<ItemProvider> fromMimeData(const QMimeData *data);

    const QStringList &registeredTypeIdentifiers() const { return m_types; }
    bool hasItemConformingTo(const QString &typeIdentifier) const;
    bool canLoadImage() const { return hasItemConformingTo(UTType::image.identifier); }
    // Decodes the item's image and hands it to `completion` on the GUI thread after the current event;
    // an item without one, or whose data is not an image, hands over nothing and a reason.
    void loadImage(std::function<void(std::optional<QImage>, const QString &error)> completion) const;

private:
    QStringList m_types;
    QImage m_image;
    QByteArray m_imageData;
};

} // namespace sui::platform
