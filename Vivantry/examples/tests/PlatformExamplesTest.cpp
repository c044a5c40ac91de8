// The map, sprite, scene, paste-button and preview examples: their figures, what a pan and Reset do, the
// bouncing squares' states, the turning cube, copying and pasting through the clipboard, the preview window,
// the video's caption.
#include "ExampleHarness.h"

#include "Sui/focus/KeyboardFocus.h"

#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/examples/platform/MapExamples.h"
#include "Vivantry/examples/platform/PasteButtonExamples.h"
#include "Vivantry/examples/platform/QuickLookExamples.h"
#include "Vivantry/examples/platform/SV_NSViewControllerRepresentable.h"
#include "Vivantry/examples/platform/SceneViewExamples.h"
#include "Vivantry/examples/platform/SpriteExamples.h"
#include "Vivantry/examples/platform/TextViewBridgeExamples.h"
#include "Vivantry/examples/platform/VideoPlayerExamples.h"

#include "Sui/platform/PageController.h"
#include "Sui/platform/PanZoomSurface.h"
#include "Sui/platform/PreviewWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <tuple>

using namespace sui;
using namespace sui::platform;

namespace vivantry {

namespace {

PanZoomSurface *mapSurface(ExampleHarness &h)
{
    h.graph.render();
    for (const HostedWidget &w : h.graph.hostedWidgets())
        if (auto *surface = qobject_cast<PanZoomSurface *>(w.widget.data()))
            return surface;
    return nullptr;
}

void drag(QWidget *widget, QPointF from, QPointF to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, widget->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

// Colour of the root picture at the centre of a view's frame, offset by dy.
QColor colorAt(ExampleHarness &h, const Node *node, Size size, double dy = 0)
{
    const Rect r = node->frameInRoot();
    return h.picture(size).pixelColor(QPoint(int(r.center().x()), int(r.top() + dy)));
}

} // namespace

TEST(PlatformExamples, MapFiguresPanAndReset)
{
    EXPECT_EQ(mapRegionLabel(initialMapRegion()), QStringLiteral("Lat 37.333705, Lon -122.01059"));
    EXPECT_EQ(mapFigure(initialMapRect().origin.x), QStringLiteral("43231089.880087"));
    EXPECT_EQ(mapFigure(initialMapRect().origin.y), QStringLiteral("104161518.315120"));
    EXPECT_EQ(mapFigure(initialMapRect().size.width), QStringLiteral("18000.000000"));

    struct Case {
        const char *identifier;
        Size size;
        std::function<MapRect(ExampleHarness &)> bound;
    };
    const Case cases[] = {
        {"Map-Init1", Size(600, 640), [](ExampleHarness &h) { return mapRectForRegion(h.example<SV_Map1>().region()); }},
        {"Map-Init2", Size(800, 520), [](ExampleHarness &h) { return mapRectForRegion(h.example<SV_Map2>().region()); }},
        {"Map-Init3", Size(600, 660), [](ExampleHarness &h) { return h.example<SV_Map3>().mapRect(); }},
        {"Map-Init4", Size(800, 520), [](ExampleHarness &h) { return h.example<SV_Map4>().regionRect(); }},
    };
    for (const Case &c : cases) {
        ExampleHarness h(c.identifier, c.size);
        const MapRect initial = c.bound(h);
        ASSERT_EQ(h.all("Map").size(), 1u) << c.identifier;
        EXPECT_EQ(h.all("Map").front()->frame().size(), Size(500, 500)) << c.identifier;
        PanZoomSurface *surface = mapSurface(h);
        ASSERT_NE(surface, nullptr) << c.identifier;

        // Dragging the map 100 points right shows what lay 100 / 500 of the visible width to the west.
        drag(surface, QPointF(250, 250), QPointF(350, 250));
        h.update();
        const MapRect panned = c.bound(h);
        EXPECT_LT(panned.midX(), initial.midX()) << c.identifier;
        EXPECT_NEAR(panned.midY(), initial.midY(), 1) << c.identifier; // a region centre is not its rectangle's middle in Mercator

        // Reset is the only button; the annotated examples animate back, the others jump.
        h.tap(h.graph.input().tapTargets().size() - 1);
        h.update();
        const MapRect reset = c.bound(h);
        EXPECT_NEAR(reset.origin.x, initial.origin.x, 1e-6) << c.identifier;
        EXPECT_NEAR(reset.size.width, initial.size.width, 1e-6) << c.identifier;
    }
}

TEST(PlatformExamples, MapAnnotationsShowTheFavourites)
{
    // Only Apple Park starts as a favourite: a yellow pin or circle, the others red. The side panel's
    // toggles switch them: turning the second one on makes the Visitor Center yellow as well.
    const QColor yellow = Color::yellow.resolve(ColorScheme::light), red = Color::red.resolve(ColorScheme::light);
    for (const char *identifier : {"Map-Init2", "Map-Init4"}) {
        ExampleHarness h(identifier, Size(800, 520));
        const std::vector<Node *> toggles = h.all("Toggle");
        ASSERT_EQ(toggles.size(), 3u) << identifier;
        for (const bool switched : {false, true}) {
            if (switched)
                h.click(toggles[1]->frameInRoot().center());
            const Node *map = h.all("Map").front();
            ASSERT_EQ(map->children().size(), 3u) << identifier;
            const QColor expected[] = {yellow, switched ? yellow : red, red};
            for (std::size_t i = 0; i < 3; ++i) {
                const Node *annotation = map->children()[i].get();
                // The pin's head is 14 points across at the top; the custom annotation is a circle with a symbol.
                const QColor c = colorAt(h, annotation, Size(800, 520), std::string(identifier) == "Map-Init2" ? 4 : 2);
                EXPECT_NEAR(c.red(), expected[i].red(), 30) << identifier << " " << i << " " << switched;
                EXPECT_NEAR(c.green(), expected[i].green(), 30) << identifier << " " << i << " " << switched;
                EXPECT_NEAR(c.blue(), expected[i].blue(), 30) << identifier << " " << i << " " << switched;
            }
        }
    }
}

TEST(PlatformExamples, BouncingSquaresMoveRestAndMoveAgain)
{
    for (const char *identifier : {"EV_11_0_SpriteView1", "EV_11_0_SpriteView3", "EV_12_0_SpriteView2"}) {
        ExampleHarness h(identifier, Size(400, 400), [](TestExampleHost &host) { host.services->spriteSeed = 7; });
        BouncingSquares &scene = std::string(identifier) == "EV_11_0_SpriteView1"   ? *h.example<EV_11_0_SpriteView1>().scene
                                 : std::string(identifier) == "EV_11_0_SpriteView3" ? *h.example<EV_11_0_SpriteView3>().scene
                                                                                    : *h.example<EV_12_0_SpriteView2>().scene;
        ASSERT_EQ(scene.children().size(), 20u);
        for (std::size_t i = 0; i < 20; ++i)
            EXPECT_EQ(scene.children()[i]->color, scene.colors[i % 7]) << i;
        EXPECT_EQ(scene.colors[0], Color::red.resolve(ColorScheme::light));
        EXPECT_EQ(scene.colors[6], Color::pink.resolve(ColorScheme::light));
        for (const auto &square : scene.children()) {
            const QPointF v = square->physicsBody->velocity();
            EXPECT_LE(std::abs(v.x()), 200.5);
            EXPECT_LE(std::abs(v.y()), 200.5);
        }

        // Ten seconds of bouncing keep every square inside the 300-point edge loop.
        h.at(10);
        h.picture(Size(400, 400));
        for (const auto &square : scene.children())
            EXPECT_TRUE(QRectF(-1, -1, 302, 302).contains(square->position)) << identifier;

        // First click: every square stops and falls to the floor under gravity.
        h.tap(0);
        EXPECT_FALSE(scene.moving);
        EXPECT_EQ(scene.gravity(), QPointF(0, -9.8));
        for (const auto &square : scene.children())
            EXPECT_EQ(square->physicsBody->velocity(), QPointF(0, 0));
        h.at(20);
        h.picture(Size(400, 400));
        for (const auto &square : scene.children())
            EXPECT_LT(square->position.y(), 60) << identifier; // at most a couple of squares high

        // Second click: new speeds within -200..200 and no gravity.
        h.tap(0);
        EXPECT_TRUE(scene.moving);
        EXPECT_EQ(scene.gravity(), QPointF(0, 0));
        int moving = 0;
        for (const auto &square : scene.children()) {
            const QPointF v = square->physicsBody->velocity();
            EXPECT_LE(std::abs(v.x()), 200.5);
            moving += v != QPointF(0, 0);
        }
        EXPECT_GE(moving, 19);
    }
}

// The time under the scene is the one each frame was asked to render at, from the first frame on, on the
// graph's clock (a manual clock steps through the frames as a window's clock does).
TEST(PlatformExamples, TheSceneWritesTheTimeOfEachFrame)
{
    for (const char *identifier : {"EV_11_0_SpriteView3", "EV_12_0_SpriteView2"}) {
        ExampleHarness h(identifier, Size(400, 400));
        EXPECT_TRUE(h.texts().contains("Time Interval = 0.00")) << identifier;
        for (const auto &[at, shown] : {std::pair{0.5, "Time Interval = 0.50"}, std::pair{1.25, "Time Interval = 1.25"}}) {
            h.at(at);
            EXPECT_TRUE(h.texts().contains(shown)) << identifier << " " << h.texts().join(" | ").toStdString();
        }
    }
}

// The statistics show the rate of the frames the clock brought, whenever the picture is taken.
TEST(PlatformExamples, SceneStatisticsShowTheFrameRate)
{
    ExampleHarness h("EV_12_0_SpriteView2", Size(400, 400));
    for (const double at : {0.5, 1.0, 2.0}) {
        h.at(at);
        EXPECT_TRUE(h.texts().join(" | ").contains("60.0 fps")) << at << " " << h.texts().join(" | ").toStdString();
    }
}

TEST(PlatformExamples, PasteButtonsCopyAndPasteImages)
{
    struct Case {
        const char *identifier;
        Size area;
    };
    const Case cases[] = {{"PasteButton-init1", Size(300, 197)},
                          {"PasteButton-init2", Size(250, 250)},
                          {"PasteButton-init3", Size(300, 197)},
                          {"PasteButton-init4", Size(250, 250)}};
    for (const Case &c : cases) {
        ExampleHarness h(c.identifier, Size(500, 320));
        auto buttonId = [&] {
            return std::string(c.identifier) == "PasteButton-init1"   ? h.example<SV_PasteButton1>().buttonId()
                   : std::string(c.identifier) == "PasteButton-init2" ? h.example<SV_PasteButton2>().buttonId()
                   : std::string(c.identifier) == "PasteButton-init3" ? h.example<SV_PasteButton3>().buttonId()
                                                                      : h.example<SV_PasteButton4>().buttonId();
        };
        // The placeholder first, at the area's size.
        EXPECT_TRUE(h.all("Image").empty()) << c.identifier;
        bool sized = false;
        for (Node *frame : h.all("frame"))
            sized |= frame->frame().size() == c.area;
        EXPECT_TRUE(sized) << c.identifier;

        // The paste button is enabled only while the clipboard holds an image, and follows it.
        auto pasteEnabled = [&] { return h.all("Button").back()->environment().get(env::isEnabled); };
        QGuiApplication::clipboard()->setText(QStringLiteral("words"));
        h.update();
        EXPECT_FALSE(pasteEnabled()) << c.identifier;
        h.click(inRoot(h.all("Button").back()).center());
        QCoreApplication::processEvents();
        h.update();
        EXPECT_EQ(buttonId(), 0) << c.identifier;
        QGuiApplication::clipboard()->setImage(namedImage(*exampleServices(), "landscape"));
        h.update();
        EXPECT_TRUE(pasteEnabled()) << c.identifier;
        QGuiApplication::clipboard()->clear();
        h.update();
        EXPECT_FALSE(pasteEnabled()) << c.identifier;

        // Copy "boat", then paste it: one more for the copy and one for the paste.
        h.tap(0);
        h.update();
        EXPECT_EQ(buttonId(), 1) << c.identifier;
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        EXPECT_TRUE(pasteEnabled()) << c.identifier;
        h.tap(2);
        QCoreApplication::processEvents();
        h.update();
        EXPECT_EQ(buttonId(), 2) << c.identifier;
        ASSERT_EQ(h.all("Image").size(), 1u) << c.identifier;
        // The boat is fitted into the area with its proportions kept.
        const QImage boat = namedImage(*exampleServices(), "boat");
        const Size natural = Size(boat.width(), boat.height()) / boat.devicePixelRatio();
        const Rect image = h.all("Image").front()->frame();
        const double scale = std::min(c.area.width() / natural.width(), c.area.height() / natural.height());
        EXPECT_NEAR(image.width(), natural.width() * scale, 0.01) << c.identifier;
        EXPECT_NEAR(image.height(), natural.height() * scale, 0.01) << c.identifier;
    }
}

// A pasted picture lives as long as something shows it: replaced by the next paste, or gone with its
// example, its pixels are freed.
TEST(PlatformExamples, PastedPicturesAreFreedOnceNothingShowsThem)
{
    // Pixels that tell when the last image sharing them is gone.
    struct TrackedPixels {
        bool freed = false;
        QImage picture()
        {
            auto *pixels = new uchar[64 * 64 * 4]();
            freed = false;
            return QImage(
                pixels, 64, 64, QImage::Format_ARGB32,
                [](void *info) {
                    auto *tracked = static_cast<std::pair<TrackedPixels *, uchar *> *>(info);
                    tracked->first->freed = true;
                    delete[] tracked->second;
                    delete tracked;
                },
                new std::pair<TrackedPixels *, uchar *>(this, pixels));
        }
    };
    auto pasteTracked = [](ExampleHarness &h, TrackedPixels &tracked) {
        QGuiApplication::clipboard()->setImage(tracked.picture());
        h.update();
        h.tap(2);
        QCoreApplication::processEvents();
        h.update();
        ASSERT_EQ(h.all("Image").size(), 1u);
        QGuiApplication::clipboard()->clear();
    };
    TrackedPixels tracked;
    {
        ExampleHarness h("PasteButton-init1", Size(500, 320));
        pasteTracked(h, tracked);
        EXPECT_FALSE(tracked.freed);
        // "boat" pasted over it.
        h.tap(0);
        h.update();
        h.tap(2);
        QCoreApplication::processEvents();
        h.update();
        EXPECT_TRUE(tracked.freed) << "replaced";
        pasteTracked(h, tracked);
        EXPECT_FALSE(tracked.freed);
    }
    EXPECT_TRUE(tracked.freed) << "with its example";
}

TEST(PlatformExamples, SceneLabelsResetAndTheTurningCube)
{
    EXPECT_EQ(povLabel("PoV X ", -12.345f), QStringLiteral("PoV X -12.3"));
    ExampleHarness h("SceneView-Init1", Size(400, 460));
    SV_SceneView1 &example = h.example<SV_SceneView1>();
    auto labels = [&] {
        return QStringList{povLabel("PoV X ", example.povx()), povLabel("PoV Y ", example.povy()), povLabel("PoV Z ", example.povz())};
    };
    const QStringList initial{"PoV X 0.0", "PoV Y 0.0", "PoV Z 18.0"};
    EXPECT_EQ(labels(), initial);
    // Dragging the X slider to its right end and the Z slider past its left end, then Reset.
    const std::vector<Node *> sliders = h.all("Slider");
    ASSERT_EQ(sliders.size(), 3u);
    const Rect x = ExampleHarness::presentedInRoot(sliders[0]), z = ExampleHarness::presentedInRoot(sliders[2]);
    h.drag(Point(x.right() - 30, x.center().y()), Point(x.right() + 40, x.center().y()));
    h.drag(Point(z.right() - 30, z.center().y()), Point(z.left() - 40, z.center().y()));
    h.update();
    EXPECT_EQ(labels(), (QStringList{"PoV X 25.0", "PoV Y 0.0", "PoV Z 0.0"}));
    h.click(ExampleHarness::presentedInRoot(h.all("Button").front()).center());
    h.update();
    EXPECT_EQ(labels(), initial);

    // The cube is half its size after 2.5 s and whole again after 5 s, turning all the while.
    const SceneNode &cube = example.scene->nodes.front();
    struct Sample {
        double seconds, scale;
    };
    for (const Sample &s : {Sample{2.5, 0.5}, Sample{5, 1.0}}) {
        h.at(s.seconds);
        const QImage picture = h.picture(Size(400, 460));
        EXPECT_NEAR(cube.scale, s.scale, 1e-6) << s.seconds;
        // Turned about the diagonal (1, 1, 1): the three turns run together.
        float angle = 0;
        QVector3D axis;
        cube.orientation.getAxisAndAngle(&axis, &angle);
        EXPECT_GT(angle, 10) << s.seconds;
        EXPECT_GT(std::abs(QVector3D::dotProduct(axis, QVector3D(1, 1, 1).normalized())), 0.95) << s.seconds;
        // The lit cube in the middle of the view, light grey round it.
        const Rect view = h.all("SceneView").front()->frameInRoot();
        EXPECT_NE(picture.pixelColor(view.center().toPoint()), QColor(170, 170, 170)) << s.seconds;
        EXPECT_EQ(picture.pixelColor(view.topLeft().toPoint() + QPoint(4, 4)), QColor(170, 170, 170)) << s.seconds;
    }
}

TEST(PlatformExamples, QuickLookOpensStepsAndCloses)
{
    ExampleHarness h("QuickLook2", Size(300, 200));
    SV_QuickLook2 &example = h.example<SV_QuickLook2>();
    ASSERT_EQ(example.urls.size(), 3u);
    auto window = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<PreviewWindow *>(w); preview && preview->isVisible())
                return preview;
        return static_cast<PreviewWindow *>(nullptr);
    };
    EXPECT_EQ(window(), nullptr);

