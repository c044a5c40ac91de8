#pragma once

// Drag and drop: item providers, drop delegates and the drop information they get, and the modifiers of
// drag sources and drop targets. The header stays out of the precompiled Sui/Sui.h, so the modifiers are
// applied with `.modifier(...)`: `.onDrag { p }` is `.modifier(OnDrag(p))`, `.onDrop(of:delegate:)` is
// `.modifier(OnDrop(types, delegate))`. A table row's `itemProvider` and its ForEach's `onInsert` are in
// Sui/tables/Table.h.
#include "Sui/views/View.h"
#include "Sui/dragdrop/DropDelegate.h"
#include "Sui/dragdrop/DropInfo.h"
#include "Sui/dragdrop/DropProposal.h"
#include "Sui/dragdrop/ItemProvider.h"
#include "Sui/dragdrop/UTType.h"

#include <functional>
#include <memory>
#include <optional>

namespace sui {

// onDrag(_:) and onDrag(_:preview:): the view is the source of a drag of the provider's items.
class OnDrag {
public:
    explicit OnDrag(std::function<ItemProvider()> data);
    OnDrag(std::function<ItemProvider()> data, const View &preview);
    View body(const View &content) const;

private:
    std::function<ItemProvider()> m_data;
    std::optional<View> m_preview;
};

// draggable(_:) and draggable(_:preview:) with a text payload.
class Draggable {
public:
    explicit Draggable(QString payload);
    Draggable(QString payload, const View &preview);
    View body(const View &content) const;

private:
    QString m_payload;
    std::optional<View> m_preview;
};

// onDrop(of:isTargeted:perform:) (the action with or without the drop location) and onDrop(of:delegate:),
// the types given as UTTypes or as their identifiers.
class OnDrop {
public:
    using Perform = std::function<bool(std::vector<ItemProvider>)>;
    using PerformAt = std::function<bool(std::vector<ItemProvider>, Point)>;
    OnDrop(const std::vector<UTType> &types, Binding<bool> isTargeted, Perform perform);
    OnDrop(const std::vector<UTType> &types, Binding<bool> isTargeted, PerformAt perform);
    OnDrop(const QStringList &types, Binding<bool> isTargeted, Perform perform);
    OnDrop(const QStringList &types, Binding<bool> isTargeted, PerformAt perform);
    OnDrop(const std::vector<UTType> &types, std::shared_ptr<const DropDelegate> delegate);
    OnDrop(const QStringList &types, std::shared_ptr<const DropDelegate> delegate);
    View body(const View &content) const;

private:
    QStringList m_types;
    std::shared_ptr<const DropDelegate> m_delegate;
};

// dropDestination(for: String.self, action:isTargeted:): the texts a drop carries, and the drop location.
class DropDestination {
public:
    explicit DropDestination(std::function<bool(std::vector<QString>, Point)> action, std::function<void(bool)> isTargeted = {});
    View body(const View &content) const;

private:
    std::shared_ptr<const DropDelegate> m_delegate;
};

} // namespace sui
