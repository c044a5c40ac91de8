// The floor under Quillmark's start-up: the least a Qt Widgets program of the same shape
// does before its first painted window (a QApplication, a window holding a toolbar row with
// a line edit, and a tree view of a few hundred rows next to an empty page), reported the
// way Quillmark reports it, so tools/startup-time measures both alike.

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

QElapsedTimer processClock;

class PaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("quillmark: first window painted %.1f ms\n", double(processClock.nsecsElapsed()) / 1e6);
                std::fflush(stdout);
                // As Quillmark does: it quits once it has reported only when told so.
                if (qEnvironmentVariable("QUILLMARK_STARTUP_PROBE") == QLatin1String("exit"))
                    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char **argv)
{
    processClock.start();
    QApplication app(argc, argv);

    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *toolbar = new QHBoxLayout;
    auto *back = new QToolButton(&window);
    back->setText(QStringLiteral("<"));
    toolbar->addWidget(back);
    auto *search = new QLineEdit(&window);
    search->setPlaceholderText(QStringLiteral("Search"));
    toolbar->addWidget(search);
    column->addLayout(toolbar);

    auto *split = new QSplitter(&window);
    auto *model = new QStandardItemModel(&window);
    for (int row = 0; row < 300; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Topic %1").arg(row)));
    auto *tree = new QTreeView(split);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setModel(model);
    split->addWidget(tree);
    split->addWidget(new QWidget(split));
    split->setSizes({260, 840});
    column->addWidget(split, 1);

    tree->viewport()->installEventFilter(new PaintWatch(&window));
    window.resize(1100, 700);
    window.show();
    return app.exec();
}
