#pragma once

#include "Sui/views/View.h"

#include <concepts>
#include <memory>
#include <typeinfo>

namespace sui {

// One style of a style kind (button, toggle, label, group box, ...): any value with
// `View makeBody(const Configuration &) const`, held without its type. A style kind is the configuration
// type plus an environment key holding an AnyStyle of it; a style modifier writes the key, so the innermost
// style wins, and the control builds its body with `style.makeBody(configuration)`. An empty AnyStyle is
// the platform's automatic style, which each control draws itself.
template <typename Configuration>
class AnyStyle {
public:
    AnyStyle() = default;
    template <typename S>
    requires(!std::same_as<S, AnyStyle> &&
             requires(const S &s, const Configuration &c) {
                 {
                     s.makeBody(c)
                     } -> std::convertible_to<View>;
             }) AnyStyle(const S &style)
        : m_style(std::make_shared<const S>(style)), m_type(&typeid(S))
    {
        m_makeBody = [](const void *s, const Configuration &c) { return View(static_cast<const S *>(s)->makeBody(c)); };
        m_equals = [](const void *a, const void *b) {
            if constexpr (std::equality_comparable<S>)
                return *static_cast<const S *>(a) == *static_cast<const S *>(b);
            else
                return a == b;
        };
    }

    bool isAutomatic() const { return !m_style; }
    View makeBody(const Configuration &configuration) const { return m_makeBody(m_style.get(), configuration); }
    // The style's own value when it is an S (built-in styles that a control draws itself).
    template <typename S>
    const S *as() const
    {
        return m_type && *m_type == typeid(S) ? static_cast<const S *>(m_style.get()) : nullptr;
    }
    bool operator==(const AnyStyle &other) const
    {
        if (m_style == other.m_style)
            return true;
        return m_type && other.m_type && *m_type == *other.m_type && m_equals(m_style.get(), other.m_style.get());
    }

private:
    std::shared_ptr<const void> m_style;
    const std::type_info *m_type = nullptr;
    View (*m_makeBody)(const void *, const Configuration &) = nullptr;
    bool (*m_equals)(const void *, const void *) = nullptr;
};

} // namespace sui
