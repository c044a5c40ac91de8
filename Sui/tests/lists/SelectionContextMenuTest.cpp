#include "Sui/tests/SuiTestSupport.h"

#include "Sui/lists/SelectionContextMenu.h"
#include "Sui/tables/Table.h"
#include "Sui/presentation/Presenter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace sui;

namespace {

// Five plain rows tagged 0 to 4, 24 points high from the top of a 200-point square list, under a
// selection menu that records the ids it is opened and run for.
struct MenuFixture {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    State<std::set<int>> selection{std::set<int>{1, 2}};
    std::vector<std::set<int>> menus;
    std::vector<std::set<int>> primaryRuns;
    suitest::Harness h{
        List(selection.binding(), {ForEach(0, 5, [](int i) { return Text(QString("Row %1").arg(i)); })})
            .listStyle(ListStyle::plain())
            .modifier(ContextMenuForSelectionType<int>{.menu =
                                                           [this](const std::set<int> &ids) {
                                                               menus.push_back(ids);
                                                               return ViewList{Button(QString("%1 items").arg(ids.size()), [] {})};
                                                           },
                                                       .primaryAction = [this](const std::set<int> &ids) { primaryRuns.push_back(ids); }}),
        Size(200, 200), suitest::presentingTo(presenter)};

    static Point rowCentre(int row) { return Point(100, 24 * row + 12); }
    void click(const Point &p)
    {
        h.graph.render();
        h.graph.input().press(p);
        h.graph.input().release(p);
    }
    // The rings drawn: the rectangles stroked in the accent colour.
    std::vector<QRectF> rings()
    {
        std::vector<QRectF> found;
        for (const DisplayItem &item : h.graph.render().items)
            if (item.kind == DisplayItem::Kind::strokePath && item.pen.color() == QColor(0, 122, 255))
                found.push_back(item.path.boundingRect());
        return found;
    }
};

} // namespace

// A right click opens the menu for the whole selection on a selected row, for that row alone on another
// row (the selection stays, and a ring marks the row until the menu closes) and for no ids on empty space.
TEST(SelectionContextMenu, OpensForTheSelectionTheClickedRowOrNothing)
{
    struct Case {
        const char *where;
        Point point;
        std::set<int> ids;
        bool ringed;
    };
    const Case cases[] = {
        {"selected row", MenuFixture::rowCentre(2), {1, 2}, false},
        {"unselected row", MenuFixture::rowCentre(3), {3}, true},
        {"empty space", Point(100, 180), {}, false},
    };
    for (const Case &c : cases) {
        MenuFixture f;
        const std::shared_ptr<RecordingPresenter> &presenter = f.presenter;
        f.h.graph.render();
        ASSERT_TRUE(f.h.graph.input().openContextMenu(c.point)) << c.where;
        f.h.graph.flush();
        ASSERT_EQ(f.menus.size(), 1u) << c.where;
        EXPECT_EQ(f.menus.back(), c.ids) << c.where;
        ASSERT_EQ(presenter->menus().size(), 1u) << c.where;
        EXPECT_EQ(presenter->menus().back().items.at(0).title, QString("%1 items").arg(c.ids.size())) << c.where;
        EXPECT_EQ(f.selection.get(), (std::set<int>{1, 2})) << c.where;
        if (c.ringed)
            EXPECT_EQ(f.rings(), std::vector<QRectF>{QRectF(1, 24 * 3 + 1, 198, 22)}) << c.where;
        else
            EXPECT_TRUE(f.rings().empty()) << c.where;
        presenter->dismissMenu();
        f.h.graph.flush();
        EXPECT_TRUE(f.rings().empty()) << c.where;
    }
}

// A double click on a row runs the primary action on the selection: on the whole selection when the row
// is one of several selected (the first click's choice of that row alone waits for the double-click
// interval, as in a macOS table), else on the row the first click selected. Clicks on two rows, or a
// second apart, are single clicks.
TEST(SelectionContextMenu, DoubleClickRunsThePrimaryActionOnTheSelection)
{
    MenuFixture f;
    f.click(MenuFixture::rowCentre(1));
    f.click(MenuFixture::rowCentre(1));
    EXPECT_EQ(f.primaryRuns, (std::vector<std::set<int>>{{1, 2}}));
    f.h.at(1);
    EXPECT_EQ(f.selection.get(), (std::set<int>{1, 2}));

    f.click(MenuFixture::rowCentre(2));
    EXPECT_EQ(f.selection.get(), (std::set<int>{1, 2}));
    f.h.at(1.5);
    EXPECT_EQ(f.selection.get(), (std::set<int>{2}));

    f.click(MenuFixture::rowCentre(4));
    f.click(MenuFixture::rowCentre(0));
    EXPECT_EQ(f.primaryRuns.size(), 1u);
    f.click(MenuFixture::rowCentre(0));
    EXPECT_EQ(f.primaryRuns.back(), std::set<int>{0});
    f.h.at(3);
    f.click(MenuFixture::rowCentre(3));
    f.h.at(4);
    f.click(MenuFixture::rowCentre(3));
    EXPECT_EQ(f.primaryRuns.size(), 2u);
    EXPECT_EQ(f.selection.get(), (std::set<int>{3}));
}

