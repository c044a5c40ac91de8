#include "MAIN/model/FilterManager.h"

#include "MAIN/services/NotificationCenter.h"
#include "MAIN/services/UserFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>
#include <utility>

namespace quillmark {

namespace {

const QString filtersFileName = QStringLiteral("filters.json");

QList<TopicFilterPtr> builtInFilters()
{
    return {TopicFilter::builtIn2019(), TopicFilter::builtIn2020(), TopicFilter::builtIn2021(), TopicFilter::builtIn2022()};
}

void logNoFolder() { std::puts("Unable to determine Filter file path!"); }

} // namespace

QString FilterManager::Error::description() const
{
    switch (kind) {
    case Kind::alreadyExistsWithSameName: return QStringLiteral("alreadyExistsWithSameName(name: \"%1\")").arg(name);
    case Kind::invalidId: return QStringLiteral("invalidId(badId: %1)").arg(badId);
    case Kind::idDoesNotExist: return QStringLiteral("idDoesNotExist(badId: %1)").arg(badId);
    case Kind::notSaved: return QStringLiteral("notSaved(reason: \"%1\")").arg(reason);
    }
    return QString();
}

FilterManager::FilterManager(const std::optional<QString> &folder, bool isNewVersion, NotificationCenter &notifications,
                             AlertPresenter &alerts, FirstFile firstFile)
    : m_folder(folder), m_notifications(notifications), m_alerts(alerts), m_isNewVersion(isNewVersion), m_filters(builtInFilters())
{
    QString problem;
    const LoadResult result = loadFilters(&problem);
    if (result == LoadResult::loaded || result == LoadResult::noFolder) {
        ensureYearFilters();
        return;
    }
    if (result == LoadResult::unreadable) {
        // The user's filters stay on disk, beside the fresh file.
        if (UserFile::keepAside(*filePath(), problem, QStringLiteral("the built-in filters"), m_alerts).isEmpty())
            m_readOnly = true;
    }
    m_filters = builtInFilters();
    m_firstFileWaiting = true;
    // The fresh file beside one kept aside is written at once, with the user told.
    if (result == LoadResult::unreadable || firstFile == FirstFile::writeNow)
        writeFirstFile();
}

void FilterManager::writeFirstFile()
{
    if (!std::exchange(m_firstFileWaiting, false))
        return;
    // It holds the built-in filters, which a start writes again when the file is missing, so it
    // does not wait for the disk: it is mostly written just after the first paint, where that wait
    // would hold up the first clicks.
    if (const std::optional<QString> error = saveFilters(trestle::DiskFlush::afterReplacing))
        std::printf("Could not write %s: %s\n", qPrintable(filtersFileName), qPrintable(*error));
}

void FilterManager::setIsNewVersion(bool isNewVersion)
{
    m_isNewVersion = isNewVersion;
    ensureYearFilters();
}

std::optional<QString> FilterManager::filePath() const
{
    if (!m_folder)
        return std::nullopt;
    return *m_folder + u'/' + filtersFileName;
}

TopicFilterPtr FilterManager::filterWithId(qint64 id) const
{
    for (const TopicFilterPtr &filter : m_filters) {
        if (filter->id() == id)
            return filter;
    }
    return nullptr;
}

FilterManager::LoadResult FilterManager::loadFilters(QString *problem)
{
    const std::optional<QString> path = filePath();
    if (!path) {
        logNoFolder();
        return LoadResult::noFolder;
    }
    const UserFile::Contents contents = UserFile::read(*path);
    if (contents.status == UserFile::Status::missing)
        return LoadResult::missing;
    if (contents.status == UserFile::Status::unreadable) {
        *problem = contents.error;
        return LoadResult::unreadable;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(contents.data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *problem = parseError.errorString();
        return LoadResult::unreadable;
    }
    if (!document.isArray()) {
        *problem = QStringLiteral("it holds no list of filters");
        return LoadResult::unreadable;
    }
    QList<TopicFilterPtr> loaded;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString error;
        TopicFilterPtr filter = TopicFilter::fromJson(array.at(i), &error);
        if (!filter) {
            *problem = QStringLiteral("filter %1: %2").arg(i + 1).arg(error);
            return LoadResult::unreadable;
        }
        loaded.append(std::move(filter));
    }
    m_filters = loaded;
    m_fileOnDisk.remember(*path, contents.data);
    return LoadResult::loaded;
}

std::optional<QString> FilterManager::saveFilters(trestle::DiskFlush flush)
{
    const std::optional<QString> path = filePath();
    if (!path) {
        logNoFolder();
        return std::nullopt;
    }
    if (m_readOnly)
        return QStringLiteral("the unreadable %1 could not be set aside").arg(filtersFileName);
    QJsonArray array;
    for (const TopicFilterPtr &filter : m_filters)
        array.append(filter->toJson());
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    if (!m_fileOnDisk.holds(*path, bytes)) {
        QString error;
        if (!UserFile::write(*path, bytes, &error, flush)) {
            m_fileOnDisk.forget();
            return error;
        }
        m_fileOnDisk.remember(*path, bytes);
    }
    m_firstFileWaiting = false;
    return std::nullopt;
}

std::optional<FilterManager::Error> FilterManager::commit(QList<TopicFilterPtr> previous, const TopicFilterPtr &object,
                                                          FilterOperation operation, bool activate, const TopicFilterPtr &filterToActivate)
{
    if (const std::optional<QString> reason = saveFilters()) {
        m_filters = std::move(previous);
        return Error{Error::Kind::notSaved, QString(), 0, *reason};
    }
    QVariantMap userInfo{
        {QStringLiteral("activate"), activate},
        {QStringLiteral("filterToActivate"), filterToActivate ? QVariant::fromValue(filterToActivate) : QVariant()},
        {QStringLiteral("operation"), QVariant::fromValue(operation)},
    };
    m_notifications.post(QString::fromLatin1(updateNotification), QVariant::fromValue(object), userInfo);
    return std::nullopt;
}

std::optional<FilterManager::Error> FilterManager::add(const TopicFilter &filter, bool activate, const TopicFilterPtr &filterToActivate,
                                                       qint64 *newId)
{
    if (filter.id() != TopicFilter::unstoredId)
        return Error{Error::Kind::invalidId, QString(), filter.id(), QString()};
    for (const TopicFilterPtr &stored : m_filters) {
        if (stored->id() != filter.id() && stored->name() == filter.name())
            return Error{Error::Kind::alreadyExistsWithSameName, filter.name(), 0, QString()};
    }
    const TopicFilterPtr added = filter.copy();
    qint64 id = 10;
    while (filterWithId(id))
        ++id;
    added->setId(id);
    QList<TopicFilterPtr> previous = m_filters;
    m_filters.append(added);
    if (std::optional<Error> error = commit(std::move(previous), added, FilterOperation::add, activate, filterToActivate))
        return error;
    if (newId)
        *newId = id;
    return std::nullopt;
}

std::optional<FilterManager::Error> FilterManager::update(const TopicFilterPtr &filter, bool activate,
                                                          const TopicFilterPtr &filterToActivate)
{
    if (filter->id() < 0)
        return Error{Error::Kind::invalidId, QString(), filter->id(), QString()};
    for (const TopicFilterPtr &stored : m_filters) {
        if (stored->id() != filter->id() && stored->name() == filter->name())
            return Error{Error::Kind::alreadyExistsWithSameName, filter->name(), 0, QString()};
    }
    for (qsizetype i = 0; i < m_filters.size(); ++i) {
        if (m_filters.at(i)->id() == filter->id()) {
            QList<TopicFilterPtr> previous = m_filters;
            m_filters[i] = filter;
            return commit(std::move(previous), filter, FilterOperation::update, activate, filterToActivate);
        }
    }
    return Error{Error::Kind::idDoesNotExist, QString(), filter->id(), QString()};
}

std::optional<FilterManager::Error> FilterManager::deleteFilter(qint64 id, bool activate, const TopicFilterPtr &filterToActivate)
{
    if (id < 0)
        return Error{Error::Kind::invalidId, QString(), id, QString()};
    for (qsizetype i = 0; i < m_filters.size(); ++i) {
        if (m_filters.at(i)->id() == id) {
            QList<TopicFilterPtr> previous = m_filters;
            const TopicFilterPtr removed = m_filters.takeAt(i);
            return commit(std::move(previous), removed, FilterOperation::delete_, activate, filterToActivate);
        }
    }
    return Error{Error::Kind::idDoesNotExist, QString(), id, QString()};
}

void FilterManager::ensureYearFilters()
{
    if (!m_isNewVersion)
        return;
    const QList<std::pair<int, TopicFilterPtr (*)()>> years = {
        {2019, &TopicFilter::builtIn2019},
        {2020, &TopicFilter::builtIn2020},
        {2021, &TopicFilter::builtIn2021},
        {2022, &TopicFilter::builtIn2022},
    };
    for (const auto &[year, make] : years) {
        const TopicFilterPtr builtIn = make();
        const bool present = std::any_of(m_filters.cbegin(), m_filters.cend(),
                                         [&](const TopicFilterPtr &filter) { return filter->name() == builtIn->name(); });
        if (present)
            continue;
        // A built-in the user renamed still holds its id: the one put back takes a free id.
        if (filterWithId(builtIn->id())) {
            qint64 id = 10;
            while (filterWithId(id))
                ++id;
            builtIn->setId(id);
        }
        m_filters.insert(yearFilterInsertionIndex(year), builtIn);
    }
}

int FilterManager::yearFilterInsertionIndex(int year) const
{
    static const QStringList names = {
        QStringLiteral("WWDC '19"),
        QStringLiteral("WWDC '20"),
        QStringLiteral("WWDC '21"),
        QStringLiteral("WWDC '22"),
    };
    if (year < 2019 || year > 2023)
        qFatal("invalid year specified!");
    auto position = [this](const QString &name) -> int {
        for (qsizetype i = 0; i < m_filters.size(); ++i) {
            if (m_filters.at(i)->name() == name)
                return int(i);
        }
        return -1;
    };
    int highest = -1;
    for (int earlier = 2019; earlier < year; ++earlier)
        highest = std::max(highest, position(names.at(earlier - 2019)));
    return highest + 1;
}

} // namespace quillmark
