#pragma once

#include "Sui/View.h"

#include <QString>

#include <functional>

namespace sui {

// A push button; its label is a title or any view, its action runs on a click.
View Button(const QString &title, std::function<void()> action);
View Button(std::function<void()> action, const View &label);

} // namespace sui
