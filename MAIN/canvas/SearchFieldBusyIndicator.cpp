#include "MAIN/canvas/SearchFieldBusyIndicator.h"

#include "MAIN/canvas/BusyIndicator.h"

#include <QLineEdit>
#include <QVariant>

namespace quillmark {

namespace {

// Whether the field had its clear button before the spinner took its place.
constexpr const char *clearButtonBeforeSpinner = "clearButtonBeforeSpinner";

void removeFirstIndicator(QWidget *parent)
{
    const auto indicators = parent->findChildren<BusyIndicator *>(Qt::FindDirectChildrenOnly);
    if (!indicators.isEmpty())
        delete indicators.first();
}

} // namespace

void showBusyIndicator(QLineEdit *field)
{
    QWidget *parent = field->parentWidget();
    if (parent)
        removeFirstIndicator(parent);

    // Qt keeps the small and mini control sizes as widget attributes on every platform.
    const bool regular = !field->testAttribute(Qt::WA_MacSmallSize) && !field->testAttribute(Qt::WA_MacMiniSize);
    auto *indicator = new BusyIndicator(regular ? BusyIndicator::ControlSize::regular : BusyIndicator::ControlSize::mini);
    const QRect frame = field->geometry();
    indicator->setGeometry(frame.x() + frame.width() - 16, frame.y() + frame.height() / 2 - 6, 13, 13);
    if (!field->property(clearButtonBeforeSpinner).isValid())
        field->setProperty(clearButtonBeforeSpinner, field->isClearButtonEnabled());
    field->setClearButtonEnabled(false);
    indicator->startAnimation();
    if (!parent) {
        delete indicator;
        return;
    }
    indicator->setParent(parent);
    indicator->stackUnder(field);
    field->stackUnder(indicator);
    indicator->show();
}

void hideBusyIndicator(QLineEdit *field)
{
    if (QWidget *parent = field->parentWidget())
        removeFirstIndicator(parent);
    const QVariant clearButton = field->property(clearButtonBeforeSpinner);
    if (clearButton.isValid()) {
        field->setClearButtonEnabled(clearButton.toBool());
        field->setProperty(clearButtonBeforeSpinner, QVariant());
    }
}

} // namespace quillmark
