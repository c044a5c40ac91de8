#include "Trestle/widgets/WidgetUtilities.h"

#include <QBuffer>
#include <QDebug>
#include <QWidget>

namespace trestle {

void setFrameWidth(QWidget *widget, int width) { widget->resize(width, widget->height()); }

void setFrameHeight(QWidget *widget, int height) { widget->resize(widget->width(), height); }

void setFrameX(QWidget *widget, int x) { widget->move(x, widget->y()); }

void setFrameY(QWidget *widget, int y) { widget->move(widget->x(), y); }

QImage snapshotImage(QWidget *widget) { return widget ? widget->grab().toImage() : QImage(); }

QByteArray imageData(QWidget *widget, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    snapshotImage(widget).save(&buffer, format, quality);
    return bytes;
}

QList<QWidget *> tabFocusStops(QWidget *area)
{
    QList<QWidget *> stops;
    if (!area)
        return stops;
    const QWidget *window = area->window();
    const auto takesTabFocus = [window](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(window);
    };
    if (takesTabFocus(area))
        stops.append(area);
    for (QWidget *widget = area->nextInFocusChain(); widget && widget != area; widget = widget->nextInFocusChain()) {
        if (area->isAncestorOf(widget) && takesTabFocus(widget) && !stops.contains(widget))
            stops.append(widget);
    }
    return stops;
}

QStringList responderChain(const QObject *object, int indent)
{
    QStringList lines;
    for (const QObject *next = object ? object->parent() : nullptr; next; next = next->parent()) {
        QString description = QString::fromLatin1(next->metaObject()->className());
        if (!next->objectName().isEmpty())
            description += QStringLiteral(" \"%1\"").arg(next->objectName());
        lines.append(QString(indent, QLatin1Char(' ')) + description);
        indent += 2;
    }
    return lines;
}

void printResponderChain(const QObject *object, int indent)
{
    for (const QString &line : responderChain(object, indent))
        qInfo().noquote() << line;
}

QString literalMenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace trestle
