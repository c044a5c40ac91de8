#include "Trestle/widgets/Buttons.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/tests/TestResources.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace trestle;

TEST(Buttons, CopyAndPlaygroundButtons)
{
    TestResources resources;
    DarkModeState appearance;
    std::unique_ptr<QToolButton> copy(makeCopyButton(appearance));
    std::unique_ptr<QToolButton> playground(makePlaygroundButton(appearance));
    EXPECT_EQ(copy->toolTip(), QStringLiteral("Copy to Clipboard"));
    EXPECT_EQ(playground->toolTip(), QStringLiteral("Run on Playground"));
    // Each shows its image in the form for the appearance it is handed, and follows it.
    for (const bool dark : {false, true, false}) {
        appearance.setDark(dark);
        EXPECT_EQ(copy->icon().cacheKey(), AssetCatalog::icon(QStringLiteral("copy-button-fill"), dark).cacheKey());
        EXPECT_EQ(playground->icon().cacheKey(), AssetCatalog::icon(QStringLiteral("playground-fill"), dark).cacheKey());
    }
    EXPECT_NE(AssetCatalog::icon(QStringLiteral("copy-button-fill"), true).cacheKey(),
              AssetCatalog::icon(QStringLiteral("copy-button-fill"), false).cacheKey());
}
