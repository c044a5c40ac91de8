#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/presentation/Presentation.h"
#include "Sui/views/View.h"
#include "Sui/controls/AnyStyle.h"

#include <QString>

#include <functional>

namespace sui {

// The parts of a menu that its style receives; `Menu(configuration)` builds the menu again from them.
struct MenuStyleConfiguration {
    View label;
    ViewList content;
    std::function<void()> primaryAction = {};
};

// A control that shows its content (buttons, submenus, dividers, sections) as a pop-up menu; with a primary
// action a click runs the action and the menu opens from the indicator. Its look comes from the menu style.
View Menu(const QString &title, const ViewList &content);
View Menu(const ViewList &content, const View &label);
View Menu(const QString &title, const ViewList &content, std::function<void()> primaryAction);
View Menu(const ViewList &content, const View &label, std::function<void()> primaryAction);
View Menu(const MenuStyleConfiguration &configuration);

// The built-in menu styles; the menu draws them itself. On macOS the automatic style is the bordered
// pull-down button.
struct DefaultMenuStyle {
    View makeBody(const MenuStyleConfiguration &configuration) const;
    bool operator==(const DefaultMenuStyle &) const = default;
};
struct BorderlessButtonMenuStyle {
    View makeBody(const MenuStyleConfiguration &configuration) const;
    bool operator==(const BorderlessButtonMenuStyle &) const = default;
};
struct BorderedButtonMenuStyle {
    View makeBody(const MenuStyleConfiguration &configuration) const;
    bool operator==(const BorderedButtonMenuStyle &) const = default;
};
// A button in the button style in force that opens the menu.
struct ButtonMenuStyle {
    View makeBody(const MenuStyleConfiguration &configuration) const;
    bool operator==(const ButtonMenuStyle &) const = default;
};

// `.menuStyle(.borderlessButton)` and its siblings.
struct MenuStyle {
    static const DefaultMenuStyle automatic;
    static const BorderlessButtonMenuStyle borderlessButton;
    static const BorderedButtonMenuStyle borderedButton;
    static const ButtonMenuStyle button;
};

// The older menu button and its styles: a bordered pull-down (default and pullDown), a borderless one with
// its arrow, and a borderless button without it.
enum class MenuButtonStyle { automatic, pullDown, borderlessPullDown, borderlessButton };
inline MenuButtonStyle DefaultMenuButtonStyle() { return MenuButtonStyle::automatic; }
inline MenuButtonStyle PullDownMenuButtonStyle() { return MenuButtonStyle::pullDown; }
inline MenuButtonStyle BorderlessPullDownMenuButtonStyle() { return MenuButtonStyle::borderlessPullDown; }
inline MenuButtonStyle BorderlessButtonMenuButtonStyle() { return MenuButtonStyle::borderlessButton; }

View MenuButton(const QString &title, const ViewList &content);
View MenuButton(const View &label, const ViewList &content);

namespace env {
inline const EnvironmentKey<AnyStyle<MenuStyleConfiguration>> menuStyle{"menuStyle", {}};
inline const EnvironmentKey<MenuButtonStyle> menuButtonStyle{"menuButtonStyle", MenuButtonStyle::automatic};
inline const EnvironmentKey<Visibility> menuIndicator{"menuIndicator", Visibility::automatic};
} // namespace env

} // namespace sui
