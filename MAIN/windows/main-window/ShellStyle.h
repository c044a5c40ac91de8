#pragma once

#include <QProxyStyle>

// The windows' style: Fusion, with the toolbar's few standard pictures (the back and forward
// chevrons, the search fields' clear button) drawn here as simple outlines. The desktop's
// icon theme is then not read at start-up, where its first lookup costs more than the rest
// of the toolbar.
class ShellStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ShellStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The magnifying glass at the start of a search field.
    static QIcon searchIcon(const QColor &color);
};
