// Labels and their styles, labeled content in and out of a form, and links.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/graph/Node.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/hosting/HostingView.h"
#include "Sui/hosting/WidgetView.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace sui;
using suitest::Harness;

namespace {

int countOf(const Harness &h, const char *name)
{
    int n = 0;
    while (h.find(name, n))
        ++n;
    return n;
}

// A style that shows the title above the icon, and a label of its own inside (which must not take the
// style again).
struct StackedLabelStyle {
    View makeBody(const LabelStyleConfiguration &c) const { return VStack({c.title, c.icon, Label("Inner", {.systemImage = "star"})}); }
};

} // namespace

TEST(Labels, StylesChooseTheTitleTheIconOrBoth)
{
    struct Row {
        AnyStyle<LabelStyleConfiguration> style;
        int texts, images;
    };
    const Row rows[] = {
        {{}, 1, 1},
        {LabelStyle::titleAndIcon, 1, 1},
        {LabelStyle::titleOnly, 1, 0},
        {LabelStyle::iconOnly, 0, 1},
    };
    for (const Row &r : rows) {
        Harness h(Label("CPU", {.systemImage = "thermometer"}).labelStyle(r.style));
        EXPECT_EQ(countOf(h, "Text"), r.texts);
        EXPECT_EQ(countOf(h, "Image"), r.images);
    }
    // The icon comes before the title.
    Harness h(Label("CPU", {.systemImage = "thermometer"}));
    EXPECT_LT(h.frameInRoot("Image").x(), h.frameInRoot("Text").x());
}

TEST(Labels, CustomStyleBuildsTheBodyAndInnerLabelsTakeTheAutomaticStyle)
{
    Harness h(Label("Outer", {.systemImage = "thermometer"}).labelStyle(StackedLabelStyle()));
    // Outer: title above icon; the inner label is a plain row (icon left of its title).
    EXPECT_LT(h.frameInRoot("Text", 0).y(), h.frameInRoot("Image", 0).y());
    EXPECT_EQ(countOf(h, "Label"), 2);
    EXPECT_LT(h.frameInRoot("Image", 1).x(), h.frameInRoot("Text", 1).x());
    EXPECT_EQ(h.frameInRoot("Image", 1).center().y(), h.frameInRoot("Text", 1).center().y());
}

TEST(LabeledContent, ContentFollowsTheLabelOnItsBaselineAndJoinsTheFormsColumn)
{
    Harness plain(LabeledContent("Population", "47 million"));
    const Rect label = plain.frameInRoot("Text", 0), value = plain.frameInRoot("Text", 1);
    EXPECT_EQ(value.x() - label.right(), 8);
    EXPECT_EQ(value.y(), label.y());

    // In a form the labels end at one column and the values start after it, with the toggles' column.
    const auto on = Binding<bool>::constant(true);
    Harness form(Form({
        LabeledContent("A", "one"),
        LabeledContent("A longer title", "two"),
        Toggle("Favorite", on),
    }));
    EXPECT_EQ(form.frameInRoot("Text", 0).right(), form.frameInRoot("Text", 2).right());
    EXPECT_EQ(form.frameInRoot("Text", 1).x(), form.frameInRoot("Text", 3).x());
    EXPECT_EQ(form.frameInRoot("Checkbox").x(), form.frameInRoot("Text", 1).x());
}

// A hosted one-line field answers the baseline of its text, so the label beside it stands on the line Qt writes
// the field's text on, not on the field's bottom edge.
TEST(LabeledContent, ALabelStandsOnAHostedFieldsText)
{
    QLineEdit *field = nullptr;
    HostingView host(LabeledContent(WidgetView({.make =
                                                    [&field] {
                                                        field = new QLineEdit(QStringLiteral("Mira"));
                                                        field->setFrame(false);
                                                        return static_cast<QWidget *>(field);
                                                    },
                                                .textBaseline = centredLineBaseline})
                                        .frame({.width = 120, .height = 22}),
                                    Text("Name")));
    host.resize(300, 40);
    host.grab();
    ASSERT_TRUE(field);
    field->grab(); // a line edit places its text as it paints
    const Node *label = host.graph().root();
    while (label && label->view().name() != std::string_view("Text"))
        label = label->children().empty() ? nullptr : label->children().front().get();
    ASSERT_TRUE(label);
    const double labelBaseline =
        label->frameInRoot().y() + const_cast<Node *>(label)->dimensions(label->frame().size())[VerticalAlignment::firstTextBaseline];
    const double fieldBaseline = field->mapTo(&host, field->inputMethodQuery(Qt::ImCursorRectangle).toRectF().topLeft().toPoint()).y() +
                                 QFontMetricsF(field->font()).ascent();
    EXPECT_NEAR(labelBaseline, fieldBaseline, 1.0);
}

TEST(LabeledContent, StyleReceivesLabelAndContent)
{
    struct Swapped {
        View makeBody(const LabeledContentStyleConfiguration &c) const
        {
            return HStack({c.content, LabeledContent(Text("inner"), Text("label"))});
        }
    };
    Harness h(LabeledContent("Label", "Value").labeledContentStyle(Swapped()));
    // The content comes first; the inner labeled content is drawn by the platform's style, not this one.
    EXPECT_EQ(countOf(h, "Text"), 3);
    EXPECT_EQ(countOf(h, "LabeledRow"), 1);
}

TEST(Links, ClickOpensTheDestinationInTheAccentColourUnlessAForegroundIsSet)
{
    std::vector<QUrl> opened;
    const OpenURLAction record([&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    const QUrl url("https://example.org/");
    Harness h(VStack({Link("One", url), Link("Two", url).foregroundColor(Color::green)}).environment(env::openURL, record));
    h.graph.render();
    const QPointF p = h.frameInRoot("Link").center();
    h.graph.input().press(p);
    h.graph.input().release(p);
    h.graph.flush();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), url);
    const auto first = h.find("Text", 0)->environment().get(env::foregroundStyle);
    const auto second = h.find("Text", 1)->environment().get(env::foregroundStyle);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, ShapeStyle(Color::accentColor));
    EXPECT_EQ(*second, ShapeStyle(Color::green));
}
