#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace quillmark {

// What the filter editor reports when it is done: what it did, whether the filter store
// took it, and the filter's id (-1 when adding failed).
struct FilterSheetResult {
    enum class Kind { deleted, created, updated };

    Kind kind = Kind::created;
    bool success = false;
    qint64 filterId = -1;

    bool operator==(const FilterSheetResult &) const = default;
};

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::FilterSheetResult)
