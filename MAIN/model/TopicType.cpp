#include "MAIN/model/TopicType.h"

namespace quillmark {

namespace {

struct TypeInfo {
    const char16_t *code;
    const char16_t *letter;
    SystemColor color;
};

// Indexed by raw value.
constexpr std::array<TypeInfo, 19> typeInfo = {{
    {u"v", u"V", SystemColor::green},   {u"i", u"I", SystemColor::teal},      {u"X", u"P", SystemColor::indigo},
    {u"x", u"p", SystemColor::indigo},  {u"M", u"M", SystemColor::blue},      {u"m", u"m", SystemColor::blue},
    {u"p", u"Pr", SystemColor::red},    {u"e", u"E", SystemColor::orange},    {u"t", u"St", SystemColor::black},
    {u"y", u"Sy", SystemColor::orange}, {u"u", u"Ev", SystemColor::pink},     {u"s", u"S", SystemColor::purple},
    {u"c", u"Sc", SystemColor::yellow}, {u"w", u"W", SystemColor::indigo},    {u"", u"Bk", SystemColor::yellow},
    {u"-", u"?", SystemColor::black},   {u"=", u"\u2630", SystemColor::gray}, {u"k", u"C", SystemColor::black},
    {u"", u"?", SystemColor::black},
}};

const TypeInfo &info(TopicType type) { return typeInfo[static_cast<size_t>(type)]; }

} // namespace

bool isContainerType(TopicType type)
{
    for (TopicType container : containerTypes) {
        if (container == type)
            return true;
    }
    return false;
}

std::optional<TopicType> topicTypeFromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue > static_cast<int>(TopicType::unknown))
        return std::nullopt;
    return static_cast<TopicType>(rawValue);
}

TopicType topicTypeFromCode(QStringView code)
{
    if (code.size() != 1)
        return TopicType::unknown;
    for (size_t raw = 0; raw < typeInfo.size(); ++raw) {
        const auto type = static_cast<TopicType>(raw);
        if (type == TopicType::bookmark || type == TopicType::unknown)
            continue;
        if (code.front() == QChar(typeInfo[raw].code[0]))
            return type;
    }
    return TopicType::unknown;
}

QString topicTypeCode(TopicType type) { return QString::fromUtf16(info(type).code); }

QString topicTypeBadgeLetter(TopicType type) { return QString::fromUtf16(info(type).letter); }

SystemColor topicTypeBadgeColor(TopicType type) { return info(type).color; }

} // namespace quillmark
