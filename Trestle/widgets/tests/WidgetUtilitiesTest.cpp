#include "Trestle/widgets/WidgetUtilities.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace trestle;

TEST(MoveElement, RemovesThenInserts)
{
    const struct {
        qsizetype from, to;
        QList<QChar> expected;
    } cases[] = {
        {0, 2, {'b', 'c', 'a', 'd'}},
        {3, 0, {'d', 'a', 'b', 'c'}},
        {1, 1, {'a', 'b', 'c', 'd'}},
    };
    for (const auto &c : cases) {
        QList<QChar> list{'a', 'b', 'c', 'd'};
        moveElement(list, c.from, c.to);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(WidgetGeometry, SettersChangeOneCoordinate)
{
    QWidget widget;
    widget.setGeometry(10, 20, 30, 40);
    setFrameWidth(&widget, 50);
    setFrameHeight(&widget, 60);
    setFrameX(&widget, 1);
    setFrameY(&widget, 2);
    EXPECT_EQ(widget.geometry(), QRect(1, 2, 50, 60));
}

TEST(ResponderChain, ListsParentsWithGrowingIndent)
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto *pane = new QWidget(&window);
    auto *button = new QWidget(pane);
    EXPECT_EQ(responderChain(button, 0), (QStringList{QStringLiteral("QWidget"), QStringLiteral("  QWidget \"window\"")}));
    EXPECT_TRUE(responderChain(&window, 0).isEmpty());
}
