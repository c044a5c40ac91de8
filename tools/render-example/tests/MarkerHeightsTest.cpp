#include "tools/render-example/MarkerHeights.h"

#include "Vivantry/runtime/CustomMarker.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace vivantry;

TEST(MarkerHeights, ReplacesTheHeightsAskedForAndNothingElse)
{
    const QHash<QString, int> heights{{"Tall", 120}, {"Narrow", 88}, {"Twice", 64}};
    auto height = [&](const CustomMarker &marker) -> std::optional<int> {
        if (!heights.contains(marker.name()))
            return std::nullopt;
        return heights.value(marker.name());
    };
    struct Case {
        QString page;
        QString fitted;
    };
    const Case cases[] = {
        {"== entry a\nText.\n\n[CUSTOM:Tall::400]\n", "== entry a\nText.\n\n[CUSTOM:Tall::120]\n"},
        {"[CUSTOM:Narrow:300:40]\n", "[CUSTOM:Narrow:300:88]\n"},
        // A marker that leaves out its width and height gets both fields.
        {"[CUSTOM:Tall]\n", "[CUSTOM:Tall::120]\n"},
        {"[CUSTOM:Narrow:300]\n", "[CUSTOM:Narrow:300:88]\n"},
        {"[CUSTOM:Kept::200]\n[CUSTOM:Tall::96]\n", "[CUSTOM:Kept::200]\n[CUSTOM:Tall::120]\n"},
        // Later markers keep their places when an earlier one grows or shrinks.
        {"[CUSTOM:Twice::1000]\n\u00e9\n[CUSTOM:Twice::8]\n", "[CUSTOM:Twice::64]\n\u00e9\n[CUSTOM:Twice::64]\n"},
        {"No marker, [CUSTOM: only text\n", "No marker, [CUSTOM: only text\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MarkerHeights::withHeights(c.page, height).toStdString(), c.fitted.toStdString());
}
