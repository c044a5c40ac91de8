// The system values of the environment: display scale, the window's undo manager, the controls' active
// state and the open-URL action.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/hosting/HostingView.h"
#include "Sui/environment/UndoManager.h"
#include "Sui/environment/ControlActiveState.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace sui;

namespace {

// Reads an environment value into a variable each time its body runs.
template <typename T>
struct Reader {
    const EnvironmentKey<T> *key;
    T *seen;
    View body() const
    {
        *seen = Environment<T>(*key)();
        return Color::clear;
    }
};

// Reads an environment value and counts the bodies that ran.
template <typename T>
struct Counting {
    const EnvironmentKey<T> *key;
    T *seen;
    int *bodies;
    View body() const
    {
        ++*bodies;
        *seen = Environment<T>(*key)();
        return Color::clear;
    }
};

// A view whose body reads nothing, around one that reads the controls' state.
struct AroundAStateReader {
    int *bodies;
    ControlActiveState *seen;
    int *readerBodies;
    View body() const
    {
        ++*bodies;
        return View(Counting<ControlActiveState>{&env::controlActiveState, seen, readerBodies});
    }
};

template <typename T>
View reader(const EnvironmentKey<T> &key, T *seen)
{
    return View(Reader<T>{&key, seen});
}

} // namespace

TEST(Environment, TheHostGivesItsDisplayScaleAndItsWindowsUndoManager)
{
    EXPECT_EQ(env::timeZone.defaultValue(), QTimeZone::systemTimeZone());
    EXPECT_EQ(env::locale.defaultValue(), QLocale());

    double scale = 0;
    renderView(reader(env::displayScale, &scale), Size(10, 10), 0, nullptr, 2);
    EXPECT_EQ(scale, 2);
    renderView(reader(env::displayScale, &scale), Size(10, 10), 0, nullptr, 1);
    EXPECT_EQ(scale, 1);

    QWidget window;
    UndoManager other;
    UndoManager *undo = &other;
    auto *host = new HostingView(reader(env::undoManager, &undo), &window);
    host->advance();
    EXPECT_EQ(undo, UndoManager::of(&window));
    EXPECT_NE(undo, nullptr);
    // Unparented and not shown, a host belongs to no window yet.
    HostingView alone(reader(env::undoManager, &undo));
    alone.advance();
    EXPECT_EQ(undo, nullptr);

    // What the application sets is kept; the host adds only what it does not set.
    EnvironmentValues values;
    values.set(env::displayScale, 3.0);
    HostingView scaled(reader(env::displayScale, &scale));
    scaled.setEnvironment(values);
    scaled.advance();
    EXPECT_EQ(scale, 3);
}

TEST(Environment, AHostLaidOutAfterItsParentMovedIntoAWindowReadsThatWindowsUndoManager)
{
    QWidget window;
    auto *card = new QWidget; // built on its own, as a page builds a card, then put in the window
    UndoManager *undo = nullptr;
    int bodies = 0;
    auto *host = new HostingView(View(Counting<UndoManager *>{&env::undoManager, &undo, &bodies}), card);
    EnvironmentValues values; // whether the test's window becomes the active one is the display's business
    values.set(env::controlActiveState, ControlActiveState::key);
    host->setEnvironment(values);
    host->resize(40, 30);
    card->setParent(&window);
    window.show(); // lays the host out, then shows it
    host->advance();
    EXPECT_EQ(undo, UndoManager::of(&window));
    EXPECT_EQ(bodies, 1); // showing it changed nothing its views read
}

// Tabs of one top-level window, each a window of its own to the views in it: each has its undo manager, and
// keeps it when it moves to another window.
TEST(Environment, AWidgetWithAnUndoManagerOfItsOwnIsAWindowToTheViewsInIt)
{
    QWidget window;
    auto *first = new QWidget(&window);
    auto *second = new QWidget(&window);
    UndoManager *const firstOwn = UndoManager::makeOwn(first);
    UndoManager *const secondOwn = UndoManager::makeOwn(second);
    EXPECT_NE(firstOwn, secondOwn);
    EXPECT_NE(firstOwn, UndoManager::of(&window));
    UndoManager *read = nullptr;
    auto *host = new HostingView(reader(env::undoManager, &read), new QWidget(first));
    host->advance();
    EXPECT_EQ(read, firstOwn);
    EXPECT_EQ(UndoManager::of(host), firstOwn);
    EXPECT_EQ(UndoManager::of(second), secondOwn);

    QWidget other;
    first->setParent(&other);
    EXPECT_EQ(UndoManager::of(host), firstOwn);
    EXPECT_EQ(UndoManager::makeOwn(first), firstOwn);
}

