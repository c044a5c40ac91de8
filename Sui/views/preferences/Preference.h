#pragma once

#include "Sui/layout/Anchor.h"
#include "Sui/views/View.h"
#include "Sui/preferences/PreferenceKey.h"
#include "Sui/preferences/PreferenceViews.h"

#include <QTransform>

#include <functional>
#include <memory>

namespace sui {

template <typename Key>
View PreferenceModifiers::preference(const typename Key::Value &value) const
{
    auto stored = std::make_shared<const typename Key::Value>(value);
    return make::writePreference(
        self(), detail::preferenceKeyType<Key>(),
        [stored](const PreferenceValue &, const QTransform &, const Size &) { return PreferenceValue(stored); }, false, stored);
}

template <typename Key, typename F>
View PreferenceModifiers::transformPreference(F transform) const
{
    using Value = typename Key::Value;
    return make::writePreference(
        self(), detail::preferenceKeyType<Key>(),
        [transform](const PreferenceValue &content, const QTransform &, const Size &) {
            auto value = std::make_shared<Value>(content ? detail::valueOf<Value>(content) : Key::defaultValue);
            transform(*value);
            return PreferenceValue(std::move(value));
        },
        true, nullptr);
}

template <typename Key, typename A, typename F>
View PreferenceModifiers::anchorPreference(const AnchorSource<A> &source, F transform) const
{
    using Value = typename Key::Value;
    return make::writePreference(
        self(), detail::preferenceKeyType<Key>(),
        [source, transform](const PreferenceValue &, const QTransform &toRoot, const Size &size) {
            const auto local = source.in(size);
            Anchor<A> anchor;
            if constexpr (std::is_same_v<A, Rect>)
                anchor = Anchor<A>(toRoot.mapRect(local));
            else
                anchor = Anchor<A>(toRoot.map(local));
            return PreferenceValue(std::make_shared<const Value>(transform(anchor)));
        },
        false, nullptr);
}

template <typename Key, typename F>
View PreferenceModifiers::onPreferenceChange(F action) const
{
    using Value = typename Key::Value;
    return make::observePreference(self(), detail::preferenceKeyType<Key>(),
                                   [action](const PreferenceValue &value) { action(detail::valueOf<Value>(value)); });
}

namespace detail {
template <typename Key, typename F>
View readPreferenceOf(const View &content, F transform, Alignment alignment, bool behind)
{
    using Value = typename Key::Value;
    return make::readPreference(
        content, preferenceKeyType<Key>(),
        [transform](const PreferenceValue &value) { return ViewBase(View(transform(valueOf<Value>(value)))); }, alignment, behind);
}
} // namespace detail

template <typename Key, typename F>
View PreferenceModifiers::overlayPreferenceValue(F transform) const
{
    return overlayPreferenceValue<Key>(Alignment::center, std::move(transform));
}

template <typename Key, typename F>
View PreferenceModifiers::backgroundPreferenceValue(F transform) const
{
    return backgroundPreferenceValue<Key>(Alignment::center, std::move(transform));
}

template <typename Key, typename F>
View PreferenceModifiers::overlayPreferenceValue(Alignment alignment, F transform) const
{
    return detail::readPreferenceOf<Key>(self(), std::move(transform), alignment, false);
}

template <typename Key, typename F>
View PreferenceModifiers::backgroundPreferenceValue(Alignment alignment, F transform) const
{
    return detail::readPreferenceOf<Key>(self(), std::move(transform), alignment, true);
}

} // namespace sui
