#pragma once

#include "Sui/graph/ModifierFamily.h"

#include <QDateTime>

#include <functional>

namespace sui {

template <typename Configuration>
class AnyStyle;
struct ProgressViewStyleConfiguration;
struct GroupBoxStyleConfiguration;
struct GaugeStyleConfiguration;
struct DisclosureGroupStyleConfiguration;
struct TimerPublisher;
template <typename T>
struct OptionalPublisher;

// Containers and live values: styles of progress views, group boxes, gauges and disclosure groups, and the
// publishers a view receives from (Sui/containers, Sui/containers/Timer.h, Sui/views/state/OptionalPublisher.h).
class ContainerModifiers : public ModifierFamily<ContainerModifiers> {
public:
    View progressViewStyle(const AnyStyle<ProgressViewStyleConfiguration> &style) const;
    View groupBoxStyle(const AnyStyle<GroupBoxStyleConfiguration> &style) const;
    View gaugeStyle(const AnyStyle<GaugeStyleConfiguration> &style) const;
    View disclosureGroupStyle(const AnyStyle<DisclosureGroupStyleConfiguration> &style) const;
    View onReceive(const TimerPublisher &timer, std::function<void(const QDateTime &)> action) const;
    // `.onReceive(value.publisher, action)`: the action hears the optional's value, when it holds one, as the
    // view appears and whenever the value changes.
    template <typename T>
    View onReceive(const OptionalPublisher<T> &publisher, std::function<void(const T &)> action) const;
};

} // namespace sui
