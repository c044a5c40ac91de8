#include "MAIN/windows/sidebar-search-ui/SuggestionListView.h"
#include "MAIN/windows/sidebar-search-ui/SuggestionRowDelegate.h"

#include "MAIN/model/TopicType.h"
#include "MAIN/settings/UserDefaults.h"
#include "MAIN/services/tests/RecordingAlertPresenter.h"
#include "MAIN/stores/sidebar-search/SuggestionListModel.h"
#include "Trestle/ColorContrast.h"
#include "Trestle/DarkModeState.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace quillmark {

namespace {

TopicPtr topic(const QString &name)
{
    auto made = std::make_shared<Topic>();
    made->setName(name);
    made->setCode(name);
    return made;
}

} // namespace

// An underscore lies at the very bottom of its line. In a marked name it stays black on the
// mark, in the light appearance and on a dark row, where black beside the mark would vanish.
TEST(SuggestionRows, AMarkedUnderscoreShowsOnLightAndDarkRows)
{
    QTemporaryDir folder;
    RecordingAlertPresenter alerts;
    const UserDefaults settings(folder.filePath(QStringLiteral("settings.json")), alerts);
    const trestle::DarkModeState light;
    const SuggestionRowDelegate delegate(settings, light);
    // The row as the delegate draws it on the list's background.
    const auto row = [&](const QString &name, const QString &searched, const QColor &base) {
        // A method, named in the code font as the sidebar names it.
        const TopicPtr method = topic(name);
        method->setType(TopicType::method);
        SuggestionListModel model;
        model.setRows(searched, {{method, 0}});
        QStyleOptionViewItem option;
        option.palette.setColor(QPalette::Base, base);
        option.palette.setColor(QPalette::Text, base.lightness() < 128 ? Qt::white : Qt::black);
        option.palette.setColor(QPalette::Highlight, QColor(0x00, 0x6e, 0xe6));
        option.rect = QRect(0, 0, 400, delegate.rowHeight());
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(base);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0));
        return image;
    };
    for (const QColor &base : {QColor(Qt::white), QColor(0x1e, 0x1e, 0x20)}) {
        // The same marks over a blank in place of the underscore: what differs is its ink.
        const QImage underscore = row(QStringLiteral("alert(_:isPresented:actions:)"), QStringLiteral("alert(_:"), base);
        const QImage blank = row(QStringLiteral("alert( :isPresented:actions:)"), QStringLiteral("alert( :"), base);
        int seen = 0;
        for (int y = 0; y < underscore.height(); ++y)
            for (int x = 0; x < underscore.width(); ++x)
                seen += std::abs(qGray(underscore.pixel(x, y)) - qGray(blank.pixel(x, y))) > 100;
        EXPECT_GE(seen, 5) << base.name().toStdString();
    }
}

// A kind's badge stands 3:1 from its row when the row is highlighted too, in the dark and the
// light list: a blue badge melted into the highlight.
TEST(SuggestionRows, BadgesStandOutFromTheHighlightedRow)
{
    QTemporaryDir folder;
    RecordingAlertPresenter alerts;
    const UserDefaults settings(folder.filePath(QStringLiteral("settings.json")), alerts);
    for (const bool dark : {false, true}) {
        trestle::DarkModeState appearance;
        appearance.setDark(dark);
        const SuggestionRowDelegate delegate(settings, appearance);
        const QColor window = dark ? QColor(0x2b, 0x2b, 0x2d) : QColor(0xec, 0xec, 0xec);
        const QColor highlight(0x00, 0x6e, 0xe6);
        for (const TopicType kind : {TopicType::method, TopicType::struct_, TopicType::scene, TopicType::view}) {
            const TopicPtr found = topic(QStringLiteral("padding(_:)"));
            found->setType(kind);
            SuggestionListModel model;
            model.setRows(QStringLiteral("pad"), {{found, 0}});
            QStyleOptionViewItem option;
            option.state |= QStyle::State_Selected;
            option.palette.setColor(QPalette::Window, window);
            option.palette.setColor(QPalette::Highlight, highlight);
            option.rect = QRect(0, 0, 400, delegate.rowHeight());
            QImage image(option.rect.size(), QImage::Format_RGB32);
            image.fill(window);
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0));
            painter.end();
            // The row, then the badge's left side a few pixels in, clear of its letter.
            const int middle = image.height() / 2;
            const QColor ground = image.pixelColor(1, middle);
            const int badgeLeft = int(SuggestionGeometry::separation(1) * delegate.rowHeight() / SuggestionGeometry::rowHeight(1));
            double strongest = 1;
            for (int x = 2; x <= badgeLeft + 3; ++x)
                strongest = std::max(strongest, trestle::contrastRatio(image.pixelColor(x, middle), ground));
            EXPECT_GE(strongest, 3.0) << topicTypeBadgeLetter(kind).toStdString() << (dark ? " dark" : " light");
        }
    }
}

// A list made in one appearance draws its names in the text colour of the other once the
// window it lies in takes the other's palette (as the suggestion window does each time it
// shows), on its clear background.
TEST(SuggestionRows, AListTakesTheTextColourOfItsWindowsNewPalette)
{
    QTemporaryDir folder;
    RecordingAlertPresenter alerts;
    const UserDefaults settings(folder.filePath(QStringLiteral("settings.json")), alerts);
    const trestle::DarkModeState light;
    QWidget window;
    auto *list = new SuggestionListView(settings, light, &window);
    list->ensurePolished();
    QPalette turned = window.palette();
    turned.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xEA));
    window.setPalette(turned);
    EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::Text), QColor(0xE8, 0xE8, 0xEA));
    EXPECT_EQ(list->palette().color(QPalette::Base).alpha(), 0);
}

} // namespace quillmark
