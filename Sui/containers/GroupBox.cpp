#include "Sui/containers/GroupBox.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/text/Text.h"
#include "Sui/controls/StyledBody.h"

namespace sui {

namespace {

// The box of macOS (Sui/containers/README.md): the title 4 points above a box with corners of 6 points, filled with
// the label colour at 4% (white at 5% in the dark), a hairline of the separator colour round it, its
// content 10 points in. Apple publishes no figures for it; these are Sui's, close to macOS 13.
constexpr double titleSpacing = 4;
constexpr double cornerRadius = 6;
constexpr double contentInset = 10;

View automaticGroupBoxBody(const GroupBoxStyleConfiguration &configuration) { return DefaultGroupBoxStyle().makeBody(configuration); }

} // namespace

const DefaultGroupBoxStyle GroupBoxStyle::automatic{};

View DefaultGroupBoxStyle::makeBody(const GroupBoxStyleConfiguration &configuration) const
{
    const Color fill(QColor(0, 0, 0, 10), QColor(255, 255, 255, 13));
    const Color line(QColor(0, 0, 0, 26), QColor(255, 255, 255, 26));
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = titleSpacing},
                  {
                      configuration.label,
                      configuration.content.padding(contentInset)
                          .frame({.maxWidth = infinity, .alignment = Alignment::leading})
                          .background(RoundedRectangle(cornerRadius).fill(fill))
                          .overlay(RoundedRectangle(cornerRadius).strokeBorder(line, 1)),
                  });
}

View GroupBox(const ViewList &content) { return GroupBox(EmptyView(), content); }

View GroupBox(const QString &title, const ViewList &content) { return GroupBox(Text(title), content); }

View GroupBox(const View &label, const ViewList &content)
{
    return View(std::make_shared<StyledViewImpl<GroupBoxStyleConfiguration, NeverSameParts>>(
        "GroupBox", env::groupBoxStyle, GroupBoxStyleConfiguration{label, VStack({.alignment = HorizontalAlignment::leading}, content)},
        &automaticGroupBoxBody));
}

View groupBoxOfConfiguration(const GroupBoxStyleConfiguration &configuration)
{
    return GroupBox(configuration.label, {configuration.content});
}

View ContainerModifiers::groupBoxStyle(const AnyStyle<GroupBoxStyleConfiguration> &style) const
{
    return self().environment(env::groupBoxStyle, style, "groupBoxStyle");
}

} // namespace sui
