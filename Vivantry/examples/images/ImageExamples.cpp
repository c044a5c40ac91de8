#include "Vivantry/runtime/ExampleRegistration.h"
#include "Vivantry/runtime/Playground.h"
#include "Vivantry/runtime/PlaygroundFrame.h"
#include "Vivantry/runtime/SwiftDescription.h"

#include "Sui/Sui.h"

using namespace sui;

namespace vivantry {

namespace {

// Image(nsImage: NSImage(named: "boat")): the picture at its own size.
View boatFromNSImage()
{
    const QImage image = namedImage(currentPlatformServices(), QStringLiteral("boat"));
    if (image.isNull())
        return View();
    return Image(image, image.devicePixelRatio());
}

View interpolationColumn(Image::Interpolation interpolation, const char *title)
{
    return VStack({
        Image("automobile-100x50").resizable().interpolation(interpolation).aspectRatio(std::nullopt, ContentMode::fit),
        Text(title).fontWeight(Font::Weight::black),
    });
}

View renderingModeColumn(Image::TemplateRenderingMode mode, std::optional<Color> color, const char *title)
{
    const View image = Image("automobile-200x100").renderingMode(mode);
    return VStack({
        color ? image.foregroundColor(*color) : image,
        Text(title).fontWeight(Font::Weight::black),
    });
}

} // namespace

// ---- resizable with cap insets ---------------------------------------------------------------------

class SV_Image_Resizable_Model : public PlaygroundModel {
public:
    SV_Image_Resizable_Model() : PlaygroundModel(QStringLiteral("image-resizable")) {}
    Published<Image::ResizingMode> mode{Image::ResizingMode::stretch};
    Published<double> top{0};
    Published<double> leading{0};
    Published<double> bottom{0};
    Published<double> trailing{0};
    Published<double> width{200};
    Published<double> height{200};

    SnippetSubstitutions variables() const override
    {
        return SnippetSubstitutions{
            {QStringLiteral("MODE"), mode() == Image::ResizingMode::stretch ? QStringLiteral("stretch") : QStringLiteral("tile")},
            {QStringLiteral("TOP"), oneDecimal(top())},
            {QStringLiteral("BOTTOM"), oneDecimal(bottom())},
            {QStringLiteral("LEADING"), oneDecimal(leading())},
            {QStringLiteral("TRAILING"), oneDecimal(trailing())},
            {QStringLiteral("WIDTH"), oneDecimal(width())},
            {QStringLiteral("HEIGHT"), oneDecimal(height())},
        };
    }
};

struct SV_Image_Resizable : Playground<SV_Image_Resizable_Model> {
    View body() const
    {
        const auto slider = [](const char *label, Published<double> &value, ClosedRange range) {
            return Slider(value.binding(), range, {.onEditingChanged = [](bool) {}, .label = Text(label)});
        };
        return PlaygroundFrame{
            snippetView(),
            Image("squares-200")
                .resizable(EdgeInsets{.top = m->top(), .leading = m->leading(), .bottom = m->bottom(), .trailing = m->trailing()},
                           m->mode())
                .frame({.width = m->width(), .height = m->height()}),
            Form({
                slider("Top", m->top, {-300, 300}),
                slider("Bottom", m->bottom, {-300, 300}),
                slider("Leading", m->leading, {-300, 300}),
                slider("Trailing", m->trailing, {-300, 300}),
                Divider(),
                slider("Width", m->width, {0, 300}),
                slider("Height", m->height, {0, 300}),
                Divider(),
                Picker("Resizing Mode", m->mode.binding(),
                       {Text("Stretch").tag(Image::ResizingMode::stretch), Text("Tile").tag(Image::ResizingMode::tile)}),
            }),
        };
    }
};
VIVANTRY_EXAMPLE(SV_Image_Resizable);

// ---- NSImage, interpolation, rendering mode ----------------------------------------------------------

struct SV_Image_Init7 {
    View body() const { return boatFromNSImage(); }
};
VIVANTRY_EXAMPLE(SV_Image_Init7);

struct SV_Image_Interpolation {
    View body() const
    {
        return HStack({.spacing = 30},
                      {
                          interpolationColumn(Image::Interpolation::none, "No Interpolation"),
                          interpolationColumn(Image::Interpolation::high, "High Interpolation"),
                      })
            .frame({.maxHeight = infinity});
    }
};
VIVANTRY_EXAMPLE(SV_Image_Interpolation);

struct SV_Image_RenderingMode {
    View body() const
    {
        return HStack({.spacing = 30}, {
                                           renderingModeColumn(Image::TemplateRenderingMode::template_, Color::red, "Template"),
                                           renderingModeColumn(Image::TemplateRenderingMode::original, std::nullopt, "Original"),
                                           renderingModeColumn(Image::TemplateRenderingMode::template_, Color::blue, "Template"),
                                       });
    }
};
VIVANTRY_EXAMPLE(SV_Image_RenderingMode);

// ---- ImagePaint -----------------------------------------------------------------------------------

class SV_ImagePaint1_Model : public PlaygroundModel {
public:
    SV_ImagePaint1_Model() : PlaygroundModel(QStringLiteral("ImagePaint-init-1")) {}
    Published<double> x{0};
    Published<double> y{0};
    Published<double> width{1};
    Published<double> height{1};
    Published<double> scale{1};

    SnippetSubstitutions variables() const override
    {
        return SnippetSubstitutions{
            {QStringLiteral("X"), PlaygroundFrame::formatted(x())},
            {QStringLiteral("Y"), PlaygroundFrame::formatted(y())},
            {QStringLiteral("WIDTH"), PlaygroundFrame::formatted(width())},
            {QStringLiteral("HEIGHT"), PlaygroundFrame::formatted(height())},
            {QStringLiteral("SCALE"), PlaygroundFrame::formatted(scale())},
        };
    }
};

struct SV_ImagePaint1 : Playground<SV_ImagePaint1_Model> {
    View body() const
    {
        const auto slider = [](const char *label, Published<double> &value, ClosedRange range) {
            return Slider(value.binding(), range, {.onEditingChanged = [](bool) {}, .label = Text(label)});
        };
        return PlaygroundFrame{
            snippetView(),
            RoundedRectangle(25)
                .fill(ShapeStyle::image(namedImage(currentPlatformServices(), QStringLiteral("paint-box-300")),
                                        Rect(m->x(), m->y(), m->width(), m->height()), m->scale()))
                .frame({.width = 300, .height = 300})
                .shadow({.radius = 4, .x = 0, .y = 0}),
            Form({
                slider("X", m->x, {0, 0.99}),
                slider("Y", m->y, {0, 0.99}),
                slider("Width", m->width, {0.01, 1}),
                slider("Height", m->height, {0.01, 1}),
                slider("Scale", m->scale, {0.01, 5}),
            }),
        };
    }
};
VIVANTRY_EXAMPLE(SV_ImagePaint1);

} // namespace vivantry
