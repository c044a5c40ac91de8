#pragma once

#include <memory>
#include <vector>

namespace sui {

class ViewImpl;

// A view description without its modifier families: the ViewImpl it stands for. The graph, its nodes and
// the views' rules hold and take views as ViewBase; the chainable View (Sui/views/View.h) derives from it and
// from every family, and is made again from a ViewBase.
class ViewBase {
public:
    ViewBase(); // EmptyView
    explicit ViewBase(std::shared_ptr<const ViewImpl> impl) : m_impl(std::move(impl)) {}

    const std::shared_ptr<const ViewImpl> &impl() const { return m_impl; }

private:
    std::shared_ptr<const ViewImpl> m_impl;
};

// The children of a container as the core keeps them.
using ViewBaseList = std::vector<ViewBase>;

} // namespace sui
