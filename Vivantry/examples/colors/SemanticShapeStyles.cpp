#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"

using namespace sui;

namespace vivantry {

namespace {

// A word framed by a line inside its padded edge, in a shape style.
View framedWord(const char *word, double padding, double lineWidth, const ShapeStyle &style)
{
    return Text(word).padding(padding).overlay(Rectangle().strokeBorder(style, lineWidth));
}

// A green square holding a circle in the background style.
View backgroundStyleCircle()
{
    return Rectangle().fill(Color::green).overlay(Circle().fill(BackgroundStyle()).padding(10)).frame({.width = 100, .height = 100});
}

// A caption and a ring in the foreground style, made blue.
View foregroundStyleRing()
{
    return VStack({.spacing = 20},
                  {
                      Text("Foreground Colored Circle"),
                      Circle().stroke(ForegroundStyle(), 20).frame({.width = 100, .height = 100}),
                  })
        .foregroundColor(Color::blue);
}

// Three framed words, the middle frame in the separator style.
View separatorBetweenColors()
{
    return HStack({.spacing = 40}, {
                                       framedWord("Hello", 20, 3, Color::primary),
                                       framedWord("Hello", 20, 3, SeparatorShapeStyle()),
                                       framedWord("Hello", 20, 3, Color::red),
                                   });
}

} // namespace

struct EV_10_15_ShapeStyleSeparator {
    sui::View body() const { return separatorBetweenColors(); }
};
VIVANTRY_EXAMPLE(EV_10_15_ShapeStyleSeparator);

struct EV_10_15_image {
    sui::View body() const
    {
        return ZStack(
                   {
                       RoundedRectangle(15).fill(ImagePaint(namedImage(currentPlatformServices(), "paint-box-300"), Rect(0, 0, 1, 1), 0.5)),
                       RoundedRectangle(15).stroke(Color::primary, 2),
                   })
            .frame({.width = 300, .height = 300});
    }
};
VIVANTRY_EXAMPLE(EV_10_15_image);

struct EV_12_0_selectionEnumLike {
    sui::State<int> season{1};

    struct SeasonView {
        QString name;
        int id;
        sui::Binding<int> current;
        sui::View body() const
        {
            return Text::verbatim(name)
                .padding(10)
                .onTapGesture(1, [current = current, id = id] { current = id; })
                .overlay(Rectangle().strokeBorder(SelectionShapeStyle(), current() == id ? 2 : 0));
        }
    };

    sui::View body() const
    {
        return HStack({
            SeasonView{QString::fromUtf8("\u2744\uFE0F Winter"), 1, season.binding()},
            SeasonView{QString::fromUtf8("\U0001F33A Spring"), 2, season.binding()},
            SeasonView{QString::fromUtf8("\u2600\uFE0F Summer"), 3, season.binding()},
            SeasonView{QString::fromUtf8("\U0001F341 Fall"), 4, season.binding()},
        });
    }
};
VIVANTRY_EXAMPLE(EV_12_0_selectionEnumLike);

struct EV_12_0_backgrounEnumLike {
    sui::View body() const { return backgroundStyleCircle(); }
};
VIVANTRY_EXAMPLE(EV_12_0_backgrounEnumLike);

struct EV_12_0_foregroundEnumLike {
    sui::View body() const { return foregroundStyleRing(); }
};
VIVANTRY_EXAMPLE(EV_12_0_foregroundEnumLike);

struct EV_12_0_tintEnumLike {
    sui::View body() const
    {
        return HStack({
            framedWord("hurrah!", 10, 1, TintShapeStyle()),
            Group({
                      framedWord("hurrah!", 10, 1, TintShapeStyle()),
                      framedWord("hurrah!", 10, 1, TintShapeStyle()).foregroundStyle(TintShapeStyle()),
                  })
                .tint(Color::green),
        });
    }
};
VIVANTRY_EXAMPLE(EV_12_0_tintEnumLike);

} // namespace vivantry
