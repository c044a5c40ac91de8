#pragma once

#include <QWidget>

// The holder of a suggestion list's rows. Widgets already count y downwards, so it is
// a plain container; the type names the role.
class HolderView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