    h.tap(2); // "Open Image #3"
    h.update();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->shownItem(), example.urls[2]);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("ql-img3.jpg"));

    // Closing the window empties the binding; the same button opens it again.
    window()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(example.url());
    h.update();
    h.tap(2);
    h.update();
    ASSERT_NE(window(), nullptr);

    // Its Previous and Next are the program's own push buttons, none with a ring as it opens, on the window
    // background of the example's appearance. Stepping back shows the second image and writes it into the
    // binding.
    PreviewWindow *preview = window();
    EXPECT_TRUE(preview->findChildren<QPushButton *>().isEmpty());
    EXPECT_EQ(preview->palette().color(QPalette::Window), QColor(236, 236, 236));
    ViewGraph &buttons = preview->buttons().graph();
    QRectF previous;
    for (const DisplayItem &item : buttons.render().items)
        if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == QStringLiteral("Previous"))
            previous = item.rect;
    ASSERT_FALSE(previous.isEmpty());
    EXPECT_EQ(buttons.keyboard().focusedNode(), nullptr);
    buttons.input().press(previous.center());
    buttons.input().release(previous.center());
    buttons.flush();
    EXPECT_EQ(example.url(), example.urls[1]);
    window()->close();
    QCoreApplication::processEvents();

    EnvironmentValues dark = exampleEnvironment(h.exampleHost());
    dark.set(env::colorScheme, ColorScheme::dark);
    h.driver->host().setEnvironment(dark);
    h.update();
    h.tap(0);
    h.update();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->palette().color(QPalette::Window), QColor(50, 50, 50));
    EXPECT_EQ(window()->buttons().graph().environment().get(env::colorScheme), ColorScheme::dark);
    window()->close();
}

