#pragma once

#include "MAIN/model/SystemColor.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillmark {

class BookmarkFolder;
using BookmarkFolderPtr = std::shared_ptr<BookmarkFolder>;

// One folder of the user's bookmarks: its number, name, colour, the full codes bookmarked
// in it and its subfolders. Folders are shared by reference: the store's tree and the
// menu items and sidebar rows that act on a folder all hold the same object.
class BookmarkFolder {
public:
    // Stored by raw value; the file keeps these numbers.
    enum class Color { red = 1, green, blue, orange, yellow, brown, pink, purple, gray, indigo };

    BookmarkFolder() = default;
    BookmarkFolder(qint64 folderId, const QString &name, Color color, const QStringList &fullcodes);

    qint64 folderId = 0;
    QString name;
    Color color = Color::gray;
    QStringList fullcodes;
    QList<BookmarkFolderPtr> subfolders;

    // In declaration order, red to indigo.
    static const QList<Color> &allColors();
    // None for anything outside 1 to 10.
    static std::optional<Color> colorFromRawValue(qint64 rawValue);
    static int rawValue(Color color) { return int(color); }
    static QString title(Color color);
    static SystemColor systemColor(Color color);

    // The folder and everything beneath it take the colour.
    void setColorRecursively(Color color);

    // The JSON object of the folder and its subfolders: "folder_id", "name", "color",
    // "fullcodes", "subfolders".
    QJsonObject toJson() const;
    // The same object as text, its members in the order above, indented by indent spaces
    // per level starting at level; "/" written as "\/" the way the file has always had it.
    QByteArray toJsonText(int level = 0, int indent = 2) const;
    // Every member required, in any order, with its type; "color" from 1 to 10; other keys
    // ignored. None, and the reason in error, when the object does not fit anywhere in
    // the tree.
    static BookmarkFolderPtr fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace quillmark
