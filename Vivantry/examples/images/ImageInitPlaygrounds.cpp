#include "Vivantry/runtime/ExampleRegistration.h"
#include "Vivantry/runtime/Playground.h"
#include "Vivantry/runtime/PlaygroundFrame.h"

#include "Sui/Sui.h"

#include <optional>

using namespace sui;

namespace vivantry {

namespace {

using Orientation = Image::Orientation;

QString orientationName(Orientation orientation)
{
    switch (orientation) {
    case Orientation::up: return QStringLiteral("up");
    case Orientation::upMirrored: return QStringLiteral("upMirrored");
    case Orientation::down: return QStringLiteral("down");
    case Orientation::downMirrored: return QStringLiteral("downMirrored");
    case Orientation::left: return QStringLiteral("left");
    case Orientation::leftMirrored: return QStringLiteral("leftMirrored");
    case Orientation::right: return QStringLiteral("right");
    case Orientation::rightMirrored: return QStringLiteral("rightMirrored");
    }
    return QString();
}

// The colour-scheme playgrounds: a model with one flag.
class SchemeModel : public PlaygroundModel {
public:
    SchemeModel(const char *snippetName, bool initiallyDark)
        : PlaygroundModel(PlaygroundFrame::loadStyledSnippet(QString::fromLatin1(snippetName))), dark(initiallyDark)
    {
    }
    Published<bool> dark;
    SnippetSubstitutions variables() const override
    {
        return SnippetSubstitutions{{QStringLiteral("SCHEME"), dark() ? QStringLiteral("dark") : QStringLiteral("light")}};
    }
};

// The framed panel of examples 1 to 4, in the chosen colour scheme.
View schemePanel(const View &image, const char *title, bool dark, bool largeTitle)
{
    const View stack = VStack({.spacing = 20}, {image, Text(title)});
    return (largeTitle ? stack.font(Font::largeTitle) : stack)
        .padding(largeTitle ? 30 : 10)
        .background(ShapeStyle::background())
        .overlay(Rectangle().strokeBorder(Color::gray, 2))
        .environment(env::colorScheme, dark ? ColorScheme::dark : ColorScheme::light);
}

View schemePicker(SchemeModel &m)
{
    return Form({Picker("Color Scheme", m.dark.binding(), {Text("Light").tag(false), Text("Dark").tag(true)})});
}

// The orientation playgrounds: an orientation and a scale.
class OrientationModel : public PlaygroundModel {
public:
    explicit OrientationModel(const char *snippetName)
        : PlaygroundModel(PlaygroundFrame::loadStyledSnippet(QString::fromLatin1(snippetName)))
    {
    }
    Published<Orientation> orientation{Orientation::up};
    Published<double> scale{1.0};
    SnippetSubstitutions variables() const override
    {
        return SnippetSubstitutions{
            {QStringLiteral("ORIENTATION"), orientationName(orientation())},
            {QStringLiteral("SCALE"), QString::asprintf("%.1f", scale())},
        };
    }
};

// One slot per orientation, in the playground's order: only the chosen one holds the picture.
View orientationSlots(const std::optional<QImage> &cgImage, const OrientationModel &m)
{
    ViewList orientationViews;
    // Only the branch taken makes its image, as in Swift: each turns or mirrors the whole picture.
    for (Orientation o : {Orientation::up, Orientation::down, Orientation::left, Orientation::right, Orientation::upMirrored,
                          Orientation::downMirrored, Orientation::leftMirrored, Orientation::rightMirrored}) {
        const bool shown = cgImage && m.orientation() == o;
        orientationViews.push_back(If(shown, shown ? View(Image(*cgImage, m.scale(), o)) : View()));
    }
    return VStack(orientationViews).frame({.maxHeight = infinity});
}

View orientationControls(OrientationModel &m)
{
    return Form({
        Picker("Orientation", m.orientation.binding(),
               {
                   Text("Up").tag(Orientation::up),
                   Text("Up Mirror").tag(Orientation::upMirrored),
                   Text("Down").tag(Orientation::down),
                   Text("Down Mirror").tag(Orientation::downMirrored),
                   Text("Left").tag(Orientation::left),
                   Text("Left Mirror").tag(Orientation::leftMirrored),
                   Text("Right").tag(Orientation::right),
                   Text("Right Mirror").tag(Orientation::rightMirrored),
               }),
        Slider(m.scale.binding(), {1, 3}, {.step = 1, .onEditingChanged = [](bool) {}, .label = Text("Scale")}),
    });
}

// NSImage(named: "locomotive-300") and its CGImage, when the picture exists: 300 pixels square, one per
// point of the picture, so that at scale 1 it fits the running example's half of a card.
std::optional<QImage> locomotivePixels()
{
    const QImage image = namedImage(currentPlatformServices(), QStringLiteral("locomotive-300"));
    if (image.isNull())
        return std::nullopt;
    // Scaled once per picture, not on every change of the controls.
    static qint64 scaledFrom = 0;
    static QImage pixels;
    if (image.cacheKey() != scaledFrom) {
        pixels = image.scaled(image.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixels.setDevicePixelRatio(1);
        scaledFrom = image.cacheKey();
    }
    return pixels;
}

} // namespace

class SV_Image_Init1_Model : public SchemeModel {
public:
    SV_Image_Init1_Model() : SchemeModel("image-init-1", true) {}
};
class SV_Image_Init2_Model : public SchemeModel {
public:
    SV_Image_Init2_Model() : SchemeModel("image-init-2", false) {}
};
class SV_Image_Init3_Model : public SchemeModel {
public:
    SV_Image_Init3_Model() : SchemeModel("image-init-3", true) {}
};
class SV_Image_Init4_Model : public SchemeModel {
public:
    SV_Image_Init4_Model() : SchemeModel("image-init-4", false) {}
};

struct SV_Image_Init1 : Playground<SV_Image_Init1_Model> {
    View body() const
    {
        return PlaygroundFrame{snippetView(), schemePanel(Image("landscape"), "Peaceful Landscape", m->dark(), false), schemePicker(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init1);

struct SV_Image_Init2 : Playground<SV_Image_Init2_Model> {
    View body() const
    {
        // Image("landscape", label: Text("Peaceful")): the label is for accessibility only
        return PlaygroundFrame{snippetView(), schemePanel(Image("landscape"), "Peaceful Landscape", m->dark(), false), schemePicker(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init2);

struct SV_Image_Init3 : Playground<SV_Image_Init3_Model> {
    View body() const
    {
        // Image(decorative: "landscape")
        return PlaygroundFrame{snippetView(), schemePanel(Image("landscape"), "Peaceful Landscape", m->dark(), false), schemePicker(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init3);

struct SV_Image_Init4 : Playground<SV_Image_Init4_Model> {
    View body() const
    {
        return PlaygroundFrame{snippetView(),
                               schemePanel(Image("flame.fill").resizable().aspectRatio(std::nullopt, ContentMode::fit).frame({.width = 30}),
                                           "Flame Symbol", m->dark(), true),
                               schemePicker(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init4);

class SV_Image_Init5_Model : public OrientationModel {
public:
    SV_Image_Init5_Model() : OrientationModel("image-init-5") {}
};
class SV_Image_Init6_Model : public OrientationModel {
public:
    SV_Image_Init6_Model() : OrientationModel("image-init-6") {}
};

struct SV_Image_Init5 : Playground<SV_Image_Init5_Model> {
    View body() const
    {
        // Image(decorative: cgImage, scale:, orientation:)
        const std::optional<QImage> cgImage = locomotivePixels();
        return PlaygroundFrame{snippetView(), orientationSlots(cgImage, *m), orientationControls(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init5);

struct SV_Image_Init6 : Playground<SV_Image_Init6_Model> {
    View body() const
    {
        // Image(cgImage, scale:, orientation:, label: Text("Locomotive")): the label is for accessibility only
        const std::optional<QImage> cgImage = locomotivePixels();
        return PlaygroundFrame{snippetView(), orientationSlots(cgImage, *m), orientationControls(*m)};
    }
};
VIVANTRY_EXAMPLE(SV_Image_Init6);

} // namespace vivantry
