// Tasks and the work they resume, and the refresh action.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/views/environment/Refreshable.h"

#include <gtest/gtest.h>

using namespace sui;
using suitest::Harness;

namespace {

struct Loader : CustomView {
    State<bool> reload{false};
    State<int> started{0};
    State<int> loaded{0};
    View body() const
    {
        return Text(QString::number(loaded())).task(reload(), TaskPriority::userInitiated, [this] {
            started = started() + 1;
            resumeAfter(3, [this] { loaded = loaded() + 1; });
        });
    }
};

struct LoaderHolder : CustomView {
    State<bool> shown{true};
    View body() const { return If(shown(), View(Loader{}), Text("gone")); }
};

} // namespace

// A task starts when its view appears and again when its id changes; what it resumes comes on the clock
// and ends with the view.
TEST(Task, StartsOnAppearAndOnANewIdAndEndsWithItsView)
{
    Harness h(LoaderHolder{});
    Node *node = h.find("task");
    auto &loader = *static_cast<Loader *>(node->parent()->instance());
    EXPECT_EQ(loader.started(), 1);
    h.at(2.9);
    EXPECT_EQ(loader.loaded(), 0);
    h.at(3);
    EXPECT_EQ(loader.loaded(), 1);
    loader.reload = true;
    h.graph.flush();
    EXPECT_EQ(loader.started(), 2);
    h.graph.flush();
    EXPECT_EQ(loader.started(), 2); // an update that keeps the id starts nothing
    static_cast<LoaderHolder *>(h.graph.root()->instance())->shown = false;
    h.graph.flush();
    EXPECT_FALSE(h.graph.nextAlarm());
}

namespace {

// Reads the refresh action of its environment, as a view below refreshable does.
struct Refresher : CustomView {
    Environment<std::optional<RefreshAction>> refresh{env::refresh};
    std::shared_ptr<std::optional<RefreshAction>> seen = std::make_shared<std::optional<RefreshAction>>();
    View body() const
    {
        *seen = refresh();
        return Text("Refresh");
    }
};

struct RefreshHost {
    Refresher reader;
    std::shared_ptr<std::function<void()>> pending = std::make_shared<std::function<void()>>();
    State<int> refreshes{0};
    View body() const
    {
        return View(reader).modifier(Refreshable{[this](std::function<void()> done) {
            refreshes = refreshes() + 1;
            *pending = done; // the work goes on; it reports when it is over
        }});
    }
};

} // namespace

// The refresh action runs the refreshable's work; its caller resumes once, when that work says it is done.
TEST(Task, TheRefreshActionResumesItsCallerWhenTheRefreshIsDone)
{
    const Refresher bareReader;
    Harness bare(bareReader);
    EXPECT_FALSE(*bareReader.seen);

    const Refresher reader;
    Harness h(RefreshHost{.reader = reader});
    auto &host = *static_cast<RefreshHost *>(h.graph.root()->instance());
    ASSERT_TRUE(*reader.seen);
    int finished = 0;
    (**reader.seen)([&] { ++finished; });
    EXPECT_EQ(host.refreshes(), 1);
    EXPECT_EQ(finished, 0);
    (*host.pending)();
    EXPECT_EQ(finished, 1);
    (*host.pending)(); // reported twice, resumes once
    EXPECT_EQ(finished, 1);
}
