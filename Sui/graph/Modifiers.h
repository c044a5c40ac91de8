#pragma once

#include "Sui/Layout.h"
#include "Sui/View.h"

#include <functional>
#include <memory>

// Factories of the built-in view kinds; each is defined beside its layout or drawing rule.
namespace sui::make {

View padding(const View &content, const EdgeInsets &insets);
View frame(const View &content, const FrameOptions &options);
View flexFrame(const View &content, const FlexFrameOptions &options);
View fixedSize(const View &content, bool horizontal, bool vertical);
View offset(const View &content, const Size &offset);
View position(const View &content, const Point &position);
View alignmentGuide(const View &content, const AlignmentKey *key, std::function<double(const ViewDimensions &)> value);
View overlay(const View &content, const View &overlay, Alignment alignment, bool behind);
View layoutPriority(const View &content, double priority);
View layoutValue(const View &content, const void *key, std::shared_ptr<const void> value);
View aspectRatio(const View &content, std::optional<double> ratio, ContentMode mode);
View layoutContainer(std::shared_ptr<const Layout> layout, const ViewList &content, bool anyLayout);

View environment(const View &content, std::function<void(EnvironmentValues &)> write,
                 std::shared_ptr<const void> identity, std::function<bool(const void *, const void *)> equals,
                 const char *name);
View animation(const View &content, std::optional<Animation> animation);
View animationOnChange(const View &content, std::optional<Animation> animation, std::shared_ptr<const void> value,
                       bool (*equals)(const void *, const void *));
View transaction(const View &content, std::function<void(Transaction &)> transform);
View onAppear(const View &content, std::function<void()> action, bool appear);
View onTap(const View &content, int count, std::function<void()> action);
View explicitId(const View &content, ViewID id);

View renderEffect(const View &content, std::function<QTransform(const Size &, const std::vector<double> &)> transform,
                  std::vector<double> animatable, const char *name);
View opacity(const View &content, double value);
View shadow(const View &content, const ShadowOptions &options);
View clipped(const View &content);
View blendMode(const View &content, BlendMode mode);
View zIndex(const View &content, double value);
View hidden(const View &content);
View border(const View &content, const ShapeStyle &style, double width);

View color(const ColorValue &color);
View empty();

} // namespace sui::make

namespace sui {
// The axis of the stack a view is a direct member of (Spacer and Divider extend along it).
inline const EnvironmentKey<std::optional<Axis>> stackAxisKey{"stackAxis", std::nullopt};

void flattenInto(const ViewList &content, std::vector<struct FlatChild> &out, ViewID base);
} // namespace sui
