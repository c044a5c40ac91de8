#pragma once

#include "Sui/views/layout/Containers.h"
#include "Sui/state/State.h"
#include "Sui/graph/TagValue.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"
#include "Sui/dragdrop/ItemProvider.h"
#include "Sui/dragdrop/UTType.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

namespace sui {

// ---- sorting ----------------------------------------------------------------------------------------------

enum class SortOrder { forward, reverse };

// How texts compare: `lexical` is the plain ordering of their characters; `localizedStandard` is the
// Finder's ordering (case and accents ignored, runs of digits compared by their value).
enum class StringComparison { lexical, localizedStandard };
int compareStrings(const QString &a, const QString &b, StringComparison comparison);

namespace detail {
template <typename Member>
std::size_t keyPathHash(Member member)
{
    unsigned char bytes[sizeof(Member)];
    std::memcpy(bytes, &member, sizeof(Member));
    std::size_t hash = typeid(Member).hash_code();
    for (unsigned char b : bytes)
        hash = hash * 131 + b;
    return hash;
}
template <typename V>
int compareValues(const V &a, const V &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
} // namespace detail

// A sort comparator on one property of a row (SwiftUI's KeyPathComparator): two comparators on the same
// property with the same comparison and order are equal.
template <typename Row>
class KeyPathComparator {
public:
    template <typename V>
    KeyPathComparator(V Row::*keyPath, SortOrder order = SortOrder::forward)
        : order(order),
          m_keyPath(detail::keyPathHash(keyPath)),
          m_compare([keyPath](const Row &a, const Row &b) { return detail::compareValues(a.*keyPath, b.*keyPath); })
    {
    }
    KeyPathComparator(QString Row::*keyPath, StringComparison comparison, SortOrder order = SortOrder::forward)
        : order(order),
          m_keyPath(detail::keyPathHash(keyPath)),
          m_comparison(comparison),
          m_compare([keyPath, comparison](const Row &a, const Row &b) { return compareStrings(a.*keyPath, b.*keyPath, comparison); })
    {
    }
    KeyPathComparator(QString (Row::*keyPath)() const, StringComparison comparison, SortOrder order = SortOrder::forward)
        : order(order),
          m_keyPath(detail::keyPathHash(keyPath)),
          m_comparison(comparison),
          m_compare(
              [keyPath, comparison](const Row &a, const Row &b) { return compareStrings((a.*keyPath)(), (b.*keyPath)(), comparison); })
    {
    }

