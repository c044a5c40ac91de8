// Keyboard focus: focus states bound to hosted fields both ways, models published by the focused part,
// and commands answered around the focused field.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/focus/Focus.h"
#include "Sui/hosting/HostingView.h"
#include "Sui/lists/SelectionContextMenu.h"
#include "Sui/presentation/Presenter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace sui;
using suitest::pressReturn;

namespace {

struct Host {
    std::unique_ptr<HostingView> host;
    explicit Host(const View &view) : host(std::make_unique<HostingView>(view))
    {
        host->resize(400, 300);
        host->show();
        QApplication::setActiveWindow(host.get());
        // As in a page, no field has the focus at first (activating a window focuses its first field).
        host->setFocus();
        advance();
    }
    void advance()
    {
        host->advance();
        host->graph().render();
    }
    QLineEdit *field(int index) const { return host->findChildren<QLineEdit *>().value(index); }
    template <typename V>
    V &root() const
    {
        return *static_cast<V *>(host->graph().root()->instance());
    }
    QStringList texts() const
    {
        QStringList found;
        for (const DisplayItem &item : host->graph().render().items)
            if (item.kind == DisplayItem::Kind::text)
                found << item.textLayout->text();
        return found;
    }
};

enum class Place { name, city };

struct TwoFields {
    FocusState<bool> nameFocused;
    FocusState<std::optional<Place>> place;
    State<QString> name{QString()};
    State<QString> city{QString()};
    View body() const
    {
        return VStack({
            TextField("Name", name.binding()).focused(nameFocused.binding()),
            TextField("City", city.binding()).onSubmit([place = place] { place = std::nullopt; }).focused(place.binding(), Place::city),
        });
    }
};

} // namespace

TEST(Focus, FocusStatesFollowTheFocusAndMoveIt)
{
    Host h{View(TwoFields{})};
    auto &view = h.root<TwoFields>();
    QLineEdit *name = h.field(0);
    QLineEdit *city = h.field(1);
    ASSERT_TRUE(name && city);
    EXPECT_FALSE(view.nameFocused());

    // The focus moving writes the states: the Bool form, then the value form.
    name->setFocus();
    EXPECT_TRUE(view.nameFocused());
    EXPECT_EQ(view.place(), std::nullopt);
    city->setFocus();
    EXPECT_FALSE(view.nameFocused());
    EXPECT_EQ(view.place(), Place::city);

    // Writing the states moves the focus once the update is done, and the field given the focus so has
    // its text selected, as a field made first responder has.
    view.name = QStringLiteral("Ada");
    h.advance();
    view.nameFocused = true;
    h.advance();
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), QStringLiteral("Ada"));
    EXPECT_EQ(view.place(), std::nullopt);
    view.place = Place::city;
    h.advance();
    EXPECT_TRUE(city->hasFocus());
    EXPECT_FALSE(view.nameFocused());

    // A submit that clears the state takes the focus away from the field.
    pressReturn(city);
    h.advance();
    EXPECT_FALSE(city->hasFocus());
    EXPECT_EQ(view.place(), std::nullopt);
}

struct Person : ObservableObject {
    Published<QString> name{QStringLiteral("Ada")};
};
struct Address : ObservableObject {
    Published<QString> city{QStringLiteral("Turin")};
};

struct Feedback {
    FocusedObject<Person> person;
    FocusedObject<Address> address;
    View body() const
    {
        if (person)
            return Text("person " + person->name());
        if (address)
            return Text("address " + address->city());
        return Text("none");
    }
};

struct PublishingForm {
    std::shared_ptr<Person> person = std::make_shared<Person>();
    std::shared_ptr<Address> address = std::make_shared<Address>();
    State<QString> notes{QString()};
    View body() const
    {
        return VStack({
            Feedback{},
            VStack({TextField("Name", person->name.binding())}).focusedObject(person),
            VStack({TextField("City", address->city.binding())}).focusedObject(address),
            TextField("Notes", notes.binding()),
        });
    }
};

