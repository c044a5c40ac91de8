#include "CanvasTestSupport.h"

#include "MAIN/canvas/CanvasScrollBar.h"
#include "MAIN/canvas/CardType.h"
#include "MAIN/canvas/ImageView.h"
#include "MAIN/canvas/LinkTarget.h"
#include "MAIN/canvas/LoadSource.h"
#include "MAIN/canvas/StringMarker.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/Markup.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QTextDocument>

namespace quillmark {

namespace {

TEST(LoadSource, OnlyStartUpAndTheHistoryButtonsMakeNoHistoryEntry)
{
    const std::pair<LoadSource, bool> table[] = {
        {LoadSource::anchorLink, true},
        {LoadSource::sidebarTOC, true},
        {LoadSource::reloadBookmark, true},
        {LoadSource::sidebarBookmark, true},
        {LoadSource::sidebarContextMenu, true},
        {LoadSource::boot, false},
        {LoadSource::search, true},
        {LoadSource::bookmark, true},
        {LoadSource::backButton, false},
        {LoadSource::forwardButton, false},
        {LoadSource::debugEveryPage, true},
        {LoadSource::debugEveryAnchor, true},
        {LoadSource::filterChange, true},
        {LoadSource::menuBar, true},
    };
    for (const auto &[source, records] : table)
        EXPECT_EQ(recordsHistory(source), records) << int(source);
}

TEST(CardType, RawValuesRoundTripAndNameDocuments)
{
    for (CardType type : {CardType::head, CardType::entry, CardType::tail, CardType::main})
        EXPECT_EQ(cardTypeFromRawValue(rawValue(type)), type);
    EXPECT_EQ(rawValue(CardType::main), QStringLiteral("__main"));
    EXPECT_FALSE(cardTypeFromRawValue(QStringLiteral("main")).has_value());
}

struct MarkerCase {
    const char *text;
    std::optional<StringMarker::Error> error;
    const char *label;
    QStringList parameters;
};

TEST(StringMarker, ParsesTagsAndReportsWhyOthersAreNone)
{
    const MarkerCase table[] = {
        {"  [BEGIN CODE]  ", std::nullopt, "BEGIN CODE", {}},
        {"[CUSTOM:HStack1]", std::nullopt, "CUSTOM", {"HStack1"}},
        {"[CUSTOM:HStack1:300:120]", std::nullopt, "CUSTOM", {"HStack1", "300", "120"}},
        {"[ANCHOR::x]", std::nullopt, "ANCHOR", {"", "x"}},
        {"[]", std::nullopt, "", {}},
        {"\n[DIVIDER]\n", std::nullopt, "DIVIDER", {}},
        {"BEGIN CODE]", StringMarker::Error::badStart, "", {}},
        {"[BEGIN CODE", StringMarker::Error::badEnd, "", {}},
        {"", StringMarker::Error::badStart, "", {}},
    };
    for (const MarkerCase &c : table) {
        const QString text = QString::fromUtf8(c.text);
        StringMarker::Error error{};
        const std::optional<StringMarker> marker = StringMarker::parse(trestle::TextRange{0, text.size()}, &text, &error);
        if (c.error) {
            EXPECT_FALSE(marker.has_value()) << c.text;
            EXPECT_EQ(error, *c.error) << c.text;
            continue;
        }
        ASSERT_TRUE(marker.has_value()) << c.text;
        EXPECT_EQ(marker->label(), QString::fromUtf8(c.label)) << c.text;
        EXPECT_EQ(marker->parameters(), c.parameters) << c.text;
        EXPECT_EQ(marker->range(), (trestle::TextRange{0, text.size()})) << c.text;
    }

    const QString text = QStringLiteral("[x]");
    StringMarker::Error error{};
    EXPECT_FALSE(StringMarker::parse(std::nullopt, &text, &error));
    EXPECT_EQ(error, StringMarker::Error::noRange);
    EXPECT_FALSE(StringMarker::parse(trestle::TextRange{2, 5}, &text, &error));
    EXPECT_EQ(error, StringMarker::Error::noString);
    EXPECT_FALSE(StringMarker::parse(trestle::TextRange{0, 3}, static_cast<const QString *>(nullptr), &error));
    EXPECT_EQ(error, StringMarker::Error::noString);
}

TEST(StringMarker, FindsTagsAndTheTextUpToTheirEnd)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("[BEGIN CODE]\nx\n[END CODE]\n[begin code]\ny"));
    const QList<StringMarker> markers = StringMarker::markers(trestle::beginCodePattern, &text);
    ASSERT_EQ(markers.size(), 2);
    const QList<StringMarker> tags = StringMarker::markersOfTag(trestle::beginCodeTag, &text);
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[1].range(), markers[1].range());
    EXPECT_EQ(markers[1].label(), QStringLiteral("begin code"));

    const std::unique_ptr<QTextDocument> content = markers[0].textUpTo(text, trestle::endCodePattern);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->toPlainText(), QStringLiteral("\nx\n"));
    EXPECT_EQ(markers[1].textUpTo(text, trestle::endCodePattern), nullptr);
    EXPECT_EQ(markers[0].description(), QStringLiteral("BEGIN CODE -> range:{0, 12} - params:[]"));
}

