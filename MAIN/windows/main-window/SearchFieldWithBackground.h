#pragma once

#include <QLineEdit>

namespace quillmark {

// The search field of the main window's toolbar. It draws its own rounded background
// (inset 3 points top and bottom, corner radius 5) under the text, shows a search
// icon at its start and a clear button at its end.
class SearchFieldWithBackground : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchFieldWithBackground(QWidget *parent = nullptr);

    // The text before the insertion point, which is what the suggestions search.
    QString textBeforeCursor() const;

signals:
    // A press inside the field (before the line edit handles it).
    void mousePressed(const QPoint &position);
    // Keys the owner may take before the line edit sees them; set *handled to consume.
    void commandKey(int key, bool *handled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateSearchIcon();

    QAction *m_searchIcon = nullptr;
};

} // namespace quillmark
