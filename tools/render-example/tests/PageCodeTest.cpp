#include "tools/render-example/PageCode.h"

#include <gtest/gtest.h>

TEST(PageCode, TheBlockBeforeTheMarkerInItsCard)
{
    struct Case {
        const char *what;
        QString page;
        std::optional<QString> code;
    };
    const QString block =
        QStringLiteral("```playground example\nstruct ExampleView: View {\n    var body: some View { Text(\"Hi\") }\n}\n```\n");
    const QString code = QStringLiteral("struct ExampleView: View {\n    var body: some View { Text(\"Hi\") }\n}");
    const Case cases[] = {
        {"right before", "== entry a\nText.\n\n" + block + "\n[CUSTOM:Shown::200]\n", code},
        {"a sentence between", "== main\n" + block + "\nThe same, live:\n\n[CUSTOM:Shown]\n", code},
        {"the last of two", "== main\n```swift\nfirst()\n```\n\n" + block + "[CUSTOM:Shown:300:40]\n", code},
        {"another marker between", "== main\n" + block + "[CUSTOM:Other::90]\n\n[CUSTOM:Shown::200]\n", std::nullopt},
        {"in the card before", "== entry a\n" + block + "\n== entry b\nText.\n[CUSTOM:Shown::200]\n", std::nullopt},
        {"a longer name", "== main\n" + block + "[CUSTOM:Shown2::200]\n", std::nullopt},
        {"no marker", "== main\n" + block, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageCode::beforeMarker(c.page, QStringLiteral("Shown")), c.code) << c.what;
}
