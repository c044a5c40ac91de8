#pragma once

#include <QHash>
#include <QTabBar>

#include <functional>

namespace quillmark {

// The tab bar of a tab-group window. Each tab draws its own quiet "×" that closes it (the
// style's close button is a large red mark): no widget per tab, so that adding a tab costs the
// same with 300 tabs as with 3 (the bar lays out every tab's buttons for each tab added).
// A press on the mark reports tabCloseRequested. The sizes of the tabs are kept by title: the bar
// asks every tab's size again for each tab added.
class TabGroupBar : public QTabBar {
    Q_OBJECT

public:
    explicit TabGroupBar(QWidget *parent = nullptr);

    // Where the tab's close mark is, in the bar's coordinates.
    QRect closeMarkRect(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr int markSize = 18;
    static constexpr int markMargin = 4;
    // The tab's size by its title, measured (and room made for the mark) the first time.
    QSize keptSize(QHash<QString, QSize> &kept, int index, const std::function<QSize()> &measure) const;
    // The tab whose close mark is at position; -1 for none.
    int closeMarkAt(const QPoint &position) const;
    void setHoveredMark(int index);

    mutable QHash<QString, QSize> m_sizeHints;
    mutable QHash<QString, QSize> m_minimumSizeHints;
    int m_hoveredMark = -1;
    int m_pressedMark = -1;
};

} // namespace quillmark
