// render-example IDENTIFIER --size WIDTHxHEIGHT [--at SECONDS] --out FILE.png
// render-example --list | --missing
// Hosts the example that the registries build for IDENTIFIER in a widget of that size, advances the
// animation clock to SECONDS, writes the picture and prints the layout dump. --list prints the identifiers
// whose examples are built, --missing those still to be written, by group.
#include "Sui/HostingView.h"
#include "Vivantry/runtime/AnyViewWithModel.h"
#include "Vivantry/runtime/ClickableHostingController.h"
#include "Vivantry/runtime/ExampleCatalog.h"
#include "Vivantry/runtime/ExampleRegistry.h"
#include "Vivantry/runtime/ExampleResources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QRegularExpression>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a live example to PNG and prints its layout dump."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("identifier"), QStringLiteral("Registry identifier of the example."));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Host size, WIDTHxHEIGHT."),
                                        QStringLiteral("size"));
    const QCommandLineOption atOption(QStringLiteral("at"), QStringLiteral("Clock time in seconds."),
                                      QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Pixels per point (default 2)."),
                                         QStringLiteral("factor"), QStringLiteral("2"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the known identifiers."));
    const QCommandLineOption missingOption(QStringLiteral("missing"),
                                           QStringLiteral("List the identifiers whose examples are not built yet."));
    parser.addOptions({sizeOption, atOption, outOption, scaleOption, listOption, missingOption});
    parser.process(app);

    if (parser.isSet(listOption)) {
        for (const ExampleRegistry *registry : exampleRegistryChain())
            for (const ExampleEntry &entry : registry->entries())
                if (ExampleCatalog::contains(entry.typeName))
                    std::printf("%.*s\n", int(entry.identifier.size()), entry.identifier.data());
        return 0;
    }
    if (parser.isSet(missingOption)) {
        for (const QString &line : unbuiltExamplesReport())
            std::printf("%s\n", qPrintable(line));
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(sizeOption));
    if (positional.size() != 1 || !size.hasMatch() || !parser.isSet(outOption)) {
        std::fprintf(stderr, "usage: render-example IDENTIFIER --size WIDTHxHEIGHT [--at SECONDS] --out FILE.png\n");
        return 2;
    }
    bool ok = false;
    const double seconds = parser.value(atOption).toDouble(&ok);
    const double scale = parser.value(scaleOption).toDouble();
    if (!ok || seconds < 0 || scale <= 0) {
        std::fprintf(stderr, "render-example: --at takes a time in seconds, --scale a positive factor\n");
        return 2;
    }
    // Every registry answers (the emulated system is the newest), on a clock this tool drives.
    sui::ManualClock clock;
    ClickableHostingController::setDefaultClock(&clock);
    const std::optional<AnyViewWithModel> example = findExample(positional.first());
    if (!example) {
        std::fprintf(stderr, "render-example: no example is registered as \"%s\"\n", qPrintable(positional.first()));
        return 1;
    }
    installExampleResources();
    auto *host = qobject_cast<sui::HostingView *>(example->hostingView());
    if (!host) {
        std::fprintf(stderr, "render-example: \"%s\" is not hosted by a view\n", qPrintable(positional.first()));
        return 1;
    }
    const QSize hostSize(size.captured(1).toInt(), size.captured(2).toInt());
    host->resize(hostSize);
    host->show();
    host->advance();
    clock.set(seconds);
    host->advance();
    const QString dump = host->layoutDump();
    // Examples sit on the window background of a light card; snippet views are drawn too.
    QImage picture((QSizeF(hostSize) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(QColor(255, 255, 255));
    host->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QSaveFile out(parser.value(outOption));
    if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
        std::fprintf(stderr, "render-example: cannot write %s\n", qPrintable(parser.value(outOption)));
        return 1;
    }
    std::fputs(qPrintable(dump), stdout);
    return 0;
}
