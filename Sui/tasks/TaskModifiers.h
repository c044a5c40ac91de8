#pragma once

#include "Sui/graph/ModifierFamily.h"
#include "Sui/graph/ViewID.h"

#include <functional>
#include <optional>

namespace sui {

enum class TaskPriority;

// The view's life: onAppear and onDisappear run their action after the update that inserted or removed the
// view (Sui/tasks/AppearanceModifier.cpp). Tasks (Sui/tasks/Task.h): `action` runs after the view appears; with an
// id, again each time the id changes.
class TaskModifiers : public ModifierFamily<TaskModifiers> {
public:
    View onAppear(std::function<void()> action) const;
    View onDisappear(std::function<void()> action) const;
    View task(std::function<void()> action) const;
    View task(TaskPriority priority, std::function<void()> action) const;
    template <typename T>
    View task(const T &id, TaskPriority priority, std::function<void()> action) const; // defined in Sui/views/View.h
    View taskEntry(std::optional<ViewID> id, TaskPriority priority, std::function<void()> action) const;
};

} // namespace sui
