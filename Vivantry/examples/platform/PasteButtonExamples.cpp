#include "Vivantry/examples/platform/PasteButtonExamples.h"

#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"
#include "Sui/platform/PasteButton.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace sui;
using namespace sui::platform;

namespace vivantry {

namespace {

struct PasteLayout {
    double width, height;
    std::optional<double> spacing;
    QString firstTitle, secondTitle;
};
const PasteLayout quotedTitles{300, 197, 20, QStringLiteral("Copy Image \"boat\""), QStringLiteral("Copy Image \"landscape\"")};
const PasteLayout numberedTitles{250, 250, std::nullopt, QStringLiteral("Copy Image 1"), QStringLiteral("Copy Image 2")};

// The image area: the pasted image fitted in a grey, black-bordered frame, or a placeholder until then.
View imageArea(const std::optional<QImage> &image, double w, double h)
{
    if (image)
        return Image(*image)
            .resizable()
            .aspectRatio(std::nullopt, ContentMode::fit)
            .frame({.width = w, .height = h})
            .overlay(Rectangle().strokeBorder(Color::black, 2))
            .background(Color::gray)
            .shadow(3);
    return Rectangle()
        .foregroundColor(Color::gray)
        .overlay(Rectangle().strokeBorder(Color::black, 2))
        .frame({.width = w, .height = h})
        .overlay(Text("Image not pasted yet!").foregroundColor(Color::white))
        .shadow(3);
}

View copyButton(const QString &title, const QString &imageName, const State<int> &buttonId)
{
    // The host's picture, looked up while the body is made: the click runs outside it.
    return Button(title, [picture = namedImage(currentPlatformServices(), imageName), buttonId] {
        if (picture.isNull())
            return;
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setImage(picture);
        buttonId = buttonId() + 1;
    });
}

// The load completion: a loaded image replaces the one shown; anything else changes nothing.
void loadInto(const ItemProvider &provider, const State<std::optional<QImage>> &image)
{
    provider.loadImage([image](std::optional<QImage> loaded, const QString &) {
        if (loaded)
            image = std::move(loaded);
    });
}

std::optional<ItemProvider> firstLoadableImage(std::vector<ItemProvider> providers)
{
    for (ItemProvider &p : providers)
        if (p.canLoadImage())
            return p;
    return std::nullopt;
}

template <typename Types>
View pasteEveryItem(const Types &types, const State<std::optional<QImage>> &image, const State<int> &buttonId)
{
    return PasteButton(types, [image, buttonId](std::vector<ItemProvider> providers) {
        for (const ItemProvider &provider : providers) {
            loadInto(provider, image);
            buttonId = buttonId() + 1;
        }
    });
}

template <typename Types>
View pasteFirstImage(const Types &types, const State<std::optional<QImage>> &image, const State<int> &buttonId)
{
    return PasteButton(types, &firstLoadableImage, [image, buttonId](ItemProvider provider) {
        loadInto(provider, image);
        buttonId = buttonId() + 1;
    });
}

View pasteExample(const PasteLayout &layout, const std::optional<QImage> &image, const State<int> &buttonId, const View &pasteButton)
{
    return VStack({.alignment = HorizontalAlignment::center, .spacing = layout.spacing},
                  {
                      imageArea(image, layout.width, layout.height),
                      HStack({.alignment = VerticalAlignment::center},
                             {
                                 copyButton(layout.firstTitle, QStringLiteral("boat"), buttonId),
                                 copyButton(layout.secondTitle, QStringLiteral("landscape"), buttonId),
                                 pasteButton.id(buttonId()),
                             }),
                  });
}

} // namespace

View SV_PasteButton1::body() const
{
    return pasteExample(quotedTitles, image(), buttonId, pasteEveryItem(std::vector{UTType::image}, image, buttonId));
}
VIVANTRY_EXAMPLE(SV_PasteButton1);

View SV_PasteButton2::body() const
{
    return pasteExample(numberedTitles, image(), buttonId, pasteFirstImage(std::vector{UTType::image}, image, buttonId));
}
VIVANTRY_EXAMPLE(SV_PasteButton2);

View SV_PasteButton3::body() const
{
    return pasteExample(quotedTitles, image(), buttonId, pasteEveryItem(QStringList{QStringLiteral("public.image")}, image, buttonId));
}
VIVANTRY_EXAMPLE(SV_PasteButton3);

View SV_PasteButton4::body() const
{
    return pasteExample(numberedTitles, image(), buttonId, pasteFirstImage(QStringList{QStringLiteral("public.image")}, image, buttonId));
}
VIVANTRY_EXAMPLE(SV_PasteButton4);

} // namespace vivantry
