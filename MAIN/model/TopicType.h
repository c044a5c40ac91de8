#pragma once

#include "MAIN/model/SystemColor.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quillmark {

// The kind of a topic. The raw value is stored nowhere but is the first sort key of the
// table of contents. (enum, struct and class carry a trailing underscore: C++ keywords.)
enum class TopicType : int {
    view = 0,
    initializer = 1,
    static_property = 2,
    property = 3,
    static_method = 4,
    method = 5,
    protocol = 6,
    enum_ = 7,
    struct_ = 8,
    style = 9,
    env_value = 10,
    shape = 11,
    scene = 12,
    wrapper = 13,
    bookmark = 14,
    folder = 15,
    description = 16,
    class_ = 17,
    unknown = 18,
};

// The kinds that name the type their initializers belong to, in this order.
inline constexpr std::array<TopicType, 9> containerTypes = {
    TopicType::view,    TopicType::shape,   TopicType::scene, TopicType::protocol, TopicType::enum_,
    TopicType::struct_, TopicType::wrapper, TopicType::style, TopicType::class_,
};

bool isContainerType(TopicType type);
std::optional<TopicType> topicTypeFromRawValue(int rawValue);

// The kind for the code column of a table-of-contents line: an exact, case-sensitive
// match of the whole text; anything else is unknown. The caller trims the text.
TopicType topicTypeFromCode(QStringView code);
// The code written in table-of-contents lines; bookmarks have none (empty text).
QString topicTypeCode(TopicType type);

// Badge letter and colour. A folder shows its enclosing topic's badge instead (Topic does that).
QString topicTypeBadgeLetter(TopicType type);
SystemColor topicTypeBadgeColor(TopicType type);

} // namespace quillmark
