#include "MAIN/settings/UserDefaults.h"

#include "MAIN/model/ApplicationSupport.h"
#include "MAIN/services/UserFile.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

namespace quillmark {

QString UserDefaults::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + bundleIdentifier() +
           QStringLiteral("/settings.json");
}

UserDefaults::UserDefaults(const QString &filePath, AlertPresenter &alerts) : m_filePath(filePath), m_alerts(alerts) {}

void UserDefaults::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    const UserFile::Contents contents = UserFile::read(m_filePath);
    if (contents.status == UserFile::Status::missing)
        return;
    QString problem = contents.error;
    if (contents.status == UserFile::Status::ok) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(contents.data, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            m_values = document.object();
            m_onDisk.remember(m_filePath, contents.data);
            return;
        }
        problem = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("it holds no settings object");
    }
    if (UserFile::keepAside(m_filePath, problem, QStringLiteral("its default settings"), m_alerts).isEmpty())
        m_readOnly = true;
}

bool UserDefaults::save(trestle::DiskFlush flush)
{
    if (m_readOnly) {
        m_lastError = QStringLiteral("the unreadable settings file could not be set aside");
        return false;
    }
    // A file that already holds these very bytes is left alone (a value of another JSON type
    // makes other bytes).
    const QByteArray bytes = QJsonDocument(m_values).toJson(QJsonDocument::Indented);
    if (m_onDisk.holds(m_filePath, bytes)) {
        m_lastError.clear();
        return true;
    }
    QString error;
    if (!UserFile::writeTellingOnce(m_filePath, bytes, QStringLiteral("your settings"), m_alerts, &error, flush)) {
        m_lastError = error;
        m_onDisk.forget();
        return false;
    }
    m_onDisk.remember(m_filePath, bytes);
    m_lastError.clear();
    return true;
}

bool UserDefaults::contains(const QString &key) const
{
    load();
    return m_values.contains(key);
}

QVariant UserDefaults::object(const QString &key) const
{
    load();
    const QJsonValue value = m_values.value(key);
    if (value.isUndefined() || value.isNull())
        return QVariant();
    return value.toVariant();
}

bool UserDefaults::boolForKey(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toDouble() != 0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("yes") || text == QLatin1String("true"))
            return true;
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber && number != 0;
    }
    default: return false;
    }
}

double UserDefaults::doubleForKey(const QString &key) const
{
    const QVariant value = object(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toDouble();
    default: return 0;
    }
}

std::optional<QString> UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QVariantMap> UserDefaults::dictionaryForKey(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

bool UserDefaults::setObject(const QString &key, const QVariant &value, Write when)
{
    load();
    if (!value.isValid())
        m_values.remove(key);
    else
        m_values.insert(key, QJsonValue::fromVariant(value));
    if (when == Write::withNext)
        return true;
    return save(when == Write::nowFlushingLater ? trestle::DiskFlush::afterReplacing : trestle::DiskFlush::beforeReplacing);
}

bool UserDefaults::removeObject(const QString &key) { return setObject(key, QVariant()); }

} // namespace quillmark
