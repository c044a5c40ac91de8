#include "Sui/views/layout/Containers.h"

#include "Sui/graph/Modifiers.h"
#include "Sui/layout/GridRow.h"
#include "Sui/layout/Layout.h"

namespace sui {

View Layout::operator()(const ViewList &content) const { return make::layoutContainer(clone(), baseList(content), false); }
View AnyLayout::operator()(const ViewList &content) const { return make::layoutContainer(m_layout, baseList(content), true); }

View HStack(const ViewList &content) { return HStack(HStackOptions{}, content); }
View HStack(const HStackOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<HStackLayout>(HStackLayout::Options{o.alignment, o.spacing}), baseList(content), false);
}
View VStack(const ViewList &content) { return VStack(VStackOptions{}, content); }
View VStack(const VStackOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<VStackLayout>(VStackLayout::Options{o.alignment, o.spacing}), baseList(content), false);
}
View ZStack(const ViewList &content) { return ZStack(ZStackOptions{}, content); }
View ZStack(const ZStackOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<ZStackLayout>(ZStackLayout::Options{o.alignment}), baseList(content), false);
}
View Grid(const ViewList &content) { return Grid(GridOptions{}, content); }
View Grid(const GridOptions &o, const ViewList &content)
{
    return make::layoutContainer(std::make_shared<GridLayout>(GridLayout::Options{o.alignment, o.horizontalSpacing, o.verticalSpacing}),
                                 baseList(content), false);
}

View GridRow(const ViewList &content) { return GridRow(GridRowOptions{}, content); }
View GridRow(const GridRowOptions &options, const ViewList &content)
{
    return View(std::make_shared<GridRowImpl>(options.alignment, baseList(content)));
}

} // namespace sui
