#include "Trestle/ColorManager.h"

#include "Trestle/Bundle.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace trestle {

namespace {

std::unique_ptr<ColorManager> &sharedInstance()
{
    static std::unique_ptr<ColorManager> instance;
    return instance;
}

} // namespace

ColorManager &ColorManager::shared()
{
    auto &instance = sharedInstance();
    if (!instance)
        instance = std::make_unique<ColorManager>();
    return *instance;
}

void ColorManager::setShared(std::unique_ptr<ColorManager> manager) { sharedInstance() = std::move(manager); }

ColorManager::ColorManager()
{
    // Calls this class's own loader: a subclass that loads differently uses NoLoad.
    ColorManager::loadColorMapping();
}

void ColorManager::loadColorMapping()
{
    colorMapping.clear();
    const auto dark = loadColorDictionary(QStringLiteral("DOCS/COLORS/source-code-dark")).value_or(QList<std::pair<QString, QColor>>());
    const auto lightList =
        loadColorDictionary(QStringLiteral("DOCS/COLORS/source-code-light")).value_or(QList<std::pair<QString, QColor>>());
    QHash<QString, QColor> light;
    for (const auto &[name, color] : lightList)
        light.insert(name, color);
    for (const auto &[name, darkColor] : dark) {
        const auto lightColor = light.constFind(name);
        if (lightColor == light.constEnd()) {
            qWarning("what?");
            continue;
        }
        colorMapping.append({darkColor, DynamicColor{name, darkColor, *lightColor}});
    }
}

std::optional<QList<std::pair<QString, QColor>>> ColorManager::loadColorDictionary(const QString &resourceName) const
{
    const std::optional<QList<std::pair<QString, QString>>> texts = colorTexts(resourceName);
    if (!texts)
        return std::nullopt;
    QList<std::pair<QString, QColor>> entries;
    for (const auto &[name, text] : *texts)
        entries.append({name, colorFromComponents(text)});
    return entries;
}

std::optional<QList<std::pair<QString, QString>>> ColorManager::colorTexts(const QString &resourceName, QString *problem)
{
    const auto fail = [problem](const QString &why) -> std::optional<QList<std::pair<QString, QString>>> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const QString path = resourcePath(resourceName, QStringLiteral("plist"));
    if (path.isEmpty())
        return fail(QStringLiteral("missing"));
    // A named pipe would stop the start in open(); a device would be read without end.
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());

    QXmlStreamReader xml(&file);
    QList<std::pair<QString, QString>> entries;
    bool rootIsTextDictionary = true;
    int depth = 0; // elements inside <plist>
    QString key;
    bool haveKey = false;
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("plist") && depth == 0 && !sawRoot)
                continue;
            ++depth;
            if (depth == 1) {
                sawRoot = true;
                rootIsTextDictionary = rootIsTextDictionary && name == QLatin1String("dict");
            } else if (depth == 2 && name == QLatin1String("key")) {
                key = xml.readElementText();
                haveKey = true;
                --depth;
            } else if (depth == 2 && name == QLatin1String("string") && haveKey) {
                entries.append({key, xml.readElementText()});
                haveKey = false;
                --depth;
            } else if (depth == 2) {
                rootIsTextDictionary = false;
                xml.skipCurrentElement();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() != QLatin1String("plist"))
                --depth;
        }
    }
    if (xml.hasError()) {
        qWarning().noquote() << "Error reading plist: " + xml.errorString() + QStringLiteral(", format: xml");
        return fail(QStringLiteral("not a property list: ") + xml.errorString());
    }
    if (!sawRoot || !rootIsTextDictionary)
        return fail(QStringLiteral("not a dictionary of texts"));
    return entries;
}

std::optional<DynamicColor> ColorManager::mappedColor(const QColor &color) const
{
    for (const ColorMapper &mapper : colorMapping)
        if (colorsMatch(mapper.from, color))
            return mapper.to;
    return std::nullopt;
}

bool ColorManager::colorsMatch(const QColor &first, const QColor &second) const
{
    const QColor a = first.toRgb();
    const QColor b = second.toRgb();
    return std::abs(a.redF() - b.redF()) < 0.05f && std::abs(a.greenF() - b.greenF()) < 0.05f && std::abs(a.blueF() - b.blueF()) < 0.05f &&
           std::abs(a.alphaF() - b.alphaF()) < 0.05f;
}

} // namespace trestle