TEST(PlatformExamples, TextViewSelectionGoesBothWays)
{
    ExampleHarness h("NSViewRepresentable", Size(700, 200));
    SV_NSViewRepresentable &example = h.example<SV_NSViewRepresentable>();
    auto textView = [&] {
        h.graph.render();
        for (const HostedWidget &w : h.graph.hostedWidgets())
            if (auto *view = qobject_cast<QTextEdit *>(w.widget.data()))
                return view;
        return static_cast<QTextEdit *>(nullptr);
    };
    QTextEdit *view = textView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("llo W"));
    EXPECT_EQ(selectionLabel(example.selectedRange()), QStringLiteral("llo W"));

    struct Press {
        std::size_t button;
        QString selected, label;
    };
    for (const Press &p : {Press{0, "Hello World!", "Hello World!"}, Press{1, "", "Nothing Selected"}}) {
        h.tap(p.button);
        h.update();
        EXPECT_EQ(view->textCursor().selectedText(), p.selected);
        EXPECT_EQ(selectionLabel(example.selectedRange()), p.label);
    }
    EXPECT_EQ(view->textCursor().position(), 0);

    // A selection made in the view reaches the binding one turn of the event loop later.
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    EXPECT_FALSE(example.selectedRange());
    QCoreApplication::processEvents();
    h.update();
    EXPECT_EQ(example.selectedRange(), (TextRange{6, 5}));
    EXPECT_EQ(selectionLabel(example.selectedRange()), QStringLiteral("World"));
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("World")); // written back unchanged

    // "Hello " in the bold system font of 18 points, "World!" in the system font of 32: points are pixels at
    // scale 1, as SwiftUI draws them, not a Qt point size.
    for (const auto &[position, size, weight] : {std::tuple{1, 18, QFont::Bold}, std::tuple{8, 32, QFont::Normal}}) {
        QTextCursor at(view->document());
        at.setPosition(position);
        EXPECT_EQ(at.charFormat().font().pixelSize(), size) << position;
        EXPECT_EQ(at.charFormat().font().weight(), weight) << position;
        EXPECT_EQ(at.charFormat().font().family(), Font::body.toQFont(exampleFontFamilies()).family()) << position;
    }

    // The view is as tall as its text at the 300 points it is given.
    EXPECT_EQ(h.all("WidgetView").front()->frame().height(), view->heightForWidth(300));

    // The yellow outline laid over the text view shows on all four sides, and the view, which cannot be
    // edited, shows no insertion point where a click puts the cursor.
    const Rect frame = ExampleHarness::presentedInRoot(h.all("WidgetView").front());
    const QImage shown = h.driver->host().grab().toImage();
    const double scale = shown.devicePixelRatio();
    // The most yellow pixel within a point across each edge (an edge between pixels shows half the yellow).
    const auto yellowest = [&](QPointF at, QPointF across) {
        QColor best = Qt::white;
        for (const double step : {-0.5, 0.0, 0.5, 1.0}) {
            const QColor c = shown.pixelColor(((at + across * step) * scale).toPoint());
            if (c.blue() < best.blue())
                best = c;
        }
        return best;
    };
    for (const auto &[edge, across] : {std::pair{QPointF(frame.left(), frame.center().y()), QPointF(1, 0)},
                                       std::pair{QPointF(frame.right() - 1, frame.center().y()), QPointF(-1, 0)},
                                       std::pair{QPointF(frame.center().x(), frame.top()), QPointF(0, 1)},
                                       std::pair{QPointF(frame.center().x(), frame.bottom() - 1), QPointF(0, -1)}}) {
        const QColor c = yellowest(edge, across);
        EXPECT_TRUE(c.red() > 200 && c.green() > 150 && c.blue() < 160) << edge.x() << "," << edge.y() << " " << c.name().toStdString();
    }
    EXPECT_EQ(view->cursorWidth(), 0);

    // At its page size the example stands half a point off the pixel grid: the outline still shows its whole
    // point on every side, no part of it under the view.
    {
        ExampleHarness page("NSViewRepresentable", Size(815, 128));
        page.graph.render();
        const Rect f = ExampleHarness::presentedInRoot(page.all("WidgetView").front());
        ASSERT_EQ(f.left() - std::floor(f.left()), 0.5);
        const QImage picture = page.driver->picture();
        const double s = picture.devicePixelRatio();
        // The yellow across an edge, in points: how far the pixels two points either side are from white.
        const auto yellowAcross = [&](QPointF at, QPointF across) {
            const QPoint pixel(int(std::floor(at.x() * s)), int(std::floor(at.y() * s)));
            double sum = 0;
            for (int step = int(-2 * s); step <= int(2 * s); ++step)
                sum += (255 - picture.pixelColor(pixel + (across * step).toPoint()).blue()) / 255.0;
            return sum / s;
        };
        for (const auto &[edge, across] :
             {std::pair{QPointF(f.left(), f.center().y()), QPointF(1, 0)}, std::pair{QPointF(f.right(), f.center().y()), QPointF(-1, 0)},
              std::pair{QPointF(f.center().x(), f.top()), QPointF(0, 1)}, std::pair{QPointF(f.center().x(), f.bottom()), QPointF(0, -1)}})
            EXPECT_NEAR(yellowAcross(edge, across), 1.0, 0.15) << edge.x() << "," << edge.y();
    }

    // It draws in the appearance it stands in: the text background, the system colours of its runs, and
    // selected text in its own colours.
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        EnvironmentValues environment = exampleEnvironment(h.exampleHost());
        environment.set(env::colorScheme, scheme);
        h.driver->host().setEnvironment(environment);
        h.update();
        textView();
        const bool dark = scheme == ColorScheme::dark;
        EXPECT_EQ(view->palette().color(QPalette::Base), dark ? QColor(30, 30, 30) : QColor(Qt::white));
        EXPECT_EQ(view->palette().brush(QPalette::HighlightedText).style(), Qt::NoBrush);
        QTextCursor first(view->document());
        first.setPosition(1);
        EXPECT_EQ(first.charFormat().foreground().color(), ColorValue(Color::blue).resolve(scheme)) << dark;
    }
}

