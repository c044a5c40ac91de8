#include "MAIN/stores/state/TabContents.h"

#include "MAIN/model/TopicTree.h"
#include "MAIN/services/UserFile.h"
#include "MAIN/stores/state/History.h"
#include "MAIN/stores/state/TabFiles.h"
#include "MAIN/stores/state/TabOwner.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <cstdlib>

namespace quillmark {

namespace {

const QLatin1String keyContainerCode("container_code");
const QLatin1String keyCode("code");
const QLatin1String keyAnchor("anchor");
const QLatin1String keyTabGroup("tab_group");
const QLatin1String keyTabNumber("tab_number");
const QLatin1String keyGroupType("group_type");
const QLatin1String keyFilterId("filter_id");
const QLatin1String keyExpandedItems("expanded_items");
const QLatin1String keyCollapsedTopics("collapsed_topics");
const QLatin1String keyLocation("location");
const QLatin1String keyPercent("percent");

// One JSON value written the way QJsonDocument writes it (escapes, numbers).
QByteArray jsonText(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray jsonList(const QStringList &items, const QByteArray &indent)
{
    if (items.isEmpty())
        return "[\n" + indent + "]";
    QByteArray text = "[\n";
    for (qsizetype i = 0; i < items.size(); ++i) {
        text += indent + "    " + jsonText(items.at(i));
        text += i + 1 < items.size() ? ",\n" : "\n";
    }
    return text + indent + "]";
}

bool readOptionalString(const QJsonObject &object, QLatin1String key, std::optional<QString> &out, QString *error)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    if (!value.isString()) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a text").arg(key);
        return false;
    }
    out = value.toString();
    return true;
}

std::optional<int> integerValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || std::abs(number) > 2147483647.0)
        return std::nullopt;
    return int(number);
}

bool readInteger(const QJsonObject &object, QLatin1String key, int &out, QString *error)
{
    const std::optional<int> value = integerValue(object.value(key));
    if (!value) {
        if (error)
            *error = QStringLiteral("\"%1\" is missing or not an integer").arg(key);
        return false;
    }
    out = *value;
    return true;
}

bool readStringList(const QJsonObject &object, QLatin1String key, QStringList &out, QString *error)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) {
        if (error)
            *error = QStringLiteral("\"%1\" is missing or not a list").arg(key);
        return false;
    }
    out.clear();
    for (const QJsonValue item : value.toArray()) {
        if (!item.isString()) {
            if (error)
                *error = QStringLiteral("\"%1\" holds something other than texts").arg(key);
            return false;
        }
        out.append(item.toString());
    }
    return true;
}

