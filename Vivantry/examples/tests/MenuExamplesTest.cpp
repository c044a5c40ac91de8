// The menu, menu button and menu style examples against their descriptions: the day chosen from the menu,
// the search page the primary action opens, the items every style shows, the sizes and the twins.
#include "ExampleHarness.h"

#include "Sui/presentation/Presenter.h"
#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/runtime/ExampleEnvironment.h"

#include <gtest/gtest.h>

using namespace sui;

namespace vivantry {

namespace {

QStringList titles(const std::vector<MenuItem> &items)
{
    QStringList list;
    for (const MenuItem &item : items) {
        if (item.kind == MenuItem::Kind::view)
            list << QStringLiteral("[%1x%2]").arg(item.size.width()).arg(item.size.height());
        else if (item.kind == MenuItem::Kind::menu)
            list << item.title + " > " + titles(item.items).join(", ");
        else
            list << item.title;
    }
    return list;
}

QString drawnText(ExampleHarness &h)
{
    QStringList texts;
    for (const DisplayItem &item : h.graph.render().items)
        if (item.kind == DisplayItem::Kind::text)
            texts << item.textLayout->text();
    return texts.join("|");
}

Node *menuNode(ExampleHarness &h, std::size_t index = 0)
{
    std::vector<Node *> menus = h.all("Menu");
    for (Node *n : h.all("MenuButton"))
        menus.push_back(n);
    return menus.at(index);
}

void pressMenu(ExampleHarness &h, std::size_t index = 0)
{
    h.graph.render();
    h.click(menuNode(h, index)->frameInRoot().center());
}

} // namespace

TEST(MenuExamples, ChoosingADayShowsIt)
{
    const QStringList calendar{"All Days", "Working Day > Monday, Tuesday, Wednesday, Thursday, Friday", "[1x1]",
                               "Weekend > Saturday, Sunday"};
    struct Case {
        const char *id;
        const char *choice;
        const char *shown;
    };
    const Case cases[] = {
        {"EV_11_0_Menu1", "All Days", "All Days"},         {"EV_11_0_Menu4", "Weekend/Sunday", "Sunday"},
        {"EV_11_0_Menu7", "Working Day/Monday", "Monday"}, {"MenuButton-init1", "Working Day/Friday", "Friday"},
        {"MenuButton-init2", "All Days", "All Days"},      {"MenuButton-init3", "Weekend/Saturday", "Saturday"},
    };
    for (const Case &c : cases) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        ExampleHarness h(c.id, Size(600, 200), presentingTo(presenter));
        EXPECT_EQ(drawnText(h).section('|', 0, 0), "Selected day: ") << c.id;
        pressMenu(h);
        ASSERT_EQ(presenter->menus().size(), 1u) << c.id;
        EXPECT_EQ(titles(presenter->menus().back().items), calendar) << c.id;
        EXPECT_EQ(menuNode(h)->frame().width(), 200) << c.id;
        ASSERT_TRUE(presenter->chooseMenuItem(c.choice)) << c.id;
        h.update();
        EXPECT_EQ(drawnText(h).section('|', 0, 0), QString("Selected day: ") + c.shown) << c.id;
    }
}

TEST(MenuExamples, SearchMenusOpenTheChosenPageByTheirPrimaryAction)
{
    for (const char *id : {"EV_12_0_Menu2", "EV_12_0_Menu5", "EV_12_0_Menu8"}) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        ExampleHarness h(id, Size(600, 100), presentingTo(presenter));
        QStringList opened;
        EnvironmentValues environment = exampleEnvironment(h.exampleHost());
        setOpenURL(environment, OpenURLAction([&opened](const QUrl &url) {
                       opened << url.toString();
                       return true;
                   }));
        h.driver->host().setEnvironment(environment);
        h.update();
        h.graph.render();
        const Rect menu = menuNode(h)->frameInRoot();
        EXPECT_EQ(menu.width(), 200) << id;
        EXPECT_EQ(drawnText(h), "Open Search Engine") << id;
        const Point label(menu.left() + 30, menu.center().y());
        const Point arrow(menu.right() - 6, menu.center().y());
        h.click(label);
        EXPECT_EQ(opened, QStringList{"https://www.yahoo.com"}) << id;
        h.graph.render();
        h.click(arrow);
        ASSERT_EQ(presenter->menus().size(), 1u) << id;
        EXPECT_EQ(titles(presenter->menus().back().items), (QStringList{"Bing", "Google", "Yahoo!"})) << id;
        ASSERT_TRUE(presenter->chooseMenuItem("Google"));
        h.update();
        EXPECT_EQ(opened.size(), 1) << id;
        h.graph.render();
        h.click(label);
        EXPECT_EQ(opened.value(1), "https://www.google.com") << id;
    }
}