    SortOrder order = SortOrder::forward;
    // Negative, zero or positive as `a` comes before, with or after `b` in this order.
    int compare(const Row &a, const Row &b) const
    {
        const int c = m_compare(a, b);
        return order == SortOrder::forward ? c : -c;
    }
    std::size_t keyPath() const { return m_keyPath; }
    bool operator==(const KeyPathComparator &o) const
    {
        return m_keyPath == o.m_keyPath && m_comparison == o.m_comparison && order == o.order;
    }

private:
    std::size_t m_keyPath = 0;
    std::optional<StringComparison> m_comparison;
    std::function<int(const Row &, const Row &)> m_compare;
};

// `rows.sorted(using: order)`: the first comparator decides, later ones only between rows the earlier ones
// hold equal; rows equal under all of them keep their order.
template <typename Row>
std::vector<Row> sorted(std::vector<Row> rows, const std::vector<KeyPathComparator<Row>> &order)
{
    std::stable_sort(rows.begin(), rows.end(), [&order](const Row &a, const Row &b) {
        for (const KeyPathComparator<Row> &c : order)
            if (const int r = c.compare(a, b))
                return r < 0;
        return false;
    });
    return rows;
}

// ---- columns ----------------------------------------------------------------------------------------------

// A column without its row type: what the table draws and measures.
struct TableColumnSpec {
    View title;
    const std::type_info *rowType = nullptr;
    std::function<View(const void *row)> cell;
    std::optional<double> minWidth, idealWidth, maxWidth;
    // The column's comparator for a click on its header (a KeyPathComparator<Row>), none when it cannot sort.
    std::shared_ptr<const void> comparator;
};

template <typename Row>
class TableColumn {
public:
    // TableColumn("Name", value: \.name): the text shown verbatim, sorted with the localized standard
    // comparison.
    TableColumn(const char *title, QString Row::*value) : TableColumn(title, value, StringComparison::localizedStandard) {}
    TableColumn(const char *title, QString Row::*value, StringComparison comparison)
        : TableColumn(title, KeyPathComparator<Row>(value, comparison), [value](const Row &row) { return Text(row.*value); })
    {
    }
    TableColumn(const char *title, QString (Row::*value)() const, StringComparison comparison)
        : TableColumn(title, KeyPathComparator<Row>(value, comparison), [value](const Row &row) { return Text((row.*value)()); })
    {
    }
    // TableColumn("Days", value: \.days) { row in ... }: sorted by the value's own ordering.
    template <typename V, typename F>
    requires std::invocable<F, const Row &> TableColumn(const char *title, V Row::*value, F content)
        : TableColumn(title, KeyPathComparator<Row>(value), std::move(content))
    {
    }
    // TableColumn("Days") { row in ... }: a column that does not sort.
    template <typename F>
    requires std::invocable<F, const Row &> TableColumn(const char *title, F content)
    {
        m_spec.title = Text(title);
        m_spec.rowType = &typeid(Row);
        m_spec.cell = [content](const void *row) { return View(content(*static_cast<const Row *>(row))); };
    }

    // `.width(70)`: exactly that wide; `.width(min:ideal:max:)`: within those bounds.
    TableColumn width(double width) const { return this->width(width, width, width); }
    TableColumn width(std::optional<double> min, std::optional<double> ideal, std::optional<double> max) const
    {
        TableColumn copy = *this;
        copy.m_spec.minWidth = min;
        copy.m_spec.idealWidth = ideal;
        copy.m_spec.maxWidth = max;
        return copy;
    }
    const TableColumnSpec &spec() const { return m_spec; }

private:
    template <typename F>
    TableColumn(const char *title, KeyPathComparator<Row> comparator, F content) : TableColumn(title, std::move(content))
    {
        m_spec.comparator = std::make_shared<const KeyPathComparator<Row>>(std::move(comparator));
    }
    TableColumnSpec m_spec;
};

// ---- rows -------------------------------------------------------------------------------------------------

namespace detail {
template <typename Row>
TagValue rowTag(const Row &row)
{
    if constexpr (requires { row.id(); })
        return TagValue::of(row.id());
    else if constexpr (requires { row.id; })
        return TagValue::of(row.id);
    else
        return {};
}
template <typename Row>
auto rowId(const Row &row)
{
    if constexpr (requires { row.id(); })
        return row.id();
    else
        return row.id;
}
} // namespace detail

View makeTableRow(std::shared_ptr<const void> value, const std::type_info &type, TagValue tag, bool (*equals)(const void *, const void *));

// A table row: `.itemProvider { provider }` makes it the source of a drag of the provider's items.
class TableRowContent : public View {
public:
    explicit TableRowContent(View row) : View(std::move(row)) {}
    View itemProvider(std::function<std::optional<ItemProvider>()> provider) const;
};

// Rows from a ForEach: `.onInsert(of:perform:)` takes drops of the types between them, with the index the
// dropped rows would go to.
class TableRowsForEach : public View {
public:
    explicit TableRowsForEach(View rows) : View(std::move(rows)) {}
    View onInsert(const std::vector<UTType> &types, std::function<void(int, std::vector<ItemProvider>)> action) const;
};

// TableRow(value): one row of a table, identified in a selection by the value's `id`. Modifiers on it
// (contextMenu, itemProvider) act on the whole row.
template <typename Row>
TableRowContent TableRow(const Row &value)
{
    bool (*equals)(const void *, const void *) = nullptr;
    if constexpr (std::equality_comparable<Row>)
        equals = [](const void *a, const void *b) { return *static_cast<const Row *>(a) == *static_cast<const Row *>(b); };
    return TableRowContent(makeTableRow(std::make_shared<const Row>(value), typeid(Row), detail::rowTag(value), equals));
}

// ForEach(data) { TableRow($0) } over identifiable rows.
template <typename Data, typename Content>
requires requires(const Data &d, Content c)
{
    c(*std::begin(d));
    detail::rowId(*std::begin(d));
}
TableRowsForEach ForEach(const Data &data, Content content)
{
    return TableRowsForEach(ForEach(
        data, [](const auto &element) { return detail::rowId(element); }, std::move(content)));
}

// ---- the table ----------------------------------------------------------------------------------------------

// What a selection binding comes to for the table: one row or any number.
struct TableSelection {
    bool multiple = false;
    std::function<bool(const TagValue &)> contains;
    std::function<void(const std::vector<TagValue> &)> set; // the selected rows' ids, in the table's order

