#include "Trestle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

#ifndef QUILLMARK_VERSION
#define QUILLMARK_VERSION ""
#endif

namespace trestle {

namespace {

QString &rootOverride()
{
    static QString path;
    return path;
}

std::optional<QVariantMap> &infoOverride()
{
    static std::optional<QVariantMap> info;
    return info;
}

// The resource root with its links resolved. Resolving walks the whole path with a
// readlink for each part, and every document, image and list asks for it, so each thread
// keeps the answer for the root it last saw; a root not there yet is asked for again.
QString canonicalRoot()
{
    thread_local QString seenRoot;
    thread_local QString canonical;
    const QString root = resourceRoot();
    if (root != seenRoot || canonical.isEmpty()) {
        canonical = QFileInfo(root).canonicalFilePath();
        seenRoot = root;
    }
    return canonical;
}

std::atomic<bool> listingsKept = false;
// Counts the times listings were kept: kept again, the resources may have changed meanwhile.
std::atomic<int> listingsTerm = 0;

// The names of a folder, each with whether it is a symbolic link; none for what is no folder.
QHash<QString, bool> readListing(const QString &folder)
{
    QHash<QString, bool> names;
    DIR *directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent *entry = ::readdir(directory)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == u"." || name == u"..")
            continue;
        bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status;
            link = ::lstat(QFile::encodeName(folder + u'/' + name).constData(), &status) != 0 || S_ISLNK(status.st_mode);
        }
        names.insert(name, link);
    }
    ::closedir(directory);
    return names;
}

// The path inside the root from the folders' names alone: empty when a part is not there; nullopt when a part
// is a link, which only resolving tells where it leads.
std::optional<QString> pathFromListings(const QString &root, const QString &cleaned)
{
    thread_local QString listedRoot;
    thread_local int listedTerm = -1;
    thread_local QHash<QString, QHash<QString, bool>> listings;
    if (listedRoot != root || listedTerm != listingsTerm) {
        listings.clear();
        listedRoot = root;
        listedTerm = listingsTerm;
    }
    QString path = root;
    for (const QStringView part : QStringView(cleaned).split(u'/')) {
        auto listing = listings.find(path);
        if (listing == listings.end())
            listing = listings.insert(path, readListing(path));
        const auto name = listing->constFind(part.toString());
        if (name == listing->constEnd())
            return QString();
        if (*name)
            return std::nullopt;
        path += u'/';
        path += part;
    }
    return path;
}

QString infoText(const QString &key)
{
    const QVariant value = bundleInfo().value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The running program's folder, as the system names it; none where it does not. Read once, so
// that resources can be read before the application object exists and on any thread.
const QString &folderOfRunningProgram()
{
    static const QString folder = [] {
        const QFileInfo link(QStringLiteral("/proc/self/exe"));
        return link.exists() ? QFileInfo(link.canonicalFilePath()).path() : QString();
    }();
    return folder;
}

} // namespace

QString resourceRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    const QString &folder = folderOfRunningProgram();
    return QDir::cleanPath((folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QStringLiteral("/../share/quillmark"));
}

void setResourceRoot(const QString &path) { rootOverride() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath()); }

QString resourcePath(const QString &relativePath, QString *refusal)
{
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath))
        return {};
    const QString cleaned = QDir::cleanPath(relativePath);
    if (cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return {};
    const QString root = canonicalRoot();
    if (root.isEmpty())
        return {};
    if (listingsKept && cleaned != u".")
        if (const std::optional<QString> listed = pathFromListings(root, cleaned))
            return *listed;
    const QString path = root + QLatin1Char('/') + cleaned;
    // Most paths asked for do not exist (the cards of topics without one): one status call tells so, where
    // resolving the path's links takes a call for each of its parts.
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const auto refuse = [refusal](const QString &why) {
        if (refusal)
            *refusal = why;
        return QString();
    };
    if (resolved.isEmpty())
        return refuse(QStringLiteral("a symbolic link that leads nowhere"));
    if (!(resolved == root || resolved.startsWith(root + QLatin1Char('/'))))
        return refuse(QStringLiteral("leads out of the resources through a symbolic link, to %1").arg(resolved));
    return resolved;
}

void keepResourceListings(bool keep)
{
    if (keep && !listingsKept)
        ++listingsTerm;
    listingsKept = keep;
}

QString resourcePath(const QString &name, const QString &type)
{
    return resourcePath(type.isEmpty() ? name : name + QLatin1Char('.') + type);
}

QStringList resourceFiles(const QString &relativeFolder)
{
    QStringList files;
    const QString folder = resourcePath(relativeFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return files;
    const QString root = canonicalRoot() + QLatin1Char('/');
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString resolved = entry.canonicalFilePath();
        if (resolved.startsWith(root))
            files.append(resolved);
    }
    return files;
}

QVariantMap bundleInfo()
{
    if (infoOverride())
        return *infoOverride();
    const QString version = QStringLiteral(QUILLMARK_VERSION);
    return {{QStringLiteral("CFBundleVersion"), version}, {QStringLiteral("CFBundleShortVersionString"), version}};
}

void setBundleInfo(const std::optional<QVariantMap> &info) { infoOverride() = info; }

QString bundleVersion() { return infoText(QStringLiteral("CFBundleVersion")); }

QString shortVersionString() { return infoText(QStringLiteral("CFBundleShortVersionString")); }

} // namespace trestle
