#include "MAIN/settings/DocMargins.h"

#include <algorithm>

namespace quillmark {

namespace {

std::optional<double> number(const QVariantMap &dictionary, const QString &key)
{
    const QVariant value = dictionary.value(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toDouble();
    default: return std::nullopt;
    }
}

} // namespace

std::optional<DocMargins> DocMargins::fromDictionary(const QVariantMap &dictionary)
{
    const auto top = number(dictionary, QStringLiteral("top"));
    const auto bottom = number(dictionary, QStringLiteral("bottom"));
    const auto leading = number(dictionary, QStringLiteral("leading"));
    const auto trailing = number(dictionary, QStringLiteral("trailing"));
    if (!top || !bottom || !leading || !trailing)
        return std::nullopt;
    return DocMargins{*top, *bottom, *leading, *trailing};
}

QVariantMap DocMargins::dictionary() const
{
    return {
        {QStringLiteral("top"), top},
        {QStringLiteral("bottom"), bottom},
        {QStringLiteral("leading"), leading},
        {QStringLiteral("trailing"), trailing},
    };
}

DocMargins DocMargins::clamped(double maximum) const
{
    const auto within = [maximum](double value) { return std::clamp(value, 0.0, maximum); };
    return DocMargins{within(top), within(bottom), within(leading), within(trailing)};
}

} // namespace quillmark