TEST(Focus, AFocusedObjectIsTheModelPublishedWhereTheFocusIs)
{
    Host h{View(PublishingForm{})};
    EXPECT_TRUE(h.texts().contains("none"));
    const struct {
        int field;
        const char *shown;
    } moves[] = {{0, "person Ada"}, {1, "address Turin"}, {2, "none"}, {0, "person Ada"}};
    for (const auto &move : moves) {
        h.field(move.field)->setFocus();
        h.advance();
        EXPECT_TRUE(h.texts().contains(QString::fromUtf8(move.shown))) << move.field << h.texts().join('|').toStdString();
    }
    // The reader follows the published model's fields too.
    h.root<PublishingForm>().person->name = QStringLiteral("Grace");
    h.advance();
    EXPECT_TRUE(h.texts().contains("person Grace"));
    // The focus leaving the window's fields withdraws the model.
    h.field(0)->clearFocus();
    h.advance();
    EXPECT_TRUE(h.texts().contains("none"));
}

TEST(Focus, CommandsReachTheHandlersAroundTheFocusedFieldOnly)
{
    auto log = std::make_shared<QStringList>();
    State<QString> text{QString()};
    State<QString> other{QString()};
    Host h{View(VStack({
        TextField("Text", text.binding())
            .onCommand("textBigger:", [log] { *log << "inner bigger"; })
            .onCommand("textBigger:", [log] { *log << "outer bigger"; })
            .onCommand("textSmaller:", [log] { *log << "smaller"; }),
        TextField("Other", other.binding()),
    }))};
    QLineEdit *field = h.field(0);
    field->setFocus();
    EXPECT_TRUE(performCommand(QApplication::focusWidget(), "textBigger:"));
    EXPECT_TRUE(performCommand(QApplication::focusWidget(), "textSmaller:"));
    EXPECT_FALSE(performCommand(QApplication::focusWidget(), "copy:"));
    EXPECT_EQ(*log, QStringList({"inner bigger", "smaller"}));

    // With the focus elsewhere the commands are the application's.
    h.field(1)->setFocus();
    EXPECT_FALSE(performCommand(QApplication::focusWidget(), "textBigger:"));
    EXPECT_FALSE(performCommand(nullptr, "textBigger:"));
    EXPECT_EQ(log->size(), 2);
}

namespace {

struct FieldButtonAndList {
    State<QString> name{QString()};
    State<std::optional<int>> row{std::nullopt};
    State<int> presses{0};
    View body() const
    {
        return VStack({
            TextField("Name", name.binding()).frame({.width = 200}),
            Button("Go", [presses = presses] { presses = presses() + 1; }),
            List(row.binding(), {ForEach(0, 3, [](int i) { return Text(QString("Row %1").arg(i)); })}).frame({.width = 200, .height = 100}),
        });
    }
};

// A press as the application delivers one: the pointer comes over the widget; the first widget from the one
// under the pointer outwards whose policy (its focus proxy's, when it has one) lets a click give it the focus
// takes it, unless one on the way has it already; then the widget gets the press and the release.
void clickAsTheApplicationDoes(QWidget *widget, QPointF point)
{
    QEnterEvent enter(point, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &enter);
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        QWidget *proxied = w;
        while (proxied->focusProxy())
            proxied = proxied->focusProxy();
        if (proxied->focusPolicy() & Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow() || proxied->hasFocus())
            break;
    }
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

} // namespace

