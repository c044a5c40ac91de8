#pragma once

#include <QFrame>

class QLabel;

namespace quillmark {

// A small help popup that explains the two warning marks of the shortcut rows: yellow
// when another command of the list has the same keys, red when a fixed menu command has.
class FiltersPopOverHelpController : public QFrame {
    Q_OBJECT

public:
    explicit FiltersPopOverHelpController(QWidget *parent = nullptr);

    QLabel *customConflictImage() const { return m_customConflictImage; }
    QLabel *appConflictImage() const { return m_appConflictImage; }

    // Opens below the widget.
    void popUp(QWidget *anchor);

private:
    QLabel *m_customConflictImage;
    QLabel *m_appConflictImage;
};

} // namespace quillmark
