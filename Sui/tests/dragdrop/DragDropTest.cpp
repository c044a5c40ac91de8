#include "Sui/dragdrop/DragDrop.h"
#include "Sui/hosting/HostingView.h"
#include "Sui/Sui.h"
#include "Sui/dragdrop/DragAndDrop.h"
#include "Sui/graph/ViewGraph.h"
#include "Sui/gestures/InputTargets.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace sui;

namespace {

// A delegate that writes down each call with the location it was given.
class RecordingDelegate final : public DropDelegate {
public:
    RecordingDelegate(std::shared_ptr<QStringList> log, QString name) : m_log(std::move(log)), m_name(std::move(name)) {}
    bool validateDrop(const DropInfo &info) const override { return note("validate", info), true; }
    void dropEntered(const DropInfo &info) const override { note("entered", info); }
    std::optional<DropProposal> dropUpdated(const DropInfo &info) const override
    {
        note("updated", info);
        return std::nullopt;
    }
    void dropExited(const DropInfo &info) const override { note("exited", info); }
    bool performDrop(const DropInfo &info) const override
    {
        note("perform", info);
        return true;
    }

private:
    void note(const char *what, const DropInfo &info) const
    {
        *m_log << QStringLiteral("%1 %2 %3,%4").arg(m_name, QString::fromLatin1(what)).arg(info.location.x()).arg(info.location.y());
    }
    std::shared_ptr<QStringList> m_log;
    QString m_name;
};

QMimeData *urlData(const QString &url)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl(url)});
    return data;
}

QMimeData *textData(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

// The system's drag events, as Qt delivers them to the host.
struct SystemDrag {
    HostingView &host;
    std::unique_ptr<QMimeData> data;
    // What the source offers, and the keys held (Shift proposes a move).
    Qt::DropActions actions = Qt::CopyAction;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The action the host answered the last event with.
    Qt::DropAction answered = Qt::IgnoreAction;

    bool enter(QPointF p)
    {
        QDragEnterEvent event(p.toPoint(), actions, data.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&host, &event);
        answered = event.dropAction();
        return event.isAccepted();
    }
    bool move(QPointF p)
    {
        QDragMoveEvent event(p.toPoint(), actions, data.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&host, &event);
        answered = event.dropAction();
        return event.isAccepted();
    }
    void leave()
    {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(&host, &event);
    }
    bool drop(QPointF p)
    {
        QDropEvent event(p, actions, data.get(), Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&host, &event);
        answered = event.dropAction();
        return event.isAccepted();
    }
};

void sendMouse(HostingView &host, QEvent::Type type, QPointF p, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, p, p, host.mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&host, &event);
}

} // namespace

// Two squares side by side, each a target of its own types: the system's drag reaches the one under the
// pointer in its own coordinates, in the delegate's order, and is refused where no target takes its content.
TEST(DragDrop, SystemDropReachesTheTargetUnderThePointerInOrder)
{
    auto log = std::make_shared<QStringList>();
    HostingView host(HStack({.spacing = 0},
                            {Color::red.frame({.width = 100, .height = 100})
                                 .modifier(OnDrop({UTType::fileURL}, std::make_shared<RecordingDelegate>(log, "files"))),
                             Color::blue.frame({.width = 100, .height = 100})
                                 .modifier(OnDrop(QStringList{"public.plain-text"}, std::make_shared<RecordingDelegate>(log, "texts")))}));
    host.resize(200, 100);
    host.grab();

    SystemDrag file{host, std::unique_ptr<QMimeData>(urlData("file:///tmp/grapes.png"))};
    EXPECT_TRUE(file.enter({30, 40}));
    EXPECT_TRUE(file.move({60, 50}));
    EXPECT_FALSE(file.move({150, 50})); // the blue square takes texts only
    EXPECT_FALSE(file.drop({150, 50}));
    EXPECT_EQ(*log, QStringList({"files validate 30,40", "files entered 30,40", "files updated 30,40", "files updated 60,50",
                                 "files exited 150,50"}));

    log->clear();
    EXPECT_TRUE(file.enter({10, 10}));
    EXPECT_TRUE(file.drop({20, 30}));
    EXPECT_EQ(*log, QStringList({"files validate 10,10", "files entered 10,10", "files updated 10,10", "files updated 20,30",
                                 "files perform 20,30"})); // no exit after a drop

    log->clear();
    SystemDrag text{host, std::unique_ptr<QMimeData>(textData("kiwi"))};
    text.enter({130, 20});
    EXPECT_TRUE(text.drop({130, 20}));
    EXPECT_EQ(log->last(), "texts perform 30,20");

    // A URL of another scheme is no file: no target takes it.
    log->clear();
    SystemDrag web{host, std::unique_ptr<QMimeData>(urlData("https://example.com/grapes.png"))};
    web.enter({30, 40});
    EXPECT_FALSE(web.drop({30, 40}));
    EXPECT_TRUE(log->isEmpty());
}

