#pragma once

#include <QObject>
#include <QPointF>

class QTextEdit;

namespace quillmark {

// Makes a click into a live example's code snippet move the place where the page's next
// search starts to the clicked character, as a click into card text does. The search
// commands themselves are window shortcuts and reach the page's find bar from any text.
class SnippetClickWatcher : public QObject {
    Q_OBJECT

public:
    explicit SnippetClickWatcher(QTextEdit *snippet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_snippet;
    QPointF m_pressPosition;
};

void watchSnippetClicks(QTextEdit *snippet);

} // namespace quillmark
