#include "Vivantry/examples/lists/ScrollViewReaderExample.h"

#include "Vivantry/runtime/ExampleRegistration.h"
#include "Vivantry/runtime/OnlyControlsSupported.h"
#include "Vivantry/runtime/OperatingSystemVersion.h"
#include "Vivantry/runtime/PlaygroundFrame.h"
#include "Vivantry/runtime/SnippetColumn.h"
#include "Vivantry/runtime/ValueNames.h"

using namespace sui;

namespace vivantry {

namespace {

const UnitPoint noAnchor{-1, -1};

// A cell's label, "(row, col)", and its id, "ScrollView<sv>_<row>_<col>", are written character by character
// and made with one allocation each, since every build makes 1,800 of both.
QChar *written(QChar *out, QLatin1StringView text)
{
    for (const char c : text)
        *out++ = QChar::fromLatin1(c);
    return out;
}

QChar *written(QChar *out, int number)
{
    char digits[12];
    int count = 0;
    unsigned rest = number < 0 ? 0u - unsigned(number) : unsigned(number);
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (number < 0)
        *out++ = u'-';
    while (count)
        *out++ = QChar::fromLatin1(digits[--count]);
    return out;
}

QString cellLabel(int row, int col)
{
    QChar text[32];
    QChar *end = written(written(text, QLatin1StringView("(")), row);
    end = written(written(written(end, QLatin1StringView(", ")), col), QLatin1StringView(")"));
    return QString(text, end - text);
}

QString cellId(int scrollView, int row, int col)
{
    QChar text[48];
    QChar *end = written(text, QLatin1StringView("ScrollView"));
    end = written(written(end, scrollView), QLatin1StringView("_"));
    end = written(written(written(end, row), QLatin1StringView("_")), col);
    return QString(text, end - text);
}

struct GridView {
    ObservedObject<ScrollViewReader1_Model> m;
    int scrollView;
    Color color;
    View body() const
    {
        const int sv = m->sv();
        const int row = int(m->row());
        const int col = int(m->col());
        const int n = scrollView;
        const Color fill = color;
        return ScrollView({.axes = AxisSet::of({Axis::vertical, Axis::horizontal}), .showsIndicators = true},
                          {VStack({ForEach(0, 30,
                                           [=](int r) {
                                               return HStack({ForEach(0, 30, [=](int c) {
                                                   const bool target = sv == n && row == r && col == c;
                                                   return Rectangle()
                                                       .fill(target ? Color::red.opacity(0.5) : fill)
                                                       .overlay(Text(cellLabel(r, c)))
                                                       .frame({.width = 70, .height = 50})
                                                       .id(cellId(n, r, c));
                                               })});
                                           })})})
            .frame({.width = 200, .height = 200})
            .border(Color::primary, 1);
    }
};

struct RunningExample {
    ObservedObject<ScrollViewReader1_Model> m;
    View body() const
    {
        const ObservedObject<ScrollViewReader1_Model> model = m;
        return ScrollViewReader([model](const ScrollViewProxy &proxy) {
            return VStack({.spacing = 20}, {
                                               HStack({.spacing = 30},
                                                      {
                                                          GridView{model, 1, Color::green.opacity(0.5)},
                                                          GridView{model, 2, Color::blue.opacity(0.5)},
                                                      }),
                                               Button("Scroll",
                                                      [model, proxy] {
                                                          withAnimation(Animation::defaultAnimation(),
                                                                        [&] { proxy.scrollTo(model->targetId(), model->anchorOrNil()); });
                                                      }),
                                           });
        });
    }
};

struct RunningControls {
    ObservedObject<ScrollViewReader1_Model> m;
    View body() const
    {
        ViewList anchors{Text("nil").tag(noAnchor)};
        for (const View &row : unitPointPickerRows())
            anchors.push_back(row);
        return VStack({Form({
                                HStack({Text("Set the scroll target, then click the 'Scroll' button").foregroundColor(Color::red)})
                                    .frame({.maxWidth = infinity})
                                    .padding(EdgeSet(Edge::bottom), 10),
                                Picker("ScrollView", m->sv.binding(), {Text("Left ScrollView").tag(1), Text("Right ScrollView").tag(2)}),
                                Slider(m->row.binding(), {0, 29}, {.step = 1, .label = Text("Row")}),
                                Slider(m->col.binding(), {0, 29}, {.step = 1, .label = Text("Col")}),
                                Picker("Anchor", m->anchor.binding(), anchors),
                            })
                           .frame({.maxWidth = 400})});
    }
};

} // namespace

ScrollViewReader1_Model::ScrollViewReader1_Model() : PlaygroundModel(QStringLiteral("ScrollViewReader1")) {}

std::optional<UnitPoint> ScrollViewReader1_Model::anchorOrNil() const
{
    return anchor() == noAnchor ? std::nullopt : std::optional<UnitPoint>(anchor());
}

QString ScrollViewReader1_Model::anchorName() const
{
    const QString name = unitPointName(anchor());
    return name.isEmpty() ? QString() : u'.' + name;
}

QString ScrollViewReader1_Model::targetId() const { return cellId(sv(), int(row()), int(col())); }

SnippetSubstitutions ScrollViewReader1_Model::variables() const
{
    return SnippetSubstitutions{{QStringLiteral("SV"), QString::number(sv())},
                                {QStringLiteral("ROW"), QString::number(int(row()))},
                                {QStringLiteral("COL"), QString::number(int(col()))},
                                {QStringLiteral("ANCHORNIL"), anchor() == noAnchor ? QStringLiteral("nil") : QString()},
                                {QStringLiteral("ANCHOR"), anchorName()}};
}

View EV_10_15_ScrollViewReader1::body() const
{
    const ObservedObject<ScrollViewReader1_Model> model = m;
    return SnippetColumn{
        .snippet = snippetView(),
        .content = [model](double w) -> ViewList {
            return {HStack({.spacing = 0},
                           {
                               If(isOperatingSystemAtLeast({11, 0, 0}), View(RunningExample{model}).frame({.width = w * 0.5}),
                                  View(OnlyControlsSupported())),
                               View(RunningControls{model}).frame({.width = w * 0.5}),
                           }),
                    Spacer()};
        },
    };
}

VIVANTRY_EXAMPLE(EV_10_15_ScrollViewReader1);

} // namespace vivantry
