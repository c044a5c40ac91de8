#pragma once

#include "MAIN/model/Topic.h"

#include <QHash>
#include <QList>
#include <QString>

// The topics of a table of contents by the names a card's text may give them: a link's full code,
// a topic's title (`alert(_:isPresented:actions:message:)`, `NavigationStack`) or the name before
// its arguments (`menuStyle` in `.menuStyle(.button)`).
class ApiNames {
public:
    explicit ApiNames(const quillmark::TopicList &topics);

    // Whether a link (its href) or a piece of code names a topic other than the deprecated `self` that
    // replaces it: one available and not deprecated on a platform that deprecates `self`.
    bool namesReplacement(const QString &text, bool link, const quillmark::Topic &self) const;
    // Whether a piece of code names topics other than `self`, none of which replaces it.
    bool namesOnlyOutdatedApi(const QString &code, const quillmark::Topic &self) const;
    static bool isDeprecated(const quillmark::Topic &topic);

private:
    QList<const quillmark::Topic *> named(const QString &code, const quillmark::Topic &self) const;
    static bool replaces(const quillmark::Topic &replacement, const quillmark::Topic &self);

    QHash<QString, const quillmark::Topic *> m_byFullcode;
    QHash<QString, QList<const quillmark::Topic *>> m_byTitle;
    QHash<QString, QList<const quillmark::Topic *>> m_byBaseName;
};