TEST(Environment, AHostLaidOutInAWindowThatIsNotTheActiveOneStartsWithInactiveControls)
{
    QWidget window;
    window.show();
    QWidget other; // shown last, it is the active window
    other.show();
    QApplication::setActiveWindow(&other);
    if (window.isActiveWindow())
        GTEST_SKIP() << "the display keeps the first window active";
    ControlActiveState state = ControlActiveState::key;
    int bodies = 0;
    auto *host = new HostingView(View(Counting<ControlActiveState>{&env::controlActiveState, &state, &bodies}), &window);
    host->resize(40, 30);
    host->show(); // lays the host out, then shows it, as a page adds an example to its window
    host->advance();
    EXPECT_EQ(state, ControlActiveState::inactive);
    EXPECT_EQ(bodies, 1); // showing it changed nothing its views read
}

TEST(Environment, TheWindowsActivationUpdatesOnlyTheBodiesThatReadIt)
{
    ControlActiveState nested = ControlActiveState::key, fixed = ControlActiveState::key;
    int aroundBodies = 0, nestedBodies = 0, fixedBodies = 0;
    ManualClock clock;
    ViewGraph graph(&clock);
    graph.setRootView(VStack({
        View(AroundAStateReader{&aroundBodies, &nested, &nestedBodies}),
        View(Counting<ControlActiveState>{&env::controlActiveState, &fixed, &fixedBodies})
            .environment(env::controlActiveState, ControlActiveState::key),
    }));
    EnvironmentValues values;
    values.set(env::controlActiveState, ControlActiveState::key);
    graph.setEnvironment(values);
    graph.layout(Size(100, 100));
    const int around = aroundBodies, nestedBefore = nestedBodies, fixedBefore = fixedBodies;
    values.set(env::controlActiveState, ControlActiveState::inactive); // the window went behind another
    graph.setEnvironment(values);
    graph.layout(Size(100, 100));
    EXPECT_EQ(nested, ControlActiveState::inactive);
    EXPECT_EQ(nestedBodies, nestedBefore + 1);
    EXPECT_EQ(aroundBodies, around); // it read nothing that changed
    EXPECT_EQ(fixed, ControlActiveState::key);
    EXPECT_EQ(fixedBodies, fixedBefore); // its state is set above it
    values.set(env::colorScheme, ColorScheme::dark); // any other value updates every view, as before
    graph.setEnvironment(values);
    graph.layout(Size(100, 100));
    EXPECT_EQ(aroundBodies, around + 1);
    EXPECT_EQ(nested, ControlActiveState::inactive);
}

TEST(Environment, UndoStepsMoveBetweenTheStacks)
{
    // The pattern of a model that registers its own inverse: adding registers "take back", taking back
    // registers "bring back".
    UndoManager undo;
    QStringList shown;
    std::function<void(const QString &)> add;
    std::function<void()> takeBack = [&] {
        const QString last = shown.takeLast();
        undo.registerUndo([&, last] { add(last); });
    };
    add = [&](const QString &entry) {
        shown << entry;
        undo.registerUndo(takeBack);
    };
    add("A");
    add("B");
    EXPECT_TRUE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(shown, QStringList{"A"});
    EXPECT_TRUE(undo.canRedo()); // registered while undoing: a redo step
    undo.redo();
    EXPECT_EQ(shown, (QStringList{"A", "B"}));
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    add("C"); // a new step drops the redo steps
    EXPECT_EQ(shown, (QStringList{"A", "C"}));
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    undo.undo();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(undo.canUndo());
    undo.undo(); // nothing left: nothing happens
    undo.redo();
    EXPECT_EQ(shown, QStringList{"A"});
}

TEST(Environment, UndoStepsOfAModelGoWithIt)
{
    struct Model {
        int value = 0;
    };
    UndoManager undo;
    auto model = std::make_shared<Model>();
    auto other = std::make_shared<Model>();
    undo.registerUndo<Model>(model, [](Model &m) { m.value = 1; });
    undo.registerUndo<Model>(other, [](Model &m) { m.value = 2; });
    undo.undo();
    EXPECT_EQ(other->value, 2);
    EXPECT_TRUE(undo.canUndo());
    // The manager holds a target weakly: once it is gone its steps are dropped, not run on nothing.
    model.reset();
    EXPECT_FALSE(undo.canUndo());
    undo.undo();

    undo.registerUndo<Model>(other, [](Model &m) { m.value = 3; });
    undo.registerUndo([] {});
    undo.removeAllActions(other.get());
    undo.undo(); // the step without a target stays
    EXPECT_EQ(other->value, 2);
    EXPECT_FALSE(undo.canUndo());
}

TEST(Environment, OpenURLActionReportsWhetherTheURLWasAccepted)
{
    QList<QUrl> opened;
    const OpenURLAction action([&opened](const QUrl &url) {
        opened << url;
        return url.scheme() == QLatin1String("https");
    });
    std::optional<bool> accepted;
    action(QUrl("https://example.org"));
    action(QUrl("ftp://example.org"), [&accepted](bool ok) { accepted = ok; });
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(accepted, false);
    // The system's action refuses what is no absolute URL, without asking the desktop.
    OpenURLAction()(QUrl("invalid_url"), [&accepted](bool ok) { accepted = ok; });
    EXPECT_EQ(accepted, false);
    EXPECT_TRUE(OpenURLAction() == OpenURLAction());
    EXPECT_FALSE(action == OpenURLAction());
}
