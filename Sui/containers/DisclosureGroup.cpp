#include "Sui/containers/DisclosureGroup.h"

#include "Sui/animation/Animation.h"
#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/shapes/Path.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/text/Text.h"
#include "Sui/controls/Pressable.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/lists/ListRows.h"

namespace sui {

namespace {

// The disclosure control of macOS (Sui/lists/README.md): a chevron in a 16-point box, 4 points before the
// label, pointing right while collapsed and down while expanded; the content 6 points below the label
// row, indented to the label (20 points). Sui's choices, close to macOS 13's outline rows. A click anywhere
// on the row, not only on the chevron's and the label's ink, opens and closes it.
constexpr double chevronBox = 16;
constexpr double chevronSpacing = 4;
constexpr double contentSpacing = 6;

struct ChevronShape {
    Path path(const Rect &rect) const
    {
        Path p;
        p.move(Point(rect.left() + rect.width() * 0.38, rect.top() + rect.height() * 0.25));
        p.addLine(Point(rect.left() + rect.width() * 0.63, rect.top() + rect.height() * 0.5));
        p.addLine(Point(rect.left() + rect.width() * 0.38, rect.top() + rect.height() * 0.75));
        return p;
    }
};

View automaticDisclosureGroupBody(const DisclosureGroupStyleConfiguration &configuration)
{
    return AutomaticDisclosureGroupStyle().makeBody(configuration);
}

View disclosureGroup(const Binding<bool> &isExpanded, const ViewList &content, const View &label)
{
    return View(std::make_shared<StyledViewImpl<DisclosureGroupStyleConfiguration, NeverSameParts>>(
        "DisclosureGroup", env::disclosureGroupStyle,
        DisclosureGroupStyleConfiguration{label, VStack({.alignment = HorizontalAlignment::leading}, content), isExpanded},
        &automaticDisclosureGroupBody));
}

// A group without a binding keeps whether it is expanded itself, starting collapsed.
struct SelfExpandingDisclosureGroup {
    State<bool> expanded{false};
    ViewList content;
    View label;
    View body() const { return disclosureGroup(expanded.binding(), content, label); }
};

} // namespace

const AutomaticDisclosureGroupStyle DisclosureGroupStyle::automatic{};

View AutomaticDisclosureGroupStyle::makeBody(const DisclosureGroupStyleConfiguration &configuration) const
{
    const Binding<bool> isExpanded = configuration.isExpanded;
    const bool expanded = isExpanded.get();
    const auto flip = [isExpanded] { withAnimation(Animation::defaultAnimation(), [isExpanded] { isExpanded.set(!isExpanded.get()); }); };
    // Held down, the arrow darkens as AppKit's disclosure button does.
    const View header = Pressable(
        [label = configuration.label, expanded](bool pressed) {
            return HStack({.spacing = chevronSpacing},
                          {
                              Shape(ChevronShape{})
                                  .stroke(pressed ? Color::primary : Color::secondary,
                                          StrokeStyle{.lineWidth = 1.5, .lineCap = LineCap::round, .lineJoin = LineJoin::round})
                                  .frame({.width = chevronBox, .height = chevronBox})
                                  .rotationEffect(Angle::degrees(expanded ? 90 : 0)),
                              label,
                          })
                .frame({.maxWidth = infinity, .alignment = Alignment::leading});
        },
        [flip](const EnvironmentValues &) { flip(); });
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = contentSpacing},
                  {
                      header,
                      If(expanded, configuration.content.padding(Edge::leading, chevronBox + chevronSpacing)),
                  });
}

View styledDisclosureGroup(const std::optional<Binding<bool>> &isExpanded, const ViewList &content, const View &label)
{
    if (isExpanded)
        return disclosureGroup(*isExpanded, content, label);
    return View(SelfExpandingDisclosureGroup{.content = content, .label = label});
}

// A disclosure group is a disclosure row, so a List shows it as a row over further rows.
static View disclosureGroupRow(const View &label, std::optional<Binding<bool>> isExpanded, const ViewList &content)
{
    return View(std::make_shared<DisclosureRowImpl>(
        label, TagValue{}, [content] { return content; }, std::move(isExpanded)));
}

View DisclosureGroup(const QString &title, const ViewList &content) { return DisclosureGroup(content, Text(title)); }

View DisclosureGroup(const QString &title, const Binding<bool> &isExpanded, const ViewList &content)
{
    return disclosureGroupRow(Text(title), isExpanded, content);
}

View DisclosureGroup(const ViewList &content, const View &label) { return disclosureGroupRow(label, std::nullopt, content); }

View DisclosureGroup(const Binding<bool> &isExpanded, const ViewList &content, const View &label)
{
    return disclosureGroupRow(label, isExpanded, content);
}

View ContainerModifiers::disclosureGroupStyle(const AnyStyle<DisclosureGroupStyleConfiguration> &style) const
{
    return self().environment(env::disclosureGroupStyle, style, "disclosureGroupStyle");
}

} // namespace sui
