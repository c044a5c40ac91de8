#include "Sui/controls/Label.h"

#include "Sui/views/layout/Containers.h"
#include "Sui/images/Image.h"
#include "Sui/text/Text.h"
#include "Sui/views/graph/ViewModifier.h"
#include "Sui/controls/StyledBody.h"
#include "Sui/lists/ListRows.h"

namespace sui {

namespace {

struct SameLabelParts {
    bool operator()(const LabelStyleConfiguration &a, const LabelStyleConfiguration &b) const
    {
        return sameView(a.title, b.title) && sameView(a.icon, b.icon);
    }
};

struct IconTint {
    std::optional<ColorValue> color;
    View body(const View &icon) const { return color ? icon.foregroundColor(*color) : icon; }
    bool operator==(const IconTint &) const = default;
};

// A sidebar row tints its labels' icons.
struct SidebarIconTint : EnvironmentalModifier<SidebarIconTint> {
    IconTint resolve(const EnvironmentValues &environment) const { return {environment.get(env::listItemIconTint)}; }
};

View standardLabel(const LabelStyleConfiguration &configuration) { return Label(configuration); }

} // namespace

const DefaultLabelStyle LabelStyle::automatic{};
const TitleAndIconLabelStyle LabelStyle::titleAndIcon{};
const TitleOnlyLabelStyle LabelStyle::titleOnly{};
const IconOnlyLabelStyle LabelStyle::iconOnly{};

View DefaultLabelStyle::makeBody(const LabelStyleConfiguration &configuration) const { return Label(configuration); }
View TitleAndIconLabelStyle::makeBody(const LabelStyleConfiguration &configuration) const { return Label(configuration); }
View TitleOnlyLabelStyle::makeBody(const LabelStyleConfiguration &configuration) const { return configuration.title; }
View IconOnlyLabelStyle::makeBody(const LabelStyleConfiguration &configuration) const { return configuration.icon; }

View Label(const QString &title, const LabelOptions &options)
{
    const Image icon = options.systemImage.isEmpty() ? Image(options.image) : Image::systemName(options.systemImage);
    return Label(Text(title), icon);
}

View Label(const View &title, const View &icon)
{
    return View(std::make_shared<StyledViewImpl<LabelStyleConfiguration, SameLabelParts>>(
        "Label", env::labelStyle, LabelStyleConfiguration{title, icon}, &standardLabel));
}

View Label(const LabelStyleConfiguration &configuration)
{
    return HStack({configuration.icon.modifier(SidebarIconTint{}), configuration.title});
}

View ControlModifiers::labelStyle(const AnyStyle<LabelStyleConfiguration> &style) const
{
    return self().environment(env::labelStyle, style, "labelStyle");
}

} // namespace sui
