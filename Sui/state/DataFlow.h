#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/state/EvaluationContext.h"
#include "Sui/state/State.h"

#include <QString>
#include <QVariant>

#include <cmath>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace sui {

// A property of a view struct that is brought up to date before each evaluation of the view's body: a
// member deriving from DynamicProperty has update() called then, in the order the members were declared
// (the default does nothing). The graph finds these members when it makes its stored copy of the struct.
class DynamicProperty {
public:
    DynamicProperty() = default;
    DynamicProperty(const DynamicProperty &);
    DynamicProperty &operator=(const DynamicProperty &) { return *this; }
    virtual ~DynamicProperty() = default;
    virtual void update() {}
};

namespace detail {
// While one lives, the DynamicProperty members of copies being made are listed.
class CollectingDynamicProperties {
public:
    CollectingDynamicProperties();
    std::vector<DynamicProperty *> take() { return std::move(m_found); }
    static void found(DynamicProperty *property);

private:
    std::vector<DynamicProperty *> m_found;
    EvaluationScope m_scope;
};
} // namespace detail

// An observable model taken from the environment (put there with environmentObject(_:) above the view).
// Where no view above provides one, the reader gets a model of its own, made with M's default constructor,
// instead of stopping the program.
template <typename M>
class EnvironmentObject {
public:
    EnvironmentObject() : m_fallback(std::make_shared<std::shared_ptr<M>>()) {}
    const std::shared_ptr<M> &model() const
    {
        const std::shared_ptr<M> &given = currentEnvironment().get(environmentObjectKey<M>);
        if (given)
            return given;
        if (!*m_fallback)
            *m_fallback = std::make_shared<M>();
        return *m_fallback;
    }
    M *operator->() const { return model().get(); }
    M &operator*() const { return *model(); }
    bool operator==(const EnvironmentObject &) const { return true; }

private:
    std::shared_ptr<std::shared_ptr<M>> m_fallback;
};

// A binding to a collection as a collection of bindings (`$items` as a sequence): each writes its element
// back into the collection at its index.
template <typename E>
std::vector<Binding<E>> elementBindings(const Binding<std::vector<E>> &data)
{
    std::vector<Binding<E>> bindings;
    const std::vector<E> elements = data.get();
    for (std::size_t i = 0; i < elements.size(); ++i)
        bindings.emplace_back(
            [data, i, fallback = elements[i]] {
                const std::vector<E> all = data.get();
                return i < all.size() ? all[i] : fallback;
            },
            [data, i](const E &value) {
                std::vector<E> all = data.get();
                if (i >= all.size())
                    return;
                all[i] = value;
                data.set(all);
            });
    return bindings;
}

// The application's settings as AppStorage reads and writes them. An implementation calls valueChanged
// after every change of a key, whoever made it, so the views that show the key follow it.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void removeValue(const QString &key) = 0;

protected:
    static void valueChanged(const QString &key);
};

// The store AppStorage uses: the one given (the application's), or else one in memory.
void setStandardSettingsStore(SettingsStore *store);
SettingsStore &standardSettingsStore();

namespace detail {
const Observable &settingsKeyObservable(const QString &key);
} // namespace detail

// View state kept in the settings store under `key`: reads give the stored value, or the default while the
// key is absent or holds a value of another kind; writes store the value (an absent optional removes the
// key). Supported kinds: bool, integers, double, QString, std::optional<QString>, and enumerations stored
// as their raw integer, read back through `fromRawValue` (a raw value it refuses reads as the default).
template <typename T>
class AppStorage {
public:
    AppStorage(QString key, T defaultValue = T{}, std::function<std::optional<T>(qint64)> fromRawValue = {})
        : m_key(std::move(key)), m_default(std::move(defaultValue)), m_fromRawValue(std::move(fromRawValue))
    {
    }
    T get() const
    {
        detail::settingsKeyObservable(m_key).noteRead();
        return read(standardSettingsStore().value(m_key));
    }
    operator T() const { return get(); }
    T operator()() const { return get(); }
    void set(const T &value) const
    {
        if constexpr (std::is_same_v<T, std::optional<QString>>) {
            if (!value) {
                standardSettingsStore().removeValue(m_key);
                return;
            }
            standardSettingsStore().setValue(m_key, *value);
        } else if constexpr (std::is_enum_v<T>) {
            standardSettingsStore().setValue(m_key, qlonglong(value));
        } else {
            standardSettingsStore().setValue(m_key, QVariant::fromValue(value));
        }
    }
    const AppStorage &operator=(const T &value) const
    {
        set(value);
        return *this;
    }
    // $storage: a binding to the stored value.
    Binding<T> binding() const
    {
        const AppStorage self = *this;
        return Binding<T>([self] { return self.get(); }, [self](const T &value) { self.set(value); });
    }
    bool operator==(const AppStorage &other) const { return m_key == other.m_key; }

private:
    T read(const QVariant &stored) const
    {
        const int type = stored.typeId();
        const bool number = type == QMetaType::Double || type == QMetaType::LongLong || type == QMetaType::Int ||
                            type == QMetaType::ULongLong || type == QMetaType::UInt || type == QMetaType::Float;
        if constexpr (std::is_same_v<T, std::optional<QString>>) {
            return type == QMetaType::QString ? std::optional<QString>(stored.toString()) : std::nullopt;
        } else if constexpr (std::is_same_v<T, QString>) {
            return type == QMetaType::QString ? stored.toString() : m_default;
        } else if constexpr (std::is_same_v<T, bool>) {
            return type == QMetaType::Bool ? stored.toBool() : (number ? stored.toDouble() != 0 : m_default);
        } else if constexpr (std::is_floating_point_v<T>) {
            return number ? T(stored.toDouble()) : m_default;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            const double raw = number ? stored.toDouble() : 0.5;
            // Only a whole number in range reads as an integer; the rest is a value of another kind.
            if (raw != std::trunc(raw) || !(std::abs(raw) < 9.0e15))
                return m_default;
            if constexpr (std::is_enum_v<T>) {
                if (!m_fromRawValue)
                    return m_default;
                return m_fromRawValue(qint64(raw)).value_or(m_default);
            } else {
                return T(qint64(raw));
            }
        } else {
            return stored.canConvert<T>() ? stored.value<T>() : m_default;
        }
    }
    QString m_key;
    T m_default;
    std::function<std::optional<T>(qint64)> m_fromRawValue;
};

} // namespace sui
