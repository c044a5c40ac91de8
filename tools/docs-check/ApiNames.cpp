#include "tools/docs-check/ApiNames.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

using namespace quillmark;

namespace {

// The name before a topic's or a call's arguments or generic parameters: `menuStyle` of
// `menuStyle(_:)`, `Binding` of `Binding<Value>`.
QString baseName(const QString &name)
{
    static const QRegularExpression leading(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*"));
    return leading.match(name).captured(0);
}

} // namespace

ApiNames::ApiNames(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        m_byFullcode.insert(topic->fullcode(), topic.get());
        m_byTitle[topic->name()].append(topic.get());
        const QString base = baseName(topic->name());
        if (!base.isEmpty())
            m_byBaseName[base].append(topic.get());
    }
}

bool ApiNames::isDeprecated(const Topic &topic)
{
    const PlatformVersions &versions = topic.versions();
    for (Platform platform : versions.platforms())
        if (const PlatformVersion *version = versions.find(platform); version && version->deprecated)
            return true;
    return false;
}

QList<const Topic *> ApiNames::named(const QString &code, const Topic &self) const
{
    QString text = code.trimmed();
    if (text.startsWith(u'.'))
        text.remove(0, 1);
    // The table of contents titles an initialiser with its type's name, as a call writes it; a card's
    // `init(...)` is one of its own type's.
    if (text.startsWith(QLatin1String("init(")))
        text = baseName(self.name()) + text.mid(4);
    if (const auto titled = m_byTitle.constFind(text); titled != m_byTitle.constEnd())
        return *titled;
    return m_byBaseName.value(baseName(text));
}

bool ApiNames::replaces(const Topic &replacement, const Topic &self)
{
    if (&replacement == &self || replacement.name() == self.name())
        return false;
    for (Platform platform : self.versions().platforms()) {
        const PlatformVersion *old = self.versions().find(platform);
        const PlatformVersion *now = replacement.versions().find(platform);
        if (old && old->deprecated && now && now->introduced && !now->deprecated && !now->obsoleted)
            return true;
    }
    return false;
}

bool ApiNames::namesReplacement(const QString &text, bool link, const Topic &self) const
{
    static const QLatin1String scheme("anchor://");
    QList<const Topic *> topics;
    if (link) {
        if (const Topic *topic =
                text.startsWith(scheme) ? m_byFullcode.value(QUrl::fromPercentEncoding(text.mid(scheme.size()).toUtf8())) : nullptr)
            topics.append(topic);
    } else {
        topics = named(text, self);
    }
    return std::any_of(topics.cbegin(), topics.cend(), [&](const Topic *topic) { return replaces(*topic, self); });
}

bool ApiNames::namesOnlyOutdatedApi(const QString &code, const Topic &self) const
{
    bool any = false;
    for (const Topic *topic : named(code, self)) {
        if (topic == &self || topic->name() == self.name())
            continue;
        if (replaces(*topic, self))
            return false;
        any = true;
    }
    return any;
}