TEST(PlatformExamples, VideoCaptionCrossesOnClickAndTheCreditSitsUnderTheVideosRightEdge)
{
    ExampleHarness h("VideoPlayer-Init2", Size(700, 420));
    const Node *video = h.all("VideoPlayer").front();
    // In view order: the overlay's caption, then the credit line under the video.
    const std::vector<Node *> texts = h.all("Text");
    ASSERT_EQ(texts.size(), 2u);
    const Node *caption = texts[0], *credit = texts[1];
    const Rect area = ExampleHarness::presentedInRoot(video);
    EXPECT_EQ(area.size(), Size(640, 360));
    EXPECT_DOUBLE_EQ(ExampleHarness::presentedInRoot(credit).right(), area.right());

    // The caption, padded 20, starts at the top left; a click sends it to the top right with a spring.
    const Rect before = ExampleHarness::presentedInRoot(caption);
    EXPECT_DOUBLE_EQ(before.left(), area.left() + 20);
    EXPECT_DOUBLE_EQ(before.top(), area.top() + 20);
    h.click(before.center());
    h.at(0.2);
    const double midway = ExampleHarness::presentedInRoot(caption).left();
    EXPECT_GT(midway, before.left());
    h.at(3);
    EXPECT_DOUBLE_EQ(ExampleHarness::presentedInRoot(caption).right(), area.right() - 20);
    EXPECT_TRUE(h.example<SV_VideoPlayer2>().player);
}

