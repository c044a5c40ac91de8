#pragma once

#include "Sui/Anchor.h"
#include "Sui/Layout.h"
#include "Sui/View.h"

#include <QString>

class QImage;
class QWidget;

#include <functional>
#include <vector>

namespace sui {

// ---- text and images ----------------------------------------------------------------------------------

// Text. Text-specific modifiers return Text, so they can be chained before view modifiers.
class Text : public View {
public:
    Text(const QString &content);
    Text(const char *content) : Text(QString::fromUtf8(content)) {}
    static Text verbatim(const QString &content) { return Text(content); }

    Text font(const Font &font) const;
    Text bold() const;
    Text italic() const;
    Text fontWeight(Font::Weight weight) const;
    Text foregroundColor(const ColorValue &color) const;
    using View::bold;

private:
    explicit Text(std::shared_ptr<const ViewImpl> impl) : View(std::move(impl)) {}
};

// An image from the named assets (through the image provider hook) or a system symbol.
class Image : public View {
public:
    explicit Image(const QString &name);
    static Image systemName(const QString &name);
    Image resizable() const;

private:
    explicit Image(std::shared_ptr<const ViewImpl> impl) : View(std::move(impl)) {}
};

// The hook through which the application supplies named images (asset catalogue). A null image is missing.
using ImageProvider = std::function<QImage(const QString &name)>;
void setImageProvider(ImageProvider provider);
QImage namedImage(const QString &name);
// A template image (a symbol image of the asset catalogue) keeps only its shape: Image draws it in the
// foreground style, as it draws system symbols. The provider marks such images.
QImage templateImage(QImage image);
bool isTemplateImage(const QImage &image);

// ---- containers ---------------------------------------------------------------------------------------

struct HStackOptions {
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing = {};
};
struct VStackOptions {
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing = {};
};
struct ZStackOptions {
    Alignment alignment = Alignment::center;
};
struct GridOptions {
    Alignment alignment = Alignment::center;
    std::optional<double> horizontalSpacing = {};
    std::optional<double> verticalSpacing = {};
};

View HStack(const ViewList &content);
View HStack(const HStackOptions &options, const ViewList &content);
View VStack(const ViewList &content);
View VStack(const VStackOptions &options, const ViewList &content);
View ZStack(const ViewList &content);
View ZStack(const ZStackOptions &options, const ViewList &content);
View Grid(const ViewList &content);
View Grid(const GridOptions &options, const ViewList &content);
View GridRow(const ViewList &content);

// Several views side by side in their container; modifiers applied to a group apply to each member.
View Group(const ViewList &content);
View EmptyView();
// `if` inside a view builder: each branch has its own identity.
View If(bool condition, const View &then, const View &otherwise = EmptyView());

// A view per element, identified by the element's id.
View ForEachViews(std::vector<std::pair<ViewID, View>> items);
template <typename Content>
View ForEach(int from, int to, Content content) // the range from..<to, identified by the index
{
    std::vector<std::pair<ViewID, View>> items;
    for (int i = from; i < to; ++i)
        items.emplace_back(ViewID::of(i), View(content(i)));
    return ForEachViews(std::move(items));
}
template <typename Data, typename Id, typename Content>
View ForEach(const Data &data, Id id, Content content)
{
    std::vector<std::pair<ViewID, View>> items;
    for (const auto &element : data)
        items.emplace_back(ViewID::of(id(element)), View(content(element)));
    return ForEachViews(std::move(items));
}

struct SpacerOptions {
    std::optional<double> minLength = {};
};
View Spacer(const SpacerOptions &options = {});
View Divider();

// ---- controls -----------------------------------------------------------------------------------------

View Button(const QString &title, std::function<void()> action);
View Button(std::function<void()> action, const View &label);

// ---- geometry -----------------------------------------------------------------------------------------

// What a GeometryReader knows of itself: its size, its frame in the root's ("global") coordinates, and
// how anchors of other views look from it.
class GeometryProxy {
public:
    GeometryProxy(Size size, Rect globalFrame)
        : GeometryProxy(size, QTransform::fromTranslate(globalFrame.x(), globalFrame.y()))
    {
    }
    // `toRoot` maps the reader's coordinates to the root's.
    GeometryProxy(Size size, const QTransform &toRoot)
        : m_size(size), m_global(toRoot.mapRect(Rect(Point(0, 0), size))), m_fromRoot(toRoot.inverted())
    {
    }
    Size size() const { return m_size; }
    Rect frameInGlobal() const { return m_global; }
    Rect frameInLocal() const { return Rect(Point(0, 0), m_size); }
    // proxy[anchor]: the anchored rectangle or point in this reader's coordinates.
    Rect operator[](const Anchor<Rect> &anchor) const { return m_fromRoot.mapRect(anchor.valueInRoot()); }
    Point operator[](const Anchor<Point> &anchor) const { return m_fromRoot.map(anchor.valueInRoot()); }

private:
    Size m_size;
    Rect m_global;
    QTransform m_fromRoot;
};
View GeometryReader(std::function<View(const GeometryProxy &)> content);

// ---- hosting Qt widgets inside a view (NSViewRepresentable) ---------------------------------------------

// A view that shows a QWidget. `make` creates it once for the view's place in the graph; `update` runs after
// every evaluation of the view with the widget. The host widget owns and positions it; its size comes from
// the widget's size hint (width) and heightForWidth (height).
struct WidgetRepresentable {
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> update = {};
};
View WidgetView(const WidgetRepresentable &representable);

} // namespace sui