TEST(SelectionContextMenu, ARowsOwnMenuWins)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    std::vector<std::set<int>> menus;
    suitest::Harness h(List({ForEach(0, 3, [](int i) { return Text(QString("Row %1").arg(i)).contextMenu({Button("Own", [] {})}); })})
                           .listStyle(ListStyle::plain())
                           .modifier(ContextMenuForSelectionType<int>{.menu =
                                                                          [&](const std::set<int> &ids) {
                                                                              menus.push_back(ids);
                                                                              return ViewList{Button("Selection", [] {})};
                                                                          }}),
                       Size(200, 200), suitest::presentingTo(presenter));
    h.graph.render();
    const Rect text = h.find("Text")->frameInRoot();
    ASSERT_TRUE(h.graph.input().openContextMenu(text.center()));
    ASSERT_TRUE(h.graph.input().openContextMenu(Point(text.right() + 20, text.center().y())));
    ASSERT_EQ(presenter->menus().size(), 2u);
    EXPECT_EQ(presenter->menus()[0].items.at(0).title, "Own");
    EXPECT_EQ(presenter->menus()[1].items.at(0).title, "Selection");
    EXPECT_EQ(menus, std::vector<std::set<int>>{{0}}); // a list without a selection: the row itself
}

namespace {

struct Named {
    QString id;
};

// Three rows "a", "b" and "c", "b" selected, under a selection menu that records its ids.
struct NamedTable {
    State<std::set<QString>> selection{std::set<QString>{"b"}};
    std::shared_ptr<std::vector<std::set<QString>>> menus = std::make_shared<std::vector<std::set<QString>>>();
    std::shared_ptr<std::vector<std::set<QString>>> runs = std::make_shared<std::vector<std::set<QString>>>();
    View body() const
    {
        return Table(std::vector<Named>{{"a"}, {"b"}, {"c"}}, selection.binding(), {TableColumn<Named>("Name", &Named::id)})
            .modifier(ContextMenuForSelectionType<QString>{
                .menu =
                    [menus = menus](const std::set<QString> &ids) {
                        menus->push_back(ids);
                        return ViewList{Button("Go", [] {})};
                    },
                .primaryAction = [runs = runs](const std::set<QString> &ids) { runs->push_back(ids); }});
    }
};

} // namespace

// A table answers the same way: its rows stand below its 28-point header, 24 points each.
TEST(SelectionContextMenu, TablesTakeItToo)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    NamedTable table;
    suitest::Harness h(View(table), Size(200, 200), suitest::presentingTo(presenter));
    const NamedTable &shown = *static_cast<NamedTable *>(h.graph.root()->instance());
    const auto row = [](int i) { return Point(100, 28 + 24 * i + 12); };
    h.graph.render();
    for (const Point &p : {row(0), row(1), Point(100, 180)})
        ASSERT_TRUE(h.graph.input().openContextMenu(p));
    EXPECT_EQ(*shown.menus, (std::vector<std::set<QString>>{{"a"}, {"b"}, {}}));
    EXPECT_EQ(shown.selection.get(), std::set<QString>{"b"});
    for (int i = 0; i < 2; ++i) {
        h.graph.render();
        h.graph.input().press(row(2));
        h.graph.input().release(row(2));
    }
    EXPECT_EQ(*shown.runs, std::vector<std::set<QString>>{{"c"}});
    EXPECT_EQ(shown.selection.get(), std::set<QString>{"c"});
}

// A row's own context menu in a table rings the row while it is open, as a selection menu does: not a
// selected row, and the ring goes with the menu.
TEST(SelectionContextMenu, ATableRowsOwnMenuRingsItsRowWhileOpen)
{
    const auto presenter = std::make_shared<RecordingPresenter>();
    State<std::set<QString>> selection{std::set<QString>{"b"}};
    const std::vector<Named> rows{{"a"}, {"b"}, {"c"}};
    suitest::Harness h(Table(selection.binding(), std::vector<TableColumn<Named>>{TableColumn<Named>("Name", &Named::id)},
                             {ForEach(rows, [](const Named &row) { return TableRow(row).contextMenu({Button("Own", [] {})}); })}),
                       Size(200, 200), suitest::presentingTo(presenter));
    const auto row = [](int i) { return Point(100, 28 + 24 * i + 12); };
    const auto rings = [&h] {
        std::vector<QRectF> found;
        for (const DisplayItem &item : h.graph.render().items)
            if (item.kind == DisplayItem::Kind::strokePath && item.pen.color() == QColor(0, 122, 255))
                found.push_back(item.path.boundingRect());
        return found;
    };
    h.graph.render();
    ASSERT_TRUE(h.graph.input().openContextMenu(row(2)));
    ASSERT_EQ(presenter->menus().size(), 1u);
    EXPECT_EQ(presenter->menus().back().items.at(0).title, "Own");
    const std::vector<QRectF> ringed = rings();
    ASSERT_EQ(ringed.size(), 1u);
    EXPECT_NEAR(ringed[0].center().y(), row(2).y(), 1);
    presenter->dismissMenu();
    EXPECT_TRUE(rings().empty());

    ASSERT_TRUE(h.graph.input().openContextMenu(row(1))); // the selected row
    EXPECT_TRUE(rings().empty());
    presenter->dismissMenu();
}
