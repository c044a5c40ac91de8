#pragma once

#include "Trestle/ColorMapper.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace trestle {

// Pairs the colours of the dark and light source-code themes (DOCS/COLORS/*.plist) by
// name, so code written in the dark theme's colours follows the appearance.
class ColorManager {
public:
    // The shared instance, made on first use; replaceable.
    static ColorManager &shared();
    static void setShared(std::unique_ptr<ColorManager> manager);

    // Builds the mapping from the two theme resources.
    ColorManager();
    virtual ~ColorManager() = default;

    QList<ColorMapper> colorMapping;

    virtual void loadColorMapping();

    // A theme resource ("DOCS/COLORS/source-code-dark") as its names and colours, in the
    // file's order; nothing when it does not parse or is not a dictionary of texts.
    virtual std::optional<QList<std::pair<QString, QColor>>> loadColorDictionary(const QString &resourceName) const;
    // The same resource's names and colour texts ("0.99 0.37 0.64") as written; nothing, with the
    // reason in problem, when it is missing, no regular file, or does not parse as above.
    static std::optional<QList<std::pair<QString, QString>>> colorTexts(const QString &resourceName, QString *problem = nullptr);

    // The replacement for a document colour: the first mapping whose colour matches.
    virtual std::optional<DynamicColor> mappedColor(const QColor &color) const;

    // Equal when each of red, green, blue and alpha differs by less than 0.05.
    virtual bool colorsMatch(const QColor &first, const QColor &second) const;

protected:
    struct NoLoad {};
    explicit ColorManager(NoLoad) {}
};

} // namespace trestle
