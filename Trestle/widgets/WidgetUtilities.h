#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace trestle {

// Change one coordinate of a widget's geometry and keep the others.
void setFrameWidth(QWidget *widget, int width);
void setFrameHeight(QWidget *widget, int height);
void setFrameX(QWidget *widget, int x);
void setFrameY(QWidget *widget, int y);

// The widget drawn into an image of its size; encoded in format ("PNG", "JPEG", ...).
QImage snapshotImage(QWidget *widget);
QByteArray imageData(QWidget *widget, const char *format = "PNG", int quality = -1);

// The chain of parents above object (not the object itself), one line each, indented
// by indent spaces and two more per level; printResponderChain writes them to the console.
QStringList responderChain(const QObject *object, int indent = 0);
void printResponderChain(const QObject *object, int indent = 0);

// The widgets Tab stops at inside area, in focus-chain order: area itself first when it
// takes the focus, then every enabled, shown widget inside it that takes the focus by Tab.
QList<QWidget *> tabFocusStops(QWidget *area);

// A name shown as it is in a menu item or a tab, where a lone "&" would mark a mnemonic.
QString literalMenuText(QString text);

// Removes the element at from and inserts it at to of the shortened list.
template <typename T>
void moveElement(QList<T> &list, qsizetype from, qsizetype to)
{
    T element = list.takeAt(from);
    list.insert(to, std::move(element));
}

} // namespace trestle