// A file from another program is taken as a copy whatever the source proposes: told "moved", a file manager
// would delete the user's original. A source that offers only a move is refused.
TEST(DragDrop, SystemDropsOfFilesAreCopies)
{
    struct Case {
        const char *source;
        Qt::DropActions actions;
        Qt::KeyboardModifiers modifiers;
        bool dropped;
    };
    const Case cases[] = {
        {"copy offered", Qt::CopyAction, Qt::NoModifier, true},
        {"copy or move, move proposed", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, true},
        {"move only", Qt::MoveAction, Qt::NoModifier, false},
    };
    for (const Case &c : cases) {
        auto log = std::make_shared<QStringList>();
        HostingView host(Color::red.frame({.width = 100, .height = 100})
                             .modifier(OnDrop({UTType::fileURL}, std::make_shared<RecordingDelegate>(log, "files"))));
        host.resize(100, 100);
        host.grab();
        SystemDrag file{host, std::unique_ptr<QMimeData>(urlData("file:///tmp/grapes.png")), c.actions, c.modifiers};
        EXPECT_EQ(file.enter({50, 50}), c.dropped) << c.source;
        if (c.dropped) {
            EXPECT_EQ(file.answered, Qt::CopyAction) << c.source;
            EXPECT_TRUE(file.move({60, 50})) << c.source;
            EXPECT_EQ(file.answered, Qt::CopyAction) << c.source;
            EXPECT_TRUE(file.drop({60, 50})) << c.source;
            EXPECT_EQ(file.answered, Qt::CopyAction) << c.source;
        }
        EXPECT_EQ(log->contains("files perform 60,50"), c.dropped) << c.source;
    }
}

// isTargeted follows the drag over the view and back; the action gets the providers of its types, whose
// loads complete after it returns, on the graph's clock.
TEST(DragDrop, TargetedFlagAndLoadsDeliveredLater)
{
    ManualClock clock;
    auto targeted = std::make_shared<bool>(false);
    auto loaded = std::make_shared<QString>();
    Binding<bool> flag([targeted] { return *targeted; }, [targeted](const bool &v) { *targeted = v; });
    HostingView host(Color::gray.frame({.width = 100, .height = 100})
                         .modifier(OnDrop({UTType::fileURL}, flag,
                                          [loaded](std::vector<ItemProvider> providers) {
                                              if (providers.empty())
                                                  return false;
                                              providers[0].loadItem(
                                                  "public.file-url", [loaded](std::optional<QByteArray> item, const QString &) {
                                                      if (item)
                                                          *loaded = absoluteURLWithDataRepresentation(*item).toLocalFile();
                                                  });
                                              return true;
                                          })),
                     nullptr, &clock);
    host.resize(300, 100);
    host.grab();

    SystemDrag drag{host, std::unique_ptr<QMimeData>(urlData("file:///tmp/kiwi.png"))};
    drag.enter({20, 50}); // outside the square (it is centred)
    EXPECT_FALSE(*targeted);
    drag.move({150, 50});
    EXPECT_TRUE(*targeted);
    drag.leave();
    EXPECT_FALSE(*targeted);

    drag.enter({150, 50});
    EXPECT_TRUE(*targeted);
    EXPECT_TRUE(drag.drop({150, 50}));
    EXPECT_FALSE(*targeted);
    EXPECT_TRUE(loaded->isEmpty()); // not yet: the load completes after the drop
    host.advance();
    EXPECT_EQ(*loaded, "/tmp/kiwi.png");
}

