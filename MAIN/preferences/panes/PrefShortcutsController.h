#pragma once

#include <QTreeWidget>
#include <QWidget>

namespace quillmark {

class AlertPresenter;
class KeyboardSetup;
class ShortcutTableCellView;

// The outline of the Shortcuts pane: groups, each with its commands. No row can be selected.
class ShortcutOutlineView : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
};

// The Shortcuts pane: every customisable command in its group, with a capture field
// for its key combination, and a button that puts every command back to its default.
class PrefShortcutsController : public QWidget {
    Q_OBJECT

public:
    // setup: the table the pane edits; alerts: how a clash is told; both outlive the pane.
    PrefShortcutsController(KeyboardSetup &setup, AlertPresenter &alerts, QWidget *parent = nullptr);

    ShortcutOutlineView *shortcutsOutlineView() const { return m_outline; }
    QList<ShortcutTableCellView *> cells() const { return m_cells; }
    ShortcutTableCellView *cellFor(int action) const;

    void resetToDefaults();
    // Shows the table's current shortcuts; ends a capture in progress.
    void reloadData();

private:
    void build();

    KeyboardSetup &m_setup;
    AlertPresenter &m_alerts;
    ShortcutOutlineView *m_outline;
    QList<ShortcutTableCellView *> m_cells;
};

} // namespace quillmark
