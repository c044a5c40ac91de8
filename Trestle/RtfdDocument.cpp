#include "Trestle/RtfdDocument.h"

#include "Trestle/AtomicFile.h"
#include "Trestle/MagicWand.h"
#include "Trestle/RtfReader.h"
#include "Trestle/RtfWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trestle {

namespace {

// Files bigger than this are not parts of a card; they are left out rather than read
// into memory.
constexpr qint64 maximumFileSize = 64 * 1024 * 1024;

enum class FileRead { Read, Missing, Failed };
enum class FollowLinks { No, Yes };

// Opening a card reads two small files. QFile asks the system about an open file three
// more times, and on virtual machines every system call costs a microsecond or more, so
// files are read here with an open, a status and a read. Whatever is not a regular file
// counts as missing; with FollowLinks::No so does a symbolic link.
FileRead readRegularFile(const QString &path, FollowLinks follow, QByteArray *bytes)
{
    const QByteArray nativePath = QFile::encodeName(path);
    // Non-blocking, so that a named pipe in the folder cannot stall the open.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (follow == FollowLinks::No ? O_NOFOLLOW : 0);
    const int fd = ::open(nativePath.constData(), flags);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? FileRead::Missing : FileRead::Failed;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return FileRead::Failed;
    if (!S_ISREG(status.st_mode))
        return FileRead::Missing;
    if (status.st_size > maximumFileSize)
        return FileRead::Failed;
    bytes->resize(qsizetype(status.st_size));
    qsizetype done = 0;
    while (done < bytes->size()) {
        const ssize_t count = ::read(fd, bytes->data() + done, size_t(bytes->size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return FileRead::Failed;
        if (count == 0)
            break; // the file got shorter meanwhile
        done += count;
    }
    bytes->resize(done);
    return FileRead::Read;
}

// Whether deciphered bytes are the RTF text they were: one damaged byte of the ciphertext
// garbles a whole block of the text, which then holds bytes no RTF writer puts there, or
// braces that no longer pair up.
bool decipheredToRtf(const QByteArray &text)
{
    if (!text.startsWith("{\\rtf"))
        return false;
    qsizetype depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text.at(i));
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c > 0x7E)
            return false;
        if (c == '\\')
            ++i; // an escaped brace or backslash
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// How deep the text's groups nest, escaped braces aside.
qsizetype nesting(const QByteArray &text)
{
    qsizetype depth = 0;
    qsizetype deepest = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\')
            ++i;
        else if (c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == '}')
            --depth;
    }
    return deepest;
}

// Why the text is past what a document may be; nothing when it is not.
std::optional<QString> pastTheLimits(const QByteArray &text)
{
    if (text.size() > RtfdDocument::maximumTextBytes)
        return QStringLiteral("is %1 bytes long, more than the %2 a document's text may have")
            .arg(text.size())
            .arg(RtfdDocument::maximumTextBytes);
    if (const qsizetype deepest = nesting(text); deepest > RtfdDocument::maximumNesting)
        return QStringLiteral("nests its groups %1 deep, more than the %2 a document's text may")
            .arg(deepest)
            .arg(RtfdDocument::maximumNesting);
    return std::nullopt;
}

// An attachment is a file of the folder itself, never the text and never a way out.
bool isAttachmentName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0)) &&
           !name.endsWith(QLatin1String(".rtx")) && name != u"TXT.rtf";
}

} // namespace

RtfdDocument::Status RtfdDocument::read(const QString &folder, QTextDocument &document, QString *problem)
{
    QString textPath = folder + QStringLiteral("/TXT.rtx");
    bool isEnciphered = true;
    QByteArray rtf;
    FileRead text = readRegularFile(textPath, FollowLinks::Yes, &rtf);
    if (text == FileRead::Missing) {
        textPath = folder + QStringLiteral("/TXT.rtf");
        isEnciphered = false;
        text = readRegularFile(textPath, FollowLinks::Yes, &rtf);
    }
    if (text == FileRead::Missing)
        return Status::Missing;

    const auto unreadable = [&](const QString &why) {
        qWarning().noquote() << "Document" << textPath << why;
        if (problem)
            *problem = why;
        document.clear();
        return Status::Unreadable;
    };
    if (text == FileRead::Failed)
        return unreadable(QStringLiteral("cannot be read"));
    if (isEnciphered) {
        try {
            rtf = MagicWand::decrypt(rtf);
        } catch (const MagicWand::Error &) {
            return unreadable(QStringLiteral("cannot be deciphered"));
        }
        if (!decipheredToRtf(rtf))
            return unreadable(QStringLiteral("is damaged: it does not decipher to an RTF text"));
    }
    if (const std::optional<QString> past = pastTheLimits(rtf))
        return unreadable(*past);

    // Only the attachments the text names are read, each once. A link could lead out of
    // the resources, so links are not followed.
    QHash<QString, std::optional<QByteArray>> loaded;
    const auto attachment = [&](const QString &name) -> std::optional<QByteArray> {
        if (!isAttachmentName(name))
            return std::nullopt;
        auto known = loaded.find(name);
        if (known == loaded.end()) {
            QByteArray bytes;
            const bool read = readRegularFile(folder + QLatin1Char('/') + name, FollowLinks::No, &bytes) == FileRead::Read;
            known = loaded.insert(name, read ? std::optional(bytes) : std::nullopt);
        }
        return *known;
    };
    if (!RtfReader::read(rtf, document, attachment))
        return unreadable(QStringLiteral("is not an RTF document"));
    return Status::Read;
}

std::unique_ptr<QTextDocument> RtfdDocument::read(const QString &folder)
{
    auto document = std::make_unique<QTextDocument>();
    if (read(folder, *document) == Status::Missing)
        return nullptr;
    return document;
}

bool RtfdDocument::write(const QTextDocument &document, const QString &folder, QString *errorMessage)
{
    const auto fail = [&](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create %1").arg(folder));
    RtfAttachments attachments;
    const QByteArray rtf = RtfWriter::write(document, &attachments);
    attachments.insert(QStringLiteral("TXT.rtf"), rtf);
    for (auto it = attachments.cbegin(); it != attachments.cend(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        QString error;
        if (!writeFileAtomically(path, it.value(), &error))
            return fail(path + QStringLiteral(": ") + error);
    }
    return true;
}

} // namespace trestle
