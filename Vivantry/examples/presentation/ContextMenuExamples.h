#pragma once

#include "Sui/focus/Focus.h"
#include "Sui/state/State.h"
#include "Sui/views/View.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace vivantry {

class ExampleHost;

// Foundation's UUID: a new random identifier each time one is made; ordered and hashed so that it can
// identify rows and stand in a set.
struct UUID {
    QUuid value = QUuid::createUuid();
    bool operator==(const UUID &other) const { return value == other.value; }
    bool operator<(const UUID &other) const { return value < other.value; }
};

} // namespace vivantry

template <>
struct std::hash<vivantry::UUID> {
    std::size_t operator()(const vivantry::UUID &uuid) const { return qHash(uuid.value); }
};

namespace vivantry {

// A list of named items whose context menu offers different commands for no item, one item and several
// items; its primary action prints a line and presents an alert.
struct EV_13_0_View_contextMenu4 {
    struct Item {
        UUID id;
        QString name;
        bool operator==(const Item &) const = default;
    };

    sui::State<std::vector<Item>> data{std::vector<Item>{{UUID(), "Monday"},
                                                         {UUID(), "Tuesday"},
                                                         {UUID(), "Wednesday"},
                                                         {UUID(), "Thursday"},
                                                         {UUID(), "Friday"},
                                                         {UUID(), "Saturday"},
                                                         {UUID(), "Sunday"}}};
    sui::State<std::set<UUID>> selection{};
    sui::FocusState<bool> renameFocus{};
    sui::State<std::optional<UUID>> renameItemId{};
    sui::State<bool> presentAlert{false};

    sui::View body() const;

private:
    sui::View row(const sui::Binding<Item> &item) const;
    sui::ViewList menu(const std::set<UUID> &ids) const;
    void add() const;
    void rename(const std::set<UUID> &ids) const;
    void remove(const std::set<UUID> &ids) const;
    void primaryAction(ExampleHost &host, const std::set<UUID> &ids) const;
};

} // namespace vivantry