// Whether the text is a decimal integer with an optional sign, as a folder number is.
std::optional<int> decimalInteger(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

TabContents::TabContents(const QString &filename) : filename(filename) {}

void TabContents::setGroupTopic(const TopicPtr &topic)
{
    m_groupTopic = topic;
    containerCode = topic ? std::optional<QString>(topic->code()) : std::nullopt;
    groupType = topic && topic->type() == TopicType::bookmark ? GroupType::bookmarks : GroupType::contents;
}

void TabContents::setRequestedTopic(const TopicPtr &topic)
{
    if (topic) {
        m_requestedTopic = topic;
        code = topic->code();
        anchor = topic->anchor();
        return;
    }
    if (m_groupTopic) {
        m_requestedTopic = m_groupTopic;
        return;
    }
    m_requestedTopic = nullptr;
    code = QStringLiteral("unknown");
    anchor.reset();
}

TabContentsPtr TabContents::copy() const
{
    auto entry = std::make_shared<TabContents>(filename);
    entry->tabGroup = tabGroup;
    entry->tabNumber = tabNumber;
    entry->filterId = filterId;
    entry->location = location;
    entry->expandedItems = expandedItems;
    entry->collapsedTopics = collapsedTopics;
    entry->setGroupTopic(m_groupTopic);
    entry->setRequestedTopic(m_requestedTopic);
    return entry;
}

bool TabContents::isCollapsed(const TopicPtr &topic) const
{
    if (!topic)
        return false;
    QString prefix = QStringLiteral("_/");
    if (const TopicPtr parent = topic->parent(); parent && parent->type() == TopicType::bookmark) {
        if (const auto folder = decimalInteger(parent->fullcode()))
            prefix = QString::number(*folder) + QLatin1Char('/');
    }
    return collapsedTopics.contains(prefix + topic->fullcode());
}

void TabContents::setCollapsed(const TopicPtr &topic, std::optional<int> folderId, bool collapsed)
{
    if (!topic)
        return;
    const QString key = (folderId ? QString::number(*folderId) + QLatin1Char('/') : QStringLiteral("_/")) + topic->fullcode();
    if (collapsed) {
        if (!collapsedTopics.contains(key))
            collapsedTopics.append(key);
    } else {
        collapsedTopics.removeOne(key);
    }
}

void TabContents::resolveTopics(const TopicList &tocTreeTopics, const TopicList &bookmarkTreeTopics)
{
    const TopicList &topics = groupType == GroupType::bookmarks ? bookmarkTreeTopics : tocTreeTopics;
    if (containerCode) {
        if (const TopicPtr group = findTopicByCodeAndAnchor(*containerCode, std::nullopt, topics))
            setGroupTopic(group);
    }
    if (!code || !m_groupTopic)
        return;
    TopicPtr requested;
    for (const TopicPtr &subtopic : m_groupTopic->subtopics()) {
        if (subtopic->code() == *code && subtopic->anchor() == anchor) {
            requested = subtopic;
            break;
        }
    }
    setRequestedTopic(requested);
}

TabOwner *TabContents::owningMainViewController() const
{
    for (TabOwner *owner : TabOwner::liveOwners()) {
        if (owner->tabHistory().currentIfAny().get() == this)
            return owner;
    }
    return nullptr;
}

bool TabContents::saveTabContents(AlertPresenter &alerts, QString *error)
{
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        qFatal("Trying to serialize tabs from outside the main thread");
    QString problem;
    const QString folder = tabsFolder(&problem);
    if (folder.isEmpty()) {
        UserFile::tellNotKept(QObject::tr("your open tabs"), problem, alerts);
        if (error)
            *error = QStringLiteral("Unable to determine tab content file path!");
        return false;
    }
    const TabOwner *owner = owningMainViewController();
    expandedItems = owner ? owner->expandedTocFullcodes() : QStringList();
    return writeTabFile(folder + QLatin1Char('/') + filename, encode(), alerts, error);
}

QByteArray TabContents::encode() const
{
    QByteArray text = "{\n";
    const auto field = [&text](QLatin1String key, const QByteArray &value) {
        if (text.size() > 2)
            text += ",\n";
        text += "    " + jsonText(QString(key)) + " : " + value;
    };
    if (containerCode)
        field(keyContainerCode, jsonText(*containerCode));
    if (code)
        field(keyCode, jsonText(*code));
    if (anchor)
        field(keyAnchor, jsonText(*anchor));
    field(keyTabGroup, QByteArray::number(tabGroup));
    field(keyTabNumber, QByteArray::number(tabNumber));
    if (groupType)
        field(keyGroupType, jsonText(groupTypeRawValue(*groupType)));
    if (filterId)
        field(keyFilterId, QByteArray::number(*filterId));
    field(keyExpandedItems, jsonList(expandedItems, "    "));
    field(keyCollapsedTopics, jsonList(collapsedTopics, "    "));
    field(keyLocation, "{\n        " + jsonText(QString(keyPercent)) + " : " + jsonText(location.percent) + "\n    }");
    return text + "\n}\n";
}

TabContentsPtr TabContents::decode(const QByteArray &data, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString() : QStringLiteral("not a JSON object");
        return nullptr;
    }
    const QJsonObject object = document.object();
    auto entry = std::make_shared<TabContents>(QString());
    if (!readOptionalString(object, keyContainerCode, entry->containerCode, error) ||
        !readOptionalString(object, keyCode, entry->code, error) || !readOptionalString(object, keyAnchor, entry->anchor, error) ||
        !readInteger(object, keyTabGroup, entry->tabGroup, error) || !readInteger(object, keyTabNumber, entry->tabNumber, error) ||
        !readStringList(object, keyExpandedItems, entry->expandedItems, error) ||
        !readStringList(object, keyCollapsedTopics, entry->collapsedTopics, error)) {
        return nullptr;
    }
    const QJsonValue groupType = object.value(keyGroupType);
    if (!groupType.isUndefined() && !groupType.isNull()) {
        entry->groupType = groupTypeFromRawValue(groupType.toString());
        if (!groupType.isString() || !entry->groupType) {
            if (error)
                *error = QStringLiteral("\"group_type\" is neither \"contents\" nor \"bookmarks\"");
            return nullptr;
        }
    }
    const QJsonValue filter = object.value(keyFilterId);
    if (!filter.isUndefined() && !filter.isNull()) {
        entry->filterId = integerValue(filter);
        if (!entry->filterId) {
            if (error)
                *error = QStringLiteral("\"filter_id\" is not an integer");
            return nullptr;
        }
    }
    const QJsonValue location = object.value(keyLocation);
    const QJsonValue percent = location.toObject().value(keyPercent);
    if (!location.isObject() || !percent.isDouble()) {
        if (error)
            *error = QStringLiteral("\"location\" is missing or has no \"percent\"");
        return nullptr;
    }
    entry->location.percent = percent.toDouble();
    return entry;
}

QString TabContents::groupTypeRawValue(GroupType type)
{
    return type == GroupType::bookmarks ? QStringLiteral("bookmarks") : QStringLiteral("contents");
}

std::optional<TabContents::GroupType> TabContents::groupTypeFromRawValue(const QString &raw)
{
    if (raw == QLatin1String("contents"))
        return GroupType::contents;
    if (raw == QLatin1String("bookmarks"))
        return GroupType::bookmarks;
    return std::nullopt;
}

QString TabContents::description() const
{
    return QStringLiteral("tabGroup: %1, tabNumber: %2, code: %3, anchor: %4, filterId: %5")
        .arg(tabGroup)
        .arg(tabNumber)
        .arg(code.value_or(QStringLiteral("-")), anchor.value_or(QStringLiteral("-")))
        .arg(filterId.value_or(-1));
}

} // namespace quillmark
