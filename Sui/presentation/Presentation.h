#pragma once

#include "Sui/state/State.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace sui {

// Whether a part of a view shows (a dialog's title, a menu's indicator); `automatic` lets the view decide.
enum class Visibility { automatic, visible, hidden };

// An error that describes itself for people; an alert made from it takes errorDescription as its title.
struct LocalizedError {
    virtual ~LocalizedError() = default;
    virtual std::optional<QString> errorDescription() const { return std::nullopt; }
    virtual std::optional<QString> failureReason() const { return std::nullopt; }
    virtual std::optional<QString> recoverySuggestion() const { return std::nullopt; }
    virtual std::optional<QString> helpAnchor() const { return std::nullopt; }
};

// The title of an alert or a dialog: a string (shown as written) or a Text.
struct DialogTitle {
    DialogTitle(const char *title);
    DialogTitle(const QString &title);
    DialogTitle(const Text &title);
    View text;
};

enum class DialogKind { alert, confirmationDialog };

// Everything an alert or a confirmation dialog modifier was given. It presents while `isPresented` is true
// and `hasData` (a nil `presenting` value or error presents nothing); its buttons are read from `actions`
// when it is presented, its message from `message` (none when empty).
struct DialogSpec {
    DialogKind kind = DialogKind::alert;
    View title;
    Binding<bool> isPresented;
    Visibility titleVisibility = Visibility::automatic;
    bool hasData = true;
    std::function<ViewList()> actions;
    std::function<View()> message;
};

namespace detail {
template <typename T, typename F>
std::function<ViewList()> actionsFor(const std::optional<T> &data, F actions)
{
    return [data, actions] { return data ? ViewList(actions(*data)) : ViewList(); };
}
template <typename T, typename F>
std::function<View()> messageFor(const std::optional<T> &data, F message)
{
    return [data, message] { return data ? View(message(*data)) : View(); };
}
// What an alert made from an error shows as its title.
template <typename E>
View errorTitle(const std::optional<E> &error)
{
    if (!error)
        return View();
    if constexpr (std::is_base_of_v<LocalizedError, E>) {
        if (auto description = error->errorDescription())
            return Text::verbatim(*description);
    }
    return Text::verbatim(QStringLiteral("The operation couldn\u2019t be completed."));
}
} // namespace detail

template <typename T, typename A>
View PresentationModifiers::alert(const DialogTitle &title, const Binding<bool> &isPresented, const std::optional<T> &data, A actions) const
{
    return presentation({DialogKind::alert,
                         title.text,
                         isPresented,
                         Visibility::automatic,
                         data.has_value(),
                         detail::actionsFor(data, std::move(actions)),
                         {}});
}

template <typename T, typename A, typename M>
View PresentationModifiers::alert(const DialogTitle &title, const Binding<bool> &isPresented, const std::optional<T> &data, A actions,
                                  M message) const
{
    return presentation({DialogKind::alert, title.text, isPresented, Visibility::automatic, data.has_value(),
                         detail::actionsFor(data, std::move(actions)), detail::messageFor(data, std::move(message))});
}

template <typename E, typename A>
View PresentationModifiers::alert(const Binding<bool> &isPresented, const std::optional<E> &error, A actions) const
{
    return presentation({DialogKind::alert,
                         detail::errorTitle(error),
                         isPresented,
                         Visibility::automatic,
                         error.has_value(),
                         detail::actionsFor(error, std::move(actions)),
                         {}});
}

template <typename E, typename A, typename M>
View PresentationModifiers::alert(const Binding<bool> &isPresented, const std::optional<E> &error, A actions, M message) const
{
    return presentation({DialogKind::alert, detail::errorTitle(error), isPresented, Visibility::automatic, error.has_value(),
                         detail::actionsFor(error, std::move(actions)), detail::messageFor(error, std::move(message))});
}

template <typename T, typename A>
View PresentationModifiers::confirmationDialog(const DialogTitle &title, const Binding<bool> &isPresented, Visibility titleVisibility,
                                               const std::optional<T> &data, A actions) const
{
    return presentation({DialogKind::confirmationDialog,
                         title.text,
                         isPresented,
                         titleVisibility,
                         data.has_value(),
                         detail::actionsFor(data, std::move(actions)),
                         {}});
}

template <typename T, typename A, typename M>
View PresentationModifiers::confirmationDialog(const DialogTitle &title, const Binding<bool> &isPresented, Visibility titleVisibility,
                                               const std::optional<T> &data, A actions, M message) const
{
    return presentation({DialogKind::confirmationDialog, title.text, isPresented, titleVisibility, data.has_value(),
                         detail::actionsFor(data, std::move(actions)), detail::messageFor(data, std::move(message))});
}

} // namespace sui