    template <typename ID>
    TableSelection(const Binding<std::set<ID>> &binding)
        : multiple(true),
          contains([binding](const TagValue &tag) {
              const ID *id = tag.as<ID>();
              return id && binding.get().count(*id) > 0;
          }),
          set([binding](const std::vector<TagValue> &tags) {
              std::set<ID> ids;
              for (const TagValue &t : tags)
                  if (const ID *id = t.as<ID>())
                      ids.insert(*id);
              binding.set(ids);
          })
    {
    }
    template <typename ID>
    TableSelection(const Binding<std::optional<ID>> &binding)
        : contains([binding](const TagValue &tag) {
              const ID *id = tag.as<ID>();
              return id && binding.get() == *id;
          }),
          set([binding](const std::vector<TagValue> &tags) {
              const ID *id = tags.empty() ? nullptr : tags.front().as<ID>();
              binding.set(id ? std::optional<ID>(*id) : std::nullopt);
          })
    {
    }
};

enum class TableStyleKind { inset, bordered };
struct TableStyle {
    TableStyleKind kind = TableStyleKind::inset;
    bool alternatesRowBackgrounds = true;
    bool operator==(const TableStyle &) const = default;
    static TableStyle automatic() { return {}; }
};
// InsetTableStyle(alternatesRowBackgrounds:) and BorderedTableStyle(alternatesRowBackgrounds:).
inline TableStyle InsetTableStyle(bool alternatesRowBackgrounds = true) { return {TableStyleKind::inset, alternatesRowBackgrounds}; }
inline TableStyle BorderedTableStyle(bool alternatesRowBackgrounds = true) { return {TableStyleKind::bordered, alternatesRowBackgrounds}; }

// `.tableStyle(style)`, applied as `.modifier(TableStyleModifier{style})`: the style of the tables below.
struct TableStyleModifier {
    TableStyle style;
    View body(const View &content) const;
    bool operator==(const TableStyleModifier &) const = default;
};

// A table without its row type.
struct TableSpec {
    std::vector<TableColumnSpec> columns;
    ViewList rows;
    std::optional<TableSelection> selection;
    // Sorting: a click on the header of column i; which column the order sorts by first, and how.
    std::function<void(std::size_t column)> sortBy;
    std::optional<std::size_t> sortColumn;
    SortOrder sortDirection = SortOrder::forward;
};
View makeTable(TableSpec spec);

namespace detail {
template <typename Row>
TableSpec tableSpec(const std::vector<TableColumn<Row>> &columns, ViewList rows)
{
    TableSpec spec;
    for (const TableColumn<Row> &c : columns)
        spec.columns.push_back(c.spec());
    spec.rows = std::move(rows);
    return spec;
}
// A header click puts the column's comparator first (reversing it when it is first already), as a
// table's sort descriptors do.
template <typename Row>
void addSorting(TableSpec &spec, const Binding<std::vector<KeyPathComparator<Row>>> &order)
{
    std::vector<std::shared_ptr<const void>> comparators;
    for (const TableColumnSpec &c : spec.columns)
        comparators.push_back(c.comparator);
    const std::vector<KeyPathComparator<Row>> current = order.get();
    for (std::size_t i = 0; i < comparators.size() && !current.empty(); ++i) {
        if (comparators[i] && static_cast<const KeyPathComparator<Row> *>(comparators[i].get())->keyPath() == current.front().keyPath()) {
            spec.sortColumn = i;
            spec.sortDirection = current.front().order;
            break;
        }
    }
    spec.sortBy = [order, comparators](std::size_t column) {
        if (column >= comparators.size() || !comparators[column])
            return;
        KeyPathComparator<Row> clicked = *static_cast<const KeyPathComparator<Row> *>(comparators[column].get());
        std::vector<KeyPathComparator<Row>> next = order.get();
        if (!next.empty() && next.front().keyPath() == clicked.keyPath()) {
            next.front().order = next.front().order == SortOrder::forward ? SortOrder::reverse : SortOrder::forward;
        } else {
            std::erase_if(next, [&](const KeyPathComparator<Row> &c) { return c.keyPath() == clicked.keyPath(); });
            next.insert(next.begin(), clicked);
        }
        order.set(next);
    };
}
template <typename Row>
ViewList dataRows(const std::vector<Row> &data)
{
    return {ForEach(data, [](const Row &row) { return TableRow(row); })};
}
} // namespace detail

// Table(columns:rows:) and its forms with a selection and a sort order.
template <typename Row>
View Table(const std::vector<TableColumn<Row>> &columns, const ViewList &rows)
{
    return makeTable(detail::tableSpec(columns, rows));
}
template <typename Row>
View Table(const TableSelection &selection, const std::vector<TableColumn<Row>> &columns, const ViewList &rows)
{
    TableSpec spec = detail::tableSpec(columns, rows);
    spec.selection = selection;
    return makeTable(std::move(spec));
}
template <typename Row>
View Table(const TableSelection &selection, const Binding<std::vector<KeyPathComparator<Row>>> &sortOrder,
           const std::vector<TableColumn<Row>> &columns, const ViewList &rows)
{
    TableSpec spec = detail::tableSpec(columns, rows);
    spec.selection = selection;
    detail::addSorting(spec, sortOrder);
    return makeTable(std::move(spec));
}
template <typename Row>
View Table(const Binding<std::vector<KeyPathComparator<Row>>> &sortOrder, const std::vector<TableColumn<Row>> &columns,
           const ViewList &rows)
{
    TableSpec spec = detail::tableSpec(columns, rows);
    detail::addSorting(spec, sortOrder);
    return makeTable(std::move(spec));
}

// Table(data, columns:) and its forms with a selection and a sort order: one row per element, identified
// by its `id`.
template <typename Row>
View Table(const std::vector<Row> &data, const std::vector<TableColumn<Row>> &columns)
{
    return Table(columns, detail::dataRows(data));
}
template <typename Row>
View Table(const std::vector<Row> &data, const TableSelection &selection, const std::vector<TableColumn<Row>> &columns)
{
    return Table(selection, columns, detail::dataRows(data));
}
template <typename Row>
View Table(const std::vector<Row> &data, const TableSelection &selection, const Binding<std::vector<KeyPathComparator<Row>>> &sortOrder,
           const std::vector<TableColumn<Row>> &columns)
{
    return Table(selection, sortOrder, columns, detail::dataRows(data));
}
template <typename Row>
View Table(const std::vector<Row> &data, const Binding<std::vector<KeyPathComparator<Row>>> &sortOrder,
           const std::vector<TableColumn<Row>> &columns)
{
    return Table(sortOrder, columns, detail::dataRows(data));
}

} // namespace sui
