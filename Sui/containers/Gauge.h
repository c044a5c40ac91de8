#pragma once

#include "Sui/controls/ClosedRange.h"
#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <optional>

namespace sui {

// What a gauge style receives: where the value stands in its range (0 to 1) and the labels it was given.
struct GaugeStyleConfiguration {
    double value = 0;
    std::optional<View> label = {};
    std::optional<View> currentValueLabel = {};
    std::optional<View> minimumValueLabel = {};
    std::optional<View> maximumValueLabel = {};
};

// The built-in gauge styles: rings and bars of the accessory kind (with a marker, or filled up to the
// value: capacity), and the plain capacity bar that is the automatic style on macOS.
struct DefaultGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const DefaultGaugeStyle &) const = default;
};
struct AccessoryCircularGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const AccessoryCircularGaugeStyle &) const = default;
};
struct AccessoryCircularCapacityGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const AccessoryCircularCapacityGaugeStyle &) const = default;
};
struct AccessoryLinearGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const AccessoryLinearGaugeStyle &) const = default;
};
struct AccessoryLinearCapacityGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const AccessoryLinearCapacityGaugeStyle &) const = default;
};
struct LinearCapacityGaugeStyle {
    View makeBody(const GaugeStyleConfiguration &configuration) const;
    bool operator==(const LinearCapacityGaugeStyle &) const = default;
};

struct GaugeStyle {
    static const DefaultGaugeStyle automatic;
    static const AccessoryCircularGaugeStyle accessoryCircular;
    static const AccessoryCircularCapacityGaugeStyle accessoryCircularCapacity;
    static const AccessoryLinearGaugeStyle accessoryLinear;
    static const AccessoryLinearCapacityGaugeStyle accessoryLinearCapacity;
    static const LinearCapacityGaugeStyle linearCapacity;
};

namespace env {
inline const EnvironmentKey<AnyStyle<GaugeStyleConfiguration>> gaugeStyle{"gaugeStyle", {}};
} // namespace env

struct GaugeLabels {
    std::optional<View> label = {};
    std::optional<View> currentValueLabel = {};
    std::optional<View> minimumValueLabel = {};
    std::optional<View> maximumValueLabel = {};
};

// Gauge(value:in:label:currentValueLabel:minimumValueLabel:maximumValueLabel:). A value outside the range
// stands at its nearer end; an empty or backwards range, or a value that is not a number, at the start.
View Gauge(double value, ClosedRange bounds, const GaugeLabels &labels = {});

} // namespace sui
