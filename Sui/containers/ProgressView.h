#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/containers/Progress.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace sui {

// What a progress view style receives: the fraction done (none while indeterminate) and the labels the
// progress view was given (none where it has none).
struct ProgressViewStyleConfiguration {
    ProgressViewStyleConfiguration(std::optional<double> fraction, std::optional<View> label, std::optional<View> currentValueLabel);
    std::optional<double> fractionCompleted;
    std::optional<View> label;
    std::optional<View> currentValueLabel;
};

// The built-in styles of macOS: the automatic one (a spinner while indeterminate, a bar otherwise), the
// bar and the spinner (a pie while determinate).
struct DefaultProgressViewStyle {
    View makeBody(const ProgressViewStyleConfiguration &configuration) const;
    bool operator==(const DefaultProgressViewStyle &) const = default;
};
struct LinearProgressViewStyle {
    View makeBody(const ProgressViewStyleConfiguration &configuration) const;
    bool operator==(const LinearProgressViewStyle &) const = default;
};
struct CircularProgressViewStyle {
    View makeBody(const ProgressViewStyleConfiguration &configuration) const;
    bool operator==(const CircularProgressViewStyle &) const = default;
};

struct ProgressViewStyle {
    static const DefaultProgressViewStyle automatic;
    static const LinearProgressViewStyle linear;
    static const CircularProgressViewStyle circular;
};

namespace env {
// The styles set around a view, innermost last: a style's body that makes `ProgressView(configuration)`
// gets the style set outside it.
inline const EnvironmentKey<std::vector<AnyStyle<ProgressViewStyleConfiguration>>> progressViewStyles{"progressViewStyles", {}};
} // namespace env

struct ProgressViewLabels {
    std::optional<View> label = {};
    std::optional<View> currentValueLabel = {};
};

// SwiftUI's ProgressView initialisers. A value outside 0...total is taken to its nearer end; a total of
// 0 or below, or a value that is not a number, shows nothing done.
View ProgressView(const ProgressViewLabels &labels = {});
View ProgressView(const QString &title); // a string, shown verbatim
View ProgressView(const char *titleKey); // a localized key
View ProgressView(std::optional<double> value, double total, const ProgressViewLabels &labels = {});
View ProgressView(const QString &title, std::optional<double> value, double total);
View ProgressView(const char *titleKey, std::optional<double> value, double total);
View ProgressView(const Progress &progress);
View ProgressView(const ProgressViewStyleConfiguration &configuration);
// Time between two dates, filled from the host's date (`dateNow`): counting up, full at the end; counting
// down, empty at the end. Without a current-value label it shows the time left (or passed) as "m:ss".
View ProgressView(const QDateTime &from, const QDateTime &to, bool countsDown, const ProgressViewLabels &labels = {});

} // namespace sui
