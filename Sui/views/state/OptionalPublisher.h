#pragma once

#include "Sui/views/View.h"

#include <functional>
#include <optional>

namespace sui {

// Optional<T>.Publisher: delivers the optional's value, when it holds one, to each subscriber. A view
// subscribes with `.onReceive(publisher(value), action)` as it appears and again whenever the value
// changes, so the action hears every new value.
template <typename T>
struct OptionalPublisher {
    std::optional<T> value;
    bool operator==(const OptionalPublisher &) const = default;
};

template <typename T>
OptionalPublisher<T> publisher(const std::optional<T> &value)
{
    return {value};
}

template <typename T>
View ContainerModifiers::onReceive(const OptionalPublisher<T> &publisher, std::function<void(const T &)> action) const
{
    auto deliver = [action](const std::optional<T> &value) {
        if (value)
            action(*value);
    };
    return self()
        .onAppear([deliver, value = publisher.value] { deliver(value); })
        .template onChange<std::optional<T>>(publisher.value, deliver);
}

} // namespace sui
