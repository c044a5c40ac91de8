#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;

namespace quillmark {

// The bar of find in page: the search field, the number of matches, previous and next,
// and Done. It only reports what the reader asks; the text finder does the searching.
class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_field; }
    QString searchString() const;
    void setSearchString(const QString &text);
    // "Not found", "3 of 12", or nothing.
    void setStatus(const QString &status);
    QString status() const;
    void focusField();

signals:
    void nextRequested();
    void previousRequested();
    void doneRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *m_field;
    QLabel *m_status;
    QToolButton *m_previous;
    QToolButton *m_next;
    QPushButton *m_done;
};

} // namespace quillmark
