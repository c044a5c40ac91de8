// Shows a page of a documentation tree in a canvas and saves a picture of it:
//   canvas-preview RESOURCE_ROOT CODE OUT.png [WIDTH HEIGHT] [--collapse=ANCHOR]... [--find=TEXT]
//                  [--next=N] [--scroll=Y]
// --collapse collapses the entry card of an anchor; --find searches the page for a text and
// goes to its Nth match (first by default); --scroll moves the page. Developers look at the
// picture; nothing checks it.

#include "MAIN/canvas/tests/QuietCanvasHost.h"
#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasVC.h"
#include "MAIN/canvas/CanvasView.h"
#include "MAIN/canvas/CardVC.h"
#include "MAIN/canvas/PageFinder.h"
#include "MAIN/canvas/LoaderOperation.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/model/TopicTree.h"
#include "MAIN/services/OperationQueue.h"
#include "MAIN/stores/sidebar-search/tests/TestStores.h"

#include "Trestle/Bundle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace quillmark {

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

} // namespace

} // namespace quillmark

using namespace quillmark;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStringList arguments;
    QStringList collapse;
    QString find;
    int next = 1;
    std::optional<int> scroll;
    for (const QString &argument : QApplication::arguments()) {
        if (argument.startsWith(QLatin1String("--collapse=")))
            collapse.append(argument.section(QLatin1Char('='), 1));
        else if (argument.startsWith(QLatin1String("--find=")))
            find = argument.section(QLatin1Char('='), 1);
        else if (argument.startsWith(QLatin1String("--next=")))
            next = argument.section(QLatin1Char('='), 1).toInt();
        else if (argument.startsWith(QLatin1String("--scroll=")))
            scroll = argument.section(QLatin1Char('='), 1).toInt();
        else
            arguments.append(argument);
    }
    if (arguments.size() < 4) {
        std::fputs("usage: canvas-preview RESOURCE_ROOT CODE OUT.png [WIDTH HEIGHT] [--collapse=ANCHOR]... "
                   "[--find=TEXT] [--next=N] [--scroll=Y]\n",
                   stderr);
        return 2;
    }
    // The pictures of the buttons come from the program's assets unless the tree has its own.
    // Resources are only opened inside the root, so the two trees are copied into one.
    QTemporaryDir root;
    const QDir documents(arguments.at(1));
    copyTree(documents.absoluteFilePath(QStringLiteral("DOCS")), root.filePath(QStringLiteral("DOCS")));
    copyTree(documents.exists(QStringLiteral("Assets/images")) ? documents.absoluteFilePath(QStringLiteral("Assets"))
                                                               : QStringLiteral(QUILLMARK_ASSETS),
             root.filePath(QStringLiteral("Assets")));
    const TestStores stores(root.path());
    const TopicPtr topic = findTopicByFullcode(arguments.at(2), stores.tableOfContents().allTopics());
    if (!topic) {
        std::fprintf(stderr, "no topic %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    const int width = arguments.size() > 4 ? arguments.at(4).toInt() : 900;
    const int height = arguments.size() > 5 ? arguments.at(5).toInt() : 1100;

    QuietCanvasHost host;
    CanvasServices services(stores.stores());
    CanvasVC canvas(services);
    canvas.setHost(&host);
    canvas.setUpScrollView();
    canvas.view()->resize(width, height);
    canvas.view()->show();
    OperationQueue::main().addOperation(std::make_shared<LoaderOperation>(&canvas, LoadSource::sidebarTOC, topic, false));
    QElapsedTimer timer;
    timer.start();
    while (OperationQueue::main().operationCount() > 0 && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto settle = [](int milliseconds) {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    for (CardVC *card : canvas.canvasView()->cardVCs())
        if (card->topic()->anchor() && collapse.contains(*card->topic()->anchor()))
            card->collapse();
    settle(600);
    if (scroll)
        canvas.pageScroller().animateScroll(QPointF(0, *scroll), 0, {});
    if (!find.isEmpty()) {
        canvas.finder()->performFindPanelAction(int(TextFinder::Action::showFindInterface));
        canvas.finder()->finder().setSearchString(find);
        for (int i = 0; i < next; ++i)
            canvas.finder()->performFindPanelAction(int(TextFinder::Action::nextMatch));
        // The indicator at its full size, after it popped up.
        settle(350);
    }
    QApplication::processEvents();
    return canvas.view()->grab().save(arguments.at(3)) ? 0 : 1;
}