TEST(LinkTarget, DecidesInTheLinkOrder)
{
    // Page Stack shows entries for init-1 and init-2 (the latter also a "#" place);
    // Text is in the sidebar, Hidden only in the table of contents.
    const TopicPtr init1 = makeTopic(QStringLiteral("init(a:)"), QStringLiteral("Stack"), QStringLiteral("init-1"));
    const TopicPtr init2 = makeTopic(QStringLiteral("init(b:)"), QStringLiteral("Stack"), QStringLiteral("init-2#x"));
    const TopicPtr stack = makeTopic(QStringLiteral("Stack"), QStringLiteral("Stack"), std::nullopt, {init1, init2});
    const TopicPtr text = makeTopic(QStringLiteral("Text"), QStringLiteral("Text"));
    const TopicPtr hidden = makeTopic(QStringLiteral("Hidden"), QStringLiteral("Hidden"));
    const TopicList sidebar{stack, text};
    const TopicList all{stack, text, hidden};

    using Action = LinkTarget::Action;
    struct Case {
        const char *fullcode;
        TopicPtr page;
        Action action;
        TopicPtr topic;
    };
    const Case table[] = {
        {"Stack/init-1", stack, Action::open, init1},
        {"Stack/init-2#x", stack, Action::open, init2},
        {"Stack/init-1#details", stack, Action::scrollInPage, init1},
        {"Stack/init-2#y", stack, Action::scrollInPage, init2},
        {"Stack", stack, Action::open, stack},
        {"Text", stack, Action::open, text},
        {"Stack/init-1", nullptr, Action::open, init1},
        {"Stack/init-1#details", nullptr, Action::unknown, nullptr},
        {"Hidden", stack, Action::hiddenByFilter, hidden},
        {"text", stack, Action::unknown, nullptr},
        {"Nowhere", nullptr, Action::unknown, nullptr},
    };
    for (const Case &c : table) {
        const LinkTarget target = linkTarget(QString::fromUtf8(c.fullcode), c.page, sidebar, all);
        EXPECT_EQ(target.action, c.action) << c.fullcode;
        EXPECT_EQ(target.topic, c.topic) << c.fullcode;
    }
}

// The ellipsis of every expanded card is an image view at alpha 0: it makes its picture
// (an SVG rendering) only once it shows, and then once.
TEST(ImageView, MakesItsImageOnlyWhenVisibleAndOnce)
{
    int drawings = 0;
    const trestle::DarkModeState light;
    ImageView view(
        [&drawings](const QSize &size, bool, qreal ratio) {
            ++drawings;
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::red);
            return image;
        },
        QSize(24, 24), light);
    view.setAlpha(0);
    view.grab();
    EXPECT_EQ(drawings, 0);
    view.setAlpha(1);
    const QImage shown = view.grab().toImage();
    view.grab();
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::red));
}

// A style whose scroll bar groove changes along the bar: no band of it stands for another.
class LengthwiseShadedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        QRect lowerHalf = option->rect;
        lowerHalf.setTop(lowerHalf.center().y());
        painter->fillRect(lowerHalf, QColor(0, 0, 0, 120));
    }
};

// Drawn in bands, the canvas's scroll bar looks as a plain one wherever its knob is, and with
// nothing to scroll, in the application's style and in one whose groove is not the same all
// along (at the screen's scale: run with QT_SCALE_FACTOR=2 or 3 for high-density screens).
TEST(CanvasScrollBar, LooksAsAPlainScrollBar)
{
    struct Case {
        int maximum;
        int value;
    };
    const Case cases[] = {{20000, 0}, {20000, 7000}, {20000, 20000}, {0, 0}};
    LengthwiseShadedStyle shaded;
    for (QStyle *style : {QApplication::style(), static_cast<QStyle *>(&shaded)}) {
        for (const Case &c : cases) {
            QScrollBar plain(Qt::Vertical);
            CanvasScrollBar banded(Qt::Vertical);
            QList<QImage> pictures;
            for (QScrollBar *bar : {&plain, static_cast<QScrollBar *>(&banded)}) {
                bar->setStyle(style);
                bar->setRange(0, c.maximum);
                bar->setPageStep(800);
                bar->setValue(c.value);
                bar->resize(14, 801);
                pictures.append(bar->grab().toImage());
            }
            EXPECT_EQ(pictures.at(0), pictures.at(1)) << style << " maximum " << c.maximum << " value " << c.value;
        }
    }
}

} // namespace

} // namespace quillmark
