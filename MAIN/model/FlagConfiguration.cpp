#include "MAIN/model/FlagConfiguration.h"

#include <cmath>

namespace quillmark {

std::optional<ComparisonOperator> FlagConfiguration::operatorFromRawValue(int rawValue)
{
    if (rawValue < -1 || rawValue > 5)
        return std::nullopt;
    return static_cast<ComparisonOperator>(rawValue);
}

ComparisonOperator FlagConfiguration::operatorFor(Platform platform) const
{
    switch (platform) {
    case Platform::macOS: return op_macOS;
    case Platform::iOS: return op_iOS;
    case Platform::tvOS: return op_tvOS;
    case Platform::watchOS: return op_watchOS;
    }
    return ComparisonOperator::ignore;
}

QString FlagConfiguration::versionFor(Platform platform) const
{
    switch (platform) {
    case Platform::macOS: return version_macOS;
    case Platform::iOS: return version_iOS;
    case Platform::tvOS: return version_tvOS;
    case Platform::watchOS: return version_watchOS;
    }
    return QString();
}

namespace {

ComparisonOperator readOperator(const QVariantMap &dictionary, const QString &key)
{
    const QVariant value = dictionary.value(key);
    std::optional<qint64> integer;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: integer = value.toLongLong(); break;
    case QMetaType::Double: {
        // JSON keeps no integer type of its own: 4.0 is the integer 4, 4.5 is no integer.
        const double number = value.toDouble();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e15)
            integer = qint64(number);
        break;
    }
    default: break;
    }
    if (!integer || *integer < -1 || *integer > 5)
        return ComparisonOperator::ignore;
    return static_cast<ComparisonOperator>(*integer);
}

QString readVersion(const QVariantMap &dictionary, const QString &key)
{
    const QVariant value = dictionary.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

FlagConfiguration FlagConfiguration::fromDictionary(const QVariantMap &dictionary)
{
    FlagConfiguration configuration;
    const QVariant show = dictionary.value(QStringLiteral("show"));
    configuration.show = show.typeId() == QMetaType::Bool && show.toBool();
    configuration.op_macOS = readOperator(dictionary, QStringLiteral("op_macOS"));
    configuration.op_iOS = readOperator(dictionary, QStringLiteral("op_iOS"));
    configuration.op_watchOS = readOperator(dictionary, QStringLiteral("op_watchOS"));
    configuration.op_tvOS = readOperator(dictionary, QStringLiteral("op_tvOS"));
    configuration.version_macOS = readVersion(dictionary, QStringLiteral("version_macOS"));
    configuration.version_iOS = readVersion(dictionary, QStringLiteral("version_iOS"));
    configuration.version_watchOS = readVersion(dictionary, QStringLiteral("version_watchOS"));
    configuration.version_tvOS = readVersion(dictionary, QStringLiteral("version_tvOS"));
    return configuration;
}

QVariantMap FlagConfiguration::dictionaryRepresentation() const
{
    return {
        {QStringLiteral("show"), show},
        {QStringLiteral("op_macOS"), static_cast<int>(op_macOS)},
        {QStringLiteral("op_iOS"), static_cast<int>(op_iOS)},
        {QStringLiteral("op_watchOS"), static_cast<int>(op_watchOS)},
        {QStringLiteral("op_tvOS"), static_cast<int>(op_tvOS)},
        {QStringLiteral("version_macOS"), version_macOS},
        {QStringLiteral("version_iOS"), version_iOS},
        {QStringLiteral("version_watchOS"), version_watchOS},
        {QStringLiteral("version_tvOS"), version_tvOS},
    };
}

FlagConfiguration FlagConfiguration::defaultConfiguration(const KnownVersions &known)
{
    auto latest = [&known](Platform platform) {
        const QStringList versions = known.value(platform);
        return versions.isEmpty() ? QString() : versions.last();
    };
    FlagConfiguration configuration;
    configuration.show = false;
    configuration.op_macOS = configuration.op_iOS = configuration.op_watchOS = configuration.op_tvOS = ComparisonOperator::greater_or_equal;
    configuration.version_macOS = latest(Platform::macOS);
    configuration.version_iOS = latest(Platform::iOS);
    configuration.version_watchOS = latest(Platform::watchOS);
    configuration.version_tvOS = latest(Platform::tvOS);
    return configuration;
}

} // namespace quillmark