// A click on a button leaves a field that is editing with the keyboard, as AppKit's buttons take no first
// responder; a click on a list gives the list the keys; with no field editing a click gives the host the
// keys, so that its controls' shortcuts answer.
TEST(Focus, AClickOnAControlLeavesAnEditingFieldItsKeyboard)
{
    struct Case {
        const char *clicked;
        bool fieldEditing;
        bool fieldKeepsTheKeys;
    };
    for (const Case c : {Case{"Button", true, true}, Case{"List", true, false}, Case{"Button", false, false}}) {
        // In a page that takes the focus on a click beside its examples.
        QWidget page;
        page.setFocusPolicy(Qt::ClickFocus);
        page.resize(400, 300);
        auto *host = new HostingView(View(FieldButtonAndList{}), &page);
        host->resize(400, 300);
        page.show();
        QApplication::setActiveWindow(&page);
        page.setFocus();
        host->advance();
        host->grab(); // painted, the host knows its controls and takes the focus as it will on screen
        QLineEdit *field = host->findChild<QLineEdit *>();
        ASSERT_TRUE(field);
        if (c.fieldEditing)
            field->setFocus(Qt::MouseFocusReason);
        Node *target = nullptr;
        std::function<void(Node *)> visit = [&](Node *n) {
            if (!target && QString::fromUtf8(n->view().name()) == QString::fromUtf8(c.clicked))
                target = n;
            for (const auto &child : n->children())
                visit(child.get());
        };
        visit(host->graph().root());
        ASSERT_TRUE(target) << c.clicked;
        const Rect frame = target->frameInRoot();
        clickAsTheApplicationDoes(host, QPointF(frame.center().x(), frame.y() + 10));
        host->advance();
        const QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused == field, c.fieldKeepsTheKeys) << c.clicked << " editing " << c.fieldEditing;
        EXPECT_EQ(focused == host, !c.fieldKeepsTheKeys) << c.clicked << " editing " << c.fieldEditing;
        if (QString::fromUtf8(c.clicked) == QStringLiteral("Button")) {
            EXPECT_EQ(static_cast<FieldButtonAndList *>(host->graph().root()->instance())->presses(), 1);
        }
    }
}

namespace {
// A page that takes the focus on any press its examples leave to it, as the cards of the application do.
struct FocusTakingPage : QWidget {
    void mousePressEvent(QMouseEvent *event) override
    {
        setFocus(Qt::MouseFocusReason);
        event->accept();
    }
};

struct ListWithAMenu {
    State<std::optional<int>> row{std::nullopt};
    View body() const
    {
        return VStack({
            List(row.binding(), {ForEach(0, 3, [](int i) { return Text(QString("Row %1").arg(i)); })})
                .modifier(ContextMenuForSelectionType<int>{.menu = [](const std::set<int> &) { return ViewList{Button("Delete", [] {})}; }})
                .frame({.width = 200, .height = 100}),
            Rectangle().frame({.width = 200, .height = 100}),
        });
    }
};
} // namespace

// A right click on a view with a context menu opens the menu and leaves the focus where it was, as AppKit's
// does: the list a click gave the keys keeps them, its selection in the accent colour. Elsewhere the page
// around the host takes the press.
TEST(Focus, ARightClickOnAContextMenuLeavesTheFocusWhereItWas)
{
    struct Case {
        const char *clicked; // right clicked
        bool hostKeepsTheKeys;
        int menus;
    };
    for (const Case c : {Case{"List", true, 1}, Case{"Rectangle", false, 0}}) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        FocusTakingPage page;
        page.setFocusPolicy(Qt::ClickFocus);
        page.resize(400, 300);
        auto *host = new HostingView(View(), &page);
        EnvironmentValues environment;
        environment.set(env::platformServices, suitest::presentingTo(presenter));
        host->setEnvironment(environment);
        host->setRootView(View(ListWithAMenu{}));
        host->resize(400, 300);
        page.show();
        QApplication::setActiveWindow(&page);
        page.setFocus();
        host->advance();
        host->grab();
        const auto frameOf = [&](const char *name) {
            Node *found = nullptr;
            std::function<void(Node *)> visit = [&](Node *n) {
                if (!found && QString::fromUtf8(n->view().name()) == QString::fromUtf8(name))
                    found = n;
                for (const auto &child : n->children())
                    visit(child.get());
            };
            visit(host->graph().root());
            return found ? found->frameInRoot() : Rect();
        };
        const Rect list = frameOf("List");
        const QPointF firstRow(list.center().x(), list.y() + 10);
        clickAsTheApplicationDoes(host, firstRow);
        host->advance();
        ASSERT_EQ(QApplication::focusWidget(), host);
        ASSERT_NE(host->graph().keyboard().focusedNode(), nullptr);

        const Rect clicked = frameOf(c.clicked);
        const QPointF point = c.clicked == QString("List") ? firstRow : QPointF(clicked.center().x(), clicked.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, point, host->mapToGlobal(point), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(host, &press);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, point.toPoint(), host->mapToGlobal(point.toPoint()));
        QApplication::sendEvent(host, &menu);
        QMouseEvent release(QEvent::MouseButtonRelease, point, host->mapToGlobal(point), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(host, &release);
        host->advance();
        EXPECT_EQ(QApplication::focusWidget() == host, c.hostKeepsTheKeys) << c.clicked;
        EXPECT_EQ(host->graph().keyboard().focusedNode() != nullptr, c.hostKeepsTheKeys) << c.clicked;
        EXPECT_EQ(int(presenter->menus().size()), c.menus) << c.clicked;
    }
}

