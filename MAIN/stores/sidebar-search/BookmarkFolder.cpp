#include "MAIN/stores/sidebar-search/BookmarkFolder.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

namespace quillmark {

namespace {

const QString folderIdKey = QStringLiteral("folder_id");
const QString nameKey = QStringLiteral("name");
const QString colorKey = QStringLiteral("color");
const QString fullcodesKey = QStringLiteral("fullcodes");
const QString subfoldersKey = QStringLiteral("subfolders");

// A whole JSON number.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    constexpr qint64 none = std::numeric_limits<qint64>::min();
    const qint64 number = value.isDouble() ? value.toInteger(none) : none;
    return number == none ? std::nullopt : std::optional<qint64>(number);
}

struct ColorDescription {
    BookmarkFolder::Color color;
    const char *title;
    SystemColor systemColor;
};

const ColorDescription &colorDescription(BookmarkFolder::Color color)
{
    using Color = BookmarkFolder::Color;
    static const ColorDescription table[] = {
        {Color::red, "Red", SystemColor::red},          {Color::green, "Green", SystemColor::green},
        {Color::blue, "Blue", SystemColor::blue},       {Color::orange, "Orange", SystemColor::orange},
        {Color::yellow, "Yellow", SystemColor::yellow}, {Color::brown, "Brown", SystemColor::brown},
        {Color::pink, "Pink", SystemColor::pink},       {Color::purple, "Purple", SystemColor::purple},
        {Color::gray, "Gray", SystemColor::gray},       {Color::indigo, "Indigo", SystemColor::indigo},
    };
    return table[BookmarkFolder::rawValue(color) - 1];
}

// A JSON string literal, quotes included, with "/" escaped.
QByteArray stringLiteral(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    array = array.mid(1, array.size() - 2);
    return array.replace("/", "\\/");
}

} // namespace

BookmarkFolder::BookmarkFolder(qint64 folderId, const QString &name, Color color, const QStringList &fullcodes)
    : folderId(folderId), name(name), color(color), fullcodes(fullcodes)
{
}

const QList<BookmarkFolder::Color> &BookmarkFolder::allColors()
{
    static const QList<Color> colors = {Color::red,   Color::green, Color::blue,   Color::orange, Color::yellow,
                                        Color::brown, Color::pink,  Color::purple, Color::gray,   Color::indigo};
    return colors;
}

std::optional<BookmarkFolder::Color> BookmarkFolder::colorFromRawValue(qint64 rawValue)
{
    if (rawValue < 1 || rawValue > 10)
        return std::nullopt;
    return Color(rawValue);
}

QString BookmarkFolder::title(Color color) { return QLatin1String(colorDescription(color).title); }

SystemColor BookmarkFolder::systemColor(Color color) { return colorDescription(color).systemColor; }

void BookmarkFolder::setColorRecursively(Color newColor)
{
    color = newColor;
    for (const BookmarkFolderPtr &subfolder : std::as_const(subfolders))
        subfolder->setColorRecursively(newColor);
}

QJsonObject BookmarkFolder::toJson() const
{
    QJsonArray subfolderArray;
    for (const BookmarkFolderPtr &subfolder : subfolders)
        subfolderArray.append(subfolder->toJson());
    return QJsonObject{
        {folderIdKey, double(folderId)}, {nameKey, name},
        {colorKey, rawValue(color)},     {fullcodesKey, QJsonArray::fromStringList(fullcodes)},
        {subfoldersKey, subfolderArray},
    };
}

QByteArray BookmarkFolder::toJsonText(int level, int indent) const
{
    const QByteArray outer(level * indent, ' ');
    const QByteArray inner((level + 1) * indent, ' ');
    const QByteArray item((level + 2) * indent, ' ');
    QByteArray text = "{\n";
    text += inner + "\"folder_id\" : " + QByteArray::number(folderId) + ",\n";
    text += inner + "\"name\" : " + stringLiteral(name) + ",\n";
    text += inner + "\"color\" : " + QByteArray::number(rawValue(color)) + ",\n";
    if (fullcodes.isEmpty()) {
        text += inner + "\"fullcodes\" : [\n\n" + inner + "],\n";
    } else {
        text += inner + "\"fullcodes\" : [\n";
        for (qsizetype i = 0; i < fullcodes.size(); ++i)
            text += item + stringLiteral(fullcodes.at(i)) + (i + 1 < fullcodes.size() ? ",\n" : "\n");
        text += inner + "],\n";
    }
    if (subfolders.isEmpty()) {
        text += inner + "\"subfolders\" : [\n\n" + inner + "]\n";
    } else {
        text += inner + "\"subfolders\" : [\n";
        for (qsizetype i = 0; i < subfolders.size(); ++i)
            text += item + subfolders.at(i)->toJsonText(level + 2, indent) + (i + 1 < subfolders.size() ? ",\n" : "\n");
        text += inner + "]\n";
    }
    text += outer + "}";
    return text;
}

BookmarkFolderPtr BookmarkFolder::fromJson(const QJsonValue &value, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return BookmarkFolderPtr();
    };
    if (!value.isObject())
        return fail(QStringLiteral("a folder is not an object"));
    const QJsonObject object = value.toObject();
    for (const QString &key : {folderIdKey, nameKey, colorKey, fullcodesKey, subfoldersKey}) {
        if (!object.contains(key))
            return fail(QStringLiteral("a folder has no \"%1\"").arg(key));
    }
    const std::optional<qint64> id = integerValue(object.value(folderIdKey));
    if (!id)
        return fail(QStringLiteral("\"folder_id\" is not an integer"));
    if (!object.value(nameKey).isString())
        return fail(QStringLiteral("\"name\" is not a text"));
    const std::optional<qint64> colorValue = integerValue(object.value(colorKey));
    const std::optional<Color> folderColor = colorValue ? colorFromRawValue(*colorValue) : std::nullopt;
    if (!folderColor)
        return fail(QStringLiteral("\"color\" is not a number from 1 to 10"));
    if (!object.value(fullcodesKey).isArray())
        return fail(QStringLiteral("\"fullcodes\" is not a list"));
    QStringList codes;
    for (const QJsonValue &code : object.value(fullcodesKey).toArray()) {
        if (!code.isString())
            return fail(QStringLiteral("\"fullcodes\" holds something that is not a text"));
        codes.append(code.toString());
    }
    if (!object.value(subfoldersKey).isArray())
        return fail(QStringLiteral("\"subfolders\" is not a list"));
    auto folder = std::make_shared<BookmarkFolder>(*id, object.value(nameKey).toString(), *folderColor, codes);
    for (const QJsonValue &child : object.value(subfoldersKey).toArray()) {
        BookmarkFolderPtr subfolder = fromJson(child, error);
        if (!subfolder)
            return nullptr;
        folder->subfolders.append(std::move(subfolder));
    }
    return folder;
}

} // namespace quillmark