// A drag begun on a view of the host: nothing starts before the pointer moves the drag distance; then the
// destination under the pointer gets the dragged text where it was released.
TEST(DragDrop, DragWithinTheHostDropsTextOnTheDestination)
{
    auto received = std::make_shared<QStringList>();
    auto location = std::make_shared<Point>();
    auto over = std::make_shared<bool>(false);
    HostingView host(HStack({.spacing = 0}, {Color::green.frame({.width = 100, .height = 100}).modifier(Draggable("clouds-100")),
                                             Color::gray.frame({.width = 100, .height = 100})
                                                 .modifier(DropDestination(
                                                     [received, location](std::vector<QString> texts, Point at) {
                                                         for (const QString &t : texts)
                                                             *received << t;
                                                         *location = at;
                                                         return true;
                                                     },
                                                     [over](bool flag) { *over = flag; }))}));
    host.resize(200, 100);
    host.grab();

    sendMouse(host, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    sendMouse(host, QEvent::MouseMove, {52, 51}, Qt::LeftButton);
    EXPECT_FALSE(host.graph().part<DragAndDrop>().isActive());
    sendMouse(host, QEvent::MouseMove, {100, 50}, Qt::LeftButton);
    EXPECT_TRUE(host.graph().part<DragAndDrop>().isInternal());
    host.graph().render();
    sendMouse(host, QEvent::MouseMove, {140, 60}, Qt::LeftButton);
    EXPECT_TRUE(*over);
    sendMouse(host, QEvent::MouseButtonRelease, {160, 70}, Qt::NoButton);
    EXPECT_FALSE(*over);
    EXPECT_FALSE(host.graph().part<DragAndDrop>().isActive());
    EXPECT_EQ(*received, QStringList{"clouds-100"});
    EXPECT_EQ(*location, Point(60, 70));

    // Released where nothing takes it, nothing is dropped.
    received->clear();
    sendMouse(host, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    sendMouse(host, QEvent::MouseMove, {80, 50}, Qt::LeftButton);
    sendMouse(host, QEvent::MouseButtonRelease, {60, 50}, Qt::NoButton);
    EXPECT_TRUE(received->isEmpty());
}

TEST(DragDrop, TypesConformUpwards)
{
    const struct {
        UTType type;
        UTType to;
        bool conforms;
    } cases[] = {
        {UTType::utf8PlainText, UTType::plainText, true},
        {UTType::utf8PlainText, UTType::data, true},
        {UTType::fileURL, UTType::url, true},
        {UTType::url, UTType::fileURL, false},
        {UTType::png, UTType::image, true},
        {UTType::plainText, UTType::fileURL, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.type.conforms(c.to), c.conforms) << c.type.identifier.toStdString() << " to " << c.to.identifier.toStdString();
    EXPECT_EQ(ItemProvider(QUrl("file:///tmp/a.png")).registeredTypeIdentifiers(), QStringList{"public.file-url"});
    EXPECT_EQ(ItemProvider(QUrl("https://example.com/a.png")).registeredTypeIdentifiers(), QStringList{"public.url"});
    EXPECT_EQ(ItemProvider(QString("4")).registeredTypeIdentifiers(), QStringList{"public.utf8-plain-text"});
}