namespace {
struct LoginForm {
    State<QString> user{QString()};
    State<QString> password{QString()};
    State<bool> remember{true};
    View body() const
    {
        return VStack({
            TextField("User", user.binding()).frame({.width = 200}),
            SecureField("Password", password.binding()).frame({.width = 200}),
            Toggle("Remember Me", remember.binding()),
        });
    }
};

} // namespace

// Tab goes from a field to the next field, then on to the controls, in the order they are drawn, and the
// keys go where the focus went; Shift+Tab goes back the same way.
TEST(Focus, TabMovesThroughFieldsAndControlsInTheirOrder)
{
    struct Step {
        bool forward;
        int field; // the hosted field that then has the keys, or -1
        bool toggleRinged; // whether the checkbox then holds the keyboard focus
    };
    const Step steps[] = {
        {true, 1, false},
        {true, -1, true},
        {false, 1, false},
        {false, 0, false},
    };
    QWidget page;
    page.resize(400, 300);
    auto *host = new HostingView(View(LoginForm{}), &page);
    host->resize(400, 300);
    page.show();
    QApplication::setActiveWindow(&page);
    host->advance();
    host->grab();
    const QList<QLineEdit *> fields = host->findChildren<QLineEdit *>();
    ASSERT_EQ(fields.size(), 2);
    fields[0]->setFocus(Qt::MouseFocusReason);
    int index = 0;
    for (const Step &step : steps) {
        QKeyEvent tab(QEvent::KeyPress, step.forward ? Qt::Key_Tab : Qt::Key_Backtab, step.forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        host->advance();
        const Node *focused = host->graph().keyboard().focusedNode();
        EXPECT_EQ(QApplication::focusWidget(), step.field < 0 ? static_cast<QWidget *>(host) : fields[step.field]) << "step " << index;
        EXPECT_EQ(focused && QString::fromUtf8(focused->view().name()) == QStringLiteral("Checkbox"), step.toggleRinged)
            << "step " << index;
        ++index;
    }
}

// A click on a control that takes no keyboard focus (a disclosure group's arrow) does what it does and leaves
// the page around the host alone: the page does not take the focus and show its caret there.
TEST(Focus, AClickOnAControlWithoutKeysLeavesThePageAlone)
{
    QWidget page;
    page.setFocusPolicy(Qt::ClickFocus);
    page.resize(400, 300);
    auto *host = new HostingView(View(DisclosureGroup("Group", {Text("Inside")})), &page);
    host->resize(400, 300);
    page.show();
    QApplication::setActiveWindow(&page);
    host->advance();
    host->grab();
    const std::vector<TapTarget> targets = host->graph().input().tapTargets();
    ASSERT_FALSE(targets.empty());
    clickAsTheApplicationDoes(host, targets.front().area.boundingRect().center());
    host->advance();
    EXPECT_FALSE(page.hasFocus());
    bool opened = false;
    for (const DisplayItem &item : host->graph().render().items)
        opened = opened || (item.kind == DisplayItem::Kind::text && item.textLayout->text() == QStringLiteral("Inside"));
    EXPECT_TRUE(opened);
}
