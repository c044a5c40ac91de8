#pragma once

#include <QString>

#include <utility>

namespace sui {

// Where a geometry reader or a gesture reports its points: in the view itself, in the hosting view, or in the
// view that named a space with `coordinateSpace(name)` above it.
class CoordinateSpace {
public:
    static const CoordinateSpace local;
    static const CoordinateSpace global;
    static CoordinateSpace named(QString name) { return CoordinateSpace(Kind::named, std::move(name)); }
    bool isLocal() const { return m_kind == Kind::local; }
    bool isGlobal() const { return m_kind == Kind::global; }
    const QString &name() const { return m_name; } // empty unless named
    bool operator==(const CoordinateSpace &) const = default;

private:
    enum class Kind { local, global, named };
    CoordinateSpace(Kind kind, QString name = {}) : m_kind(kind), m_name(std::move(name)) {}
    Kind m_kind;
    QString m_name;
};
inline const CoordinateSpace CoordinateSpace::local{CoordinateSpace::Kind::local};
inline const CoordinateSpace CoordinateSpace::global{CoordinateSpace::Kind::global};

} // namespace sui
