#include "Vivantry/examples/platform/TextViewBridgeExamples.h"

#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"
#include "Sui/platform/WidgetRepresentable.h"
#include "Sui/text/TextSelection.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace sui;
using namespace sui::platform;

namespace vivantry {

namespace {

const QString bridgedSampleText = QStringLiteral("Hello World!");

// "Hello " bold 18 in blue and "World!" 32 in green, centred.
void writeSample(QTextEdit *view, const FontFamilies &families)
{
    QTextCursor cursor(view->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat hello;
    hello.setFont(Font::system(18, Font::Weight::bold).toQFont(families));
    hello.setForeground(Color::blue.resolve(ColorScheme::light));
    cursor.insertText(QStringLiteral("Hello "), hello);
    QTextCharFormat world;
    world.setFont(Font::system(32).toQFont(families));
    world.setForeground(Color::green.resolve(ColorScheme::light));
    cursor.insertText(QStringLiteral("World!"), world);
}

// The ring a hosted view leaves unpainted at its edge: a hosted widget lies above everything Sui draws, so
// the point-wide outline the example lays over the text view shows only where the view draws nothing.
constexpr int outlineRing = 1;

// A read-only text view as tall as its laid-out text, whatever width it is given. It draws in the
// appearance it stands in, as an NSTextView does: the text background, the selection's colour (grey while
// another view has the focus) behind the text's own colours, and the system colours of its runs. Like a
// text view that is not editable it shows no insertion point.
class SampleTextView final : public QTextEdit, public AppearanceFollower {
public:
    explicit SampleTextView(const FontFamilies &families)
    {
        setFont(Font::body.toQFont(families));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setCursorWidth(0);
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(outlineRing, outlineRing, outlineRing, outlineRing);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        QTextDocument *doc = document()->clone();
        doc->setTextWidth(width - 2 * outlineRing);
        const int height = int(std::ceil(doc->size().height())) + 2 * outlineRing;
        delete doc;
        return height;
    }
    void followColorScheme(ColorScheme scheme) override
    {
        const bool dark = scheme == ColorScheme::dark;
        QPalette colours = palette();
        colours.setColor(QPalette::Base, dark ? QColor(30, 30, 30) : Qt::white);
        colours.setColor(QPalette::Active, QPalette::Highlight, selectedTextBackground(scheme));
        colours.setColor(QPalette::Inactive, QPalette::Highlight, dark ? QColor(70, 70, 70) : QColor(220, 220, 220));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setBrush(group, QPalette::HighlightedText, Qt::NoBrush); // selected text keeps its colours
        setPalette(colours);
        recolour(Color::blue.resolve(scheme), 0, 6);
        recolour(Color::green.resolve(scheme), 6, 12);
    }

private:
    void recolour(const QColor &colour, int from, int to)
    {
        QTextCursor cursor(document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(colour);
        cursor.mergeCharFormat(format);
    }
};

void select(QTextEdit *view, const std::optional<TextRange> &range)
{
    const int end = view->document()->characterCount() - 1;
    QTextCursor cursor(view->document());
    const TextRange r = range.value_or(TextRange{});
    cursor.setPosition(std::clamp(r.location, 0, end));
    cursor.setPosition(std::clamp(r.location + std::max(r.length, 0), 0, end), QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
}

// The text view bridged into the view tree; the selection goes both ways through `selected`.
struct AttText {
    using WidgetType = SampleTextView;
    Binding<std::optional<TextRange>> selected;

    // Writes the view's selection back one turn of the event loop later, as the delegate did.
    struct Coordinator {
        Binding<std::optional<TextRange>> range;
        void selectionChanged(QTextEdit *view) const
        {
            QTimer::singleShot(0, view, [range = range, view] {
                const QTextCursor c = view->textCursor();
                range.set(TextRange{c.selectionStart(), c.selectionEnd() - c.selectionStart()});
            });
        }
    };
    Coordinator makeCoordinator() const { return {selected}; }

    SampleTextView *makeWidget(RepresentableContext<Coordinator> &context) const
    {
        const FontFamilies &families = platformServicesOf(context.environment).fontFamily;
        auto *view = new SampleTextView(families);
        writeSample(view, families);
        select(view, selected.get());
        const Coordinator *coordinator = &context.coordinator;
        QObject::connect(view, &QTextEdit::selectionChanged, view, [coordinator, view] { coordinator->selectionChanged(view); });
        return view;
    }
    void updateWidget(SampleTextView *view, RepresentableContext<Coordinator> &context) const
    {
        context.coordinator.range = selected;
        const QTextCursor c = view->textCursor();
        const std::optional<TextRange> wanted = selected.get();
        const TextRange r = wanted.value_or(TextRange{});
        if (c.selectionStart() != r.location || c.selectionEnd() - c.selectionStart() != r.length) {
            const QSignalBlocker quiet(view);
            select(view, wanted);
        }
        view->updateGeometry();
    }
};

} // namespace

QString selectionLabel(const std::optional<TextRange> &range)
{
    if (!range || range->length < 1 || range->location < 0 || range->location >= bridgedSampleText.size())
        return QStringLiteral("Nothing Selected");
    return bridgedSampleText.mid(range->location, range->length);
}

View SV_NSViewRepresentable::body() const
{
    return VStack({
                      HStack({
                          Representable(AttText{selectedRange.binding()})
                              .frame({.width = 300})
                              .overlay(Rectangle().strokeBorder(Color::yellow, 1)),
                          Text(selectionLabel(selectedRange())).frame({.width = 300}).overlay(Rectangle().strokeBorder(Color::yellow, 1)),
                      }),
                      HStack({
                          Button("Select All",
                                 [this] {
                                     selectedRange = TextRange{0, int(bridgedSampleText.size())};
                                 }),
                          Button("Deselect All", [this] { selectedRange = std::nullopt; }),
                      }),
                  })
        .padding(20)
        .overlay(Rectangle().strokeBorder(Color::primary, 1));
}
VIVANTRY_EXAMPLE(SV_NSViewRepresentable);

} // namespace vivantry
