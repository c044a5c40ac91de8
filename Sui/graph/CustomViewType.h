#pragma once

#include "Sui/graph/ViewBase.h"

#include <memory>

namespace sui {

// What the graph needs of a view struct, without knowing its type.
class CustomViewType {
public:
    virtual ~CustomViewType() = default;
    virtual void *create(const void *value) const = 0; // a stored copy, owned by the graph node
    virtual void destroy(void *instance) const = 0;
    virtual void assign(void *instance, const void *value) const = 0;
    virtual bool equal(const void *a, const void *b) const = 0;
    virtual ViewBase body(const void *instance) const = 0;
    virtual const char *name() const = 0;
};

// The view of a stored view struct of the given type.
ViewBase makeCustomView(const CustomViewType &type, std::shared_ptr<const void> value);

} // namespace sui