// Every style shows the same items; the bordered looks fill the 150-point frame, the borderless ones are as
// wide as their label (and arrow).
TEST(MenuExamples, StylesShowTheSameItemsAndDifferInLook)
{
    const QStringList items{"Option A", "Option B", "Submenu > Sub option A, Sub option B, Sub option C"};
    struct Case {
        const char *id;
        bool fills; // the control is as wide as its frame
    };
    const Case cases[] = {
        {"DefaultMenuButtonStyle", true},
        {"PullDownMenuButtonStyle", true},
        {"BorderlessPullDownMenuButtonStyle", false},
        {"BorderlessButtonMenuButtonStyle", false},
        {"EV_11_0_DefaultMenuStyle", true},
        {"EV_11_0_BorderedButtonMenuStyle", true},
        {"EV_11_0_BorderlessButtonMenuStyle", false},
        {"EV_11_0_MenuStyle_makeBody", false},
        {"EV_11_0_Menu3", false},
    };
    for (const Case &c : cases) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        ExampleHarness h(c.id, Size(400, 100), presentingTo(presenter));
        EXPECT_EQ(h.all("frame").front()->frame().width(), 150) << c.id;
        EXPECT_EQ(menuNode(h)->frame().width() == 150, c.fills) << c.id;
        pressMenu(h);
        ASSERT_EQ(presenter->menus().size(), 1u) << c.id;
        EXPECT_EQ(titles(presenter->menus().back().items), items) << c.id;
        ASSERT_TRUE(presenter->chooseMenuItem("Submenu/Sub option B")) << c.id;
        h.update();
        EXPECT_EQ(drawnText(h), "My Menu") << c.id;
    }
}

TEST(MenuExamples, StyleOfOneOwnPadsTheMenuOnAPlate)
{
    for (const char *id : {"EV_11_0_MenuStyle_makeBody", "EV_11_0_Menu3"}) {
        ExampleHarness h(id, Size(400, 100));
        const Rect menu = menuNode(h, 1)->frameInRoot(); // the menu the style builds
        const Rect plate = h.all("background").front()->frameInRoot();
        EXPECT_EQ(plate.adjusted(10, 5, -10, -5), menu) << id;
    }
}

TEST(MenuExamples, MenusSetFromOutsideAndButtonMenus)
{
    {
        ExampleHarness h("EV_11_0_MenuStyle_modifier", Size(600, 100));
        const std::vector<Node *> frames = h.all("frame");
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1]->frameInRoot().left() - frames[0]->frameInRoot().right(), 30);
        EXPECT_LT(menuNode(h, 0)->frame().width(), 150); // borderless
        EXPECT_EQ(menuNode(h, 1)->frame().width(), 150); // bordered
    }
    for (const char *id : {"EV_13_0_ButtonMenuStyle", "EV_13_0_EnumButtonMenuStyle"}) {
        const auto presenter = std::make_shared<RecordingPresenter>();
        ExampleHarness h(id, Size(600, 100), presentingTo(presenter));
        EXPECT_EQ(drawnText(h), "My Bordered Menu|My Borderless Menu") << id;
        // Each is a button that opens the menu.
        for (std::size_t i = 0; i < 2; ++i) {
            h.graph.render();
            h.click(h.all("Button").at(i)->frameInRoot().center());
        }
        EXPECT_EQ(presenter->menus().size(), 2u) << id;
    }
}

TEST(MenuExamples, EnumTwinsLookTheSame)
{
    const std::pair<const char *, const char *> twins[] = {
        {"EV_11_0_DefaultMenuStyle", "EV_11_0_EnumDefaultMenuStyle"},
        {"EV_11_0_BorderlessButtonMenuStyle", "EV_11_0_EnumBorderlessButtonMenuStyle"},
        {"EV_11_0_BorderedButtonMenuStyle", "EV_11_0_EnumBorderedButtonMenuStyle"},
        {"EV_13_0_ButtonMenuStyle", "EV_13_0_EnumButtonMenuStyle"},
        {"EV_11_0_Menu4", "EV_11_0_Menu7"},
    };
    for (const auto &[a, b] : twins) {
        ExampleHarness first(a, Size(400, 100));
        ExampleHarness second(b, Size(400, 100));
        EXPECT_EQ(first.picture(Size(400, 100)), second.picture(Size(400, 100))) << a;
    }
}

} // namespace vivantry
