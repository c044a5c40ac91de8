#pragma once

#include "Sui/environment/Calendar.h"
#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Font.h"
#include "Sui/environment/OpenURLAction.h"

#include <QLocale>
#include <QTimeZone>

#include <memory>
#include <optional>
#include <vector>

namespace sui {

// Makes a key's default on first use, for a default that asks the system (its time zone, locale):
// a key defined in a header would otherwise ask it in every program before main() runs.
template <typename T>
class DefaultOnFirstUse {
public:
    explicit constexpr DefaultOnFirstUse(const T &(*maker)()) : make(maker) {}
    const T &(*make)();
};

// An environment key with its default value; define one as a namespace-scope constant:
//   inline const sui::EnvironmentKey<int> myKey{"myKey", 0};
template <typename T>
class EnvironmentKey {
public:
    constexpr EnvironmentKey(const char *name, T defaultValue) : name(name), m_default(std::move(defaultValue)) {}
    constexpr EnvironmentKey(const char *name, DefaultOnFirstUse<T> first) : name(name), m_make(first.make) {}

    const T &defaultValue() const { return m_make ? m_make() : *m_default; }

    const char *name;

private:
    std::optional<T> m_default;
    const T &(*m_make)() = nullptr;
};

class UndoManager;

enum class TextAlignment { leading, center, trailing };
enum class ImageScale { small, medium, large };

// The environment a view sees: values set by modifiers above it, defaults elsewhere. Cheap to copy.
class EnvironmentValues {
public:
    template <typename T>
    const T &get(const EnvironmentKey<T> &key) const
    {
        if (m_entries)
            for (const Entry &e : *m_entries)
                if (e.key == &key)
                    return *static_cast<const T *>(e.value.get());
        return key.defaultValue();
    }

    template <typename T>
    void set(const EnvironmentKey<T> &key, T value)
    {
        auto entries = m_entries ? std::make_shared<std::vector<Entry>>(*m_entries) : std::make_shared<std::vector<Entry>>();
        Entry entry{&key, std::make_shared<const T>(std::move(value)), &equalValues<T>};
        bool replaced = false;
        for (Entry &e : *entries)
            if (e.key == &key) {
                e = entry;
                replaced = true;
            }
        if (!replaced)
            entries->push_back(entry);
        m_entries = std::move(entries);
    }

    template <typename T>
    bool contains(const EnvironmentKey<T> &key) const
    {
        if (m_entries)
            for (const Entry &e : *m_entries)
                if (e.key == &key)
                    return true;
        return false;
    }

    bool operator==(const EnvironmentValues &other) const;
    // Whether the two differ, and only in `key`'s value, which both set.
    bool differOnlyIn(const void *key, const EnvironmentValues &other) const;
    // Whether this environment has `other`'s value of `key`, the very value (not a value a view set in between).
    bool inherits(const void *key, const EnvironmentValues &other) const;
    // Takes `to`'s value of `key` where this environment inherits `from`'s; true when it did.
    bool replaceInherited(const void *key, const EnvironmentValues &from, const EnvironmentValues &to);
    // Environments that are copies of one another share their values: the same identity.
    const void *identity() const { return m_entries.get(); }

private:
    struct Entry {
        const void *key;
        std::shared_ptr<const void> value;
        bool (*equals)(const void *, const void *);
    };
    template <typename T>
    static bool equalValues(const void *a, const void *b)
    {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T *>(a) == *static_cast<const T *>(b);
        else
            return a == b;
    }
    // The entries hold the same keys in the same order and the same values, `key`'s aside: whether that one
    // differs goes to `keyDiffers`.
    bool sameEntriesBut(const void *key, const EnvironmentValues &other, bool *keyDiffers) const;
    const std::shared_ptr<const void> *valueOf(const void *key) const;
    std::shared_ptr<const std::vector<Entry>> m_entries;
};

// The system's increased-contrast setting (SwiftUI's ColorSchemeContrast).
enum class ColorSchemeContrast { standard, increased };

// The keys of the environment values Sui itself uses.
namespace env {
inline const EnvironmentKey<Font> font{"font", Font::body};
inline const EnvironmentKey<bool> bold{"bold", false};
inline const EnvironmentKey<bool> italic{"italic", false};
inline const EnvironmentKey<std::optional<ShapeStyle>> foregroundStyle{"foregroundStyle", std::nullopt};
inline const EnvironmentKey<TextAlignment> multilineTextAlignment{"multilineTextAlignment", TextAlignment::leading};
inline const EnvironmentKey<ColorScheme> colorScheme{"colorScheme", ColorScheme::light};
inline const EnvironmentKey<bool> isEnabled{"isEnabled", true};
inline const EnvironmentKey<ImageScale> imageScale{"imageScale", ImageScale::medium};
// Pixels per point of the screen the view is on (macOS has 1 and 2); a HostingView sets it from its screen.
inline const EnvironmentKey<double> displayScale{"displayScale", 1.0};
// The system's time zone, locale and calendar, and the action that opens a URL with the desktop.
const QTimeZone &systemTimeZone();
const QLocale &systemLocale();
const Calendar &systemCalendar();
const OpenURLAction &systemOpenURL();
inline const EnvironmentKey<QTimeZone> timeZone{"timeZone", DefaultOnFirstUse(&systemTimeZone)};
inline const EnvironmentKey<QLocale> locale{"locale", DefaultOnFirstUse(&systemLocale)};
inline const EnvironmentKey<Calendar> calendar{"calendar", DefaultOnFirstUse(&systemCalendar)};
// The undo manager of the window that hosts the view (a HostingView sets it), or none.
inline const EnvironmentKey<UndoManager *> undoManager{"undoManager", nullptr};
inline const EnvironmentKey<OpenURLAction> openURL{"openURL", DefaultOnFirstUse(&systemOpenURL)};
// Linux desktops publish no contrast setting that Sui reads: standard unless the host sets it.
inline const EnvironmentKey<ColorSchemeContrast> colorSchemeContrast{"colorSchemeContrast", ColorSchemeContrast::standard};
} // namespace env

// Data flow: the observable model of type M that environmentObject(_:) put into the environment.
template <typename M>
inline const EnvironmentKey<std::shared_ptr<M>> environmentObjectKey{"environmentObject", nullptr};
// Focus: the key under which focusedObject(_:) publishes a model of type M (its address names the type).
template <typename M>
inline const char focusedObjectKey = 0;

// Reads an environment value in a view's body:
//   sui::Environment<sui::ColorScheme> colorScheme{sui::env::colorScheme};
template <typename T>
class Environment {
public:
    explicit Environment(const EnvironmentKey<T> &key) : m_key(&key) {}
    const T &get() const;
    operator const T &() const { return get(); }
    const T &operator()() const { return get(); }
    bool operator==(const Environment &) const { return true; }

private:
    const EnvironmentKey<T> *m_key;
};

// The environment of the view whose body is being evaluated (the default one outside a body).
const EnvironmentValues &currentEnvironment();
// A body reads `key`: the graph notes the values that only drawing reads otherwise.
void noteEnvironmentRead(const void *key);

template <typename T>
const T &Environment<T>::get() const
{
    noteEnvironmentRead(m_key);
    return currentEnvironment().get(*m_key);
}

} // namespace sui
