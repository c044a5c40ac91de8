#pragma once

#include "Sui/environment/Environment.h"
#include "Sui/views/View.h"
#include "Sui/presentation/MenuItem.h"

#include <functional>
#include <optional>
#include <vector>

namespace sui {

class Node;
class ViewImpl;

// What a Menu (or MenuButton) was made with, for the menus that hold it as a submenu.
struct MenuParts {
    View label;
    ViewList content;
    std::function<void()> primaryAction;
};
std::optional<MenuParts> menuParts(const ViewImpl &view);

// The texts (joined by spaces) and the first picture a view draws: how AppKit shows a view as a menu item or
// as the title of a pop-up button.
struct ViewFace {
    QString title;
    QImage image;
};
ViewFace readFace(Node &node);

// Reads views as menu entries or dialog buttons: buttons with their titles, pictures, roles, actions and
// shortcuts, submenus, dividers, texts, and any other view as a blank of its ideal size. The views are built
// on their own, in `environment`, only to be read.
std::vector<MenuItem> readMenuItems(const ViewList &content, const EnvironmentValues &environment);
// The texts a view draws, joined by spaces.
QString readText(const View &view, const EnvironmentValues &environment);

} // namespace sui
