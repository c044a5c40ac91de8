#include "Trestle/widgets/Buttons.h"

#include "Trestle/tests/TestResources.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace trestle;

TEST(Buttons, CopyAndPlaygroundButtons)
{
    TestResources resources;
    std::unique_ptr<QToolButton> copy(makeCopyButton());
    std::unique_ptr<QToolButton> playground(makePlaygroundButton());
    EXPECT_EQ(copy->toolTip(), QStringLiteral("Copy to Clipboard"));
    EXPECT_EQ(playground->toolTip(), QStringLiteral("Run on Playground"));
    EXPECT_FALSE(copy->icon().isNull());
    EXPECT_FALSE(playground->icon().isNull());
}