// A picture of a video example shows the video as the window does: its first frame, not the black of a
// player whose decoder has not delivered yet.
TEST(PlatformExamples, PicturesOfTheVideoExamplesShowTheFootage)
{
    for (const char *id : {"VideoPlayer-Init1", "VideoPlayer-Init2"}) {
        ExampleHarness h(id, Size(700, 420));
        h.driver->awaitFirstFrames();
        const Rect area = ExampleHarness::presentedInRoot(h.all("VideoPlayer").front());
        const QImage picture = h.driver->picture(1);
        // The sky above the horizon, away from the caption and the controls.
        const QColor sky = picture.pixelColor(int(area.center().x()), int(area.top() + area.height() * 0.2));
        EXPECT_GT(sky.red() + sky.green() + sky.blue(), 150) << id;
    }
}

// The page number goes both ways: the buttons and the field move the controller (clamped to its pages),
// a swipe in the controller writes the page back and beeps once.
TEST(PlatformExamples, PageControllerFollowsThePageAndReportsSwipes)
{
    ExampleHarness h("NSViewControllerRepresentable", Size(600, 460));
    const int &beeps = h.exampleHost().beeps;
    SV_NSViewControllerRepresentable &example = h.example<SV_NSViewControllerRepresentable>();
    auto controller = [&] {
        h.graph.render();
        for (const HostedWidget &w : h.graph.hostedWidgets())
            if (auto *c = dynamic_cast<platform::PageController *>(w.widget.data()))
                return c;
        return static_cast<platform::PageController *>(nullptr);
    };
    ASSERT_NE(controller(), nullptr);
    EXPECT_TRUE(h.texts().contains("Current Page 3"));
    EXPECT_EQ(controller()->selectedIndex(), 3);

    // Tap targets in drawing order: Prev, Go, Next (the field is a hosted widget).
    struct Step {
        const char *typed;
        int label, page;
    };
    for (int i = 0; i < 8; ++i)
        h.tap(2); // Next
    EXPECT_EQ(example.selectedPage(), 11);
    EXPECT_EQ(controller()->selectedIndex(), 10); // the last page stays
    h.tap(0); // Prev
    EXPECT_EQ(example.selectedPage(), 10);
    EXPECT_EQ(controller()->selectedIndex(), 10);
    for (const Step &s : {Step{"0", 0, 0}, Step{"abc", 0, 0}, Step{"-2", 0, 0}, Step{"5", 5, 5}}) {
        example.goTo = QString::fromUtf8(s.typed);
        h.tap(1); // Go
        EXPECT_EQ(example.selectedPage(), s.label) << s.typed;
        EXPECT_EQ(controller()->selectedIndex(), s.page) << s.typed;
        EXPECT_TRUE(example.goTo().isEmpty());
    }
    EXPECT_EQ(beeps, 0);
    controller()->navigateForward(); // a swipe to the next page
    h.update();
    EXPECT_EQ(example.selectedPage(), 6);
    EXPECT_TRUE(h.texts().contains("Current Page 6"));
    EXPECT_EQ(beeps, 1);

    // The pages stand in the example's appearance: a page's headline is drawn light in the dark one.
    const auto headlineColour = [&] {
        HostingView *page = controller()->findChild<HostingView *>();
        page->graph().flush(); // as the event loop would
        for (const DisplayItem &item : page->graph().render().items)
            if (item.kind == DisplayItem::Kind::text && item.textLayout->text() == "Kiwi")
                return item.color;
        return QColor();
    };
    example.selectedPage = 5;
    h.update();
    EXPECT_LT(headlineColour().lightness(), 60);
    h.driver->exampleHost().appearance.setDark(true);
    h.update();
    EXPECT_GT(headlineColour().lightness(), 200);
}

} // namespace vivantry
