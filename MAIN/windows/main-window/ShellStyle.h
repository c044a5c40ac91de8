#pragma once

#include <QProxyStyle>

// The windows' style: Fusion, with the clear button of the search fields drawn from the
// symbol font, as the back and forward chevrons and the search glass are. The desktop's
// icon theme is then not read at start-up, where its first lookup costs more than the
// rest of the toolbar.
class ShellStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ShellStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
