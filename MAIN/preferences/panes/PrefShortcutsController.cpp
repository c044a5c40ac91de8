#include "MAIN/preferences/panes/PrefShortcutsController.h"

#include "MAIN/preferences/panes/FiltersPopOverHelpController.h"
#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/preferences/panes/ShortcutTableCellView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillmark {

PrefShortcutsController::PrefShortcutsController(KeyboardSetup &setup, AlertPresenter &alerts, QWidget *parent)
    : QWidget(parent), m_setup(setup), m_alerts(alerts), m_outline(new ShortcutOutlineView(this))
{
    m_outline->setHeaderHidden(true);
    m_outline->setColumnCount(1);
    m_outline->setSelectionMode(QAbstractItemView::NoSelection);
    m_outline->setFocusPolicy(Qt::ClickFocus);
    m_outline->setRootIsDecorated(true);
    m_outline->setUniformRowHeights(false);
    m_outline->header()->setStretchLastSection(true);

    auto *intro = new QLabel(tr("Click a shortcut, then type the new key combination. Escape keeps the old one."), this);
    intro->setWordWrap(true);
    auto *resetAll = new QPushButton(tr("Reset to Defaults"), this);
    connect(resetAll, &QPushButton::clicked, this, &PrefShortcutsController::resetToDefaults);

    auto *help = new QPushButton(QStringLiteral("?"), this);
    help->setFixedWidth(help->sizeHint().height());
    help->setToolTip(tr("What the warning marks mean"));
    connect(help, &QPushButton::clicked, this, [this, help] {
        auto *popup = new FiltersPopOverHelpController(this);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->popUp(help);
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(resetAll);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_outline, 1);
    layout->addLayout(buttons);

    build();
    connect(&m_setup, &KeyboardSetup::mappingsChanged, this, &PrefShortcutsController::reloadData);
}

ShortcutTableCellView *PrefShortcutsController::cellFor(int action) const
{
    for (ShortcutTableCellView *cell : m_cells) {
        if (cell->shortcut() && int(cell->shortcut()->action) == action)
            return cell;
    }
    return nullptr;
}

void PrefShortcutsController::build()
{
    QFont groupFont = font();
    groupFont.setBold(true);
    const QIcon resetIcon = style()->standardIcon(QStyle::SP_DialogResetButton);
    for (const KeyboardSetup::GroupRef &group : m_setup.groups()) {
        auto *groupItem = new QTreeWidgetItem(m_outline, {group->name});
        groupItem->setFont(0, groupFont);
        groupItem->setFlags(Qt::ItemIsEnabled);
        for (const KeyboardSetup::ShortcutRef &shortcut : group->shortcuts) {
            auto *item = new QTreeWidgetItem(groupItem);
            item->setFlags(Qt::ItemIsEnabled);
            auto *cell = new ShortcutTableCellView(m_setup, m_alerts, resetIcon);
            cell->clearDisplay();
            cell->setShortcut(shortcut);
            cell->refreshDisplay();
            m_outline->setItemWidget(item, 0, cell);
            m_cells.append(cell);
        }
    }
    m_outline->expandAll();
}

// The rows stay; each is given the table's shortcut afresh, since a reset puts new
// shortcut records into the groups. The cell that saved may be the caller.
void PrefShortcutsController::reloadData()
{
    const QList<KeyboardSetup::ShortcutRef> shortcuts = m_setup.allShortcuts();
    if (shortcuts.size() == m_cells.size()) {
        for (qsizetype i = 0; i < shortcuts.size(); ++i) {
            m_cells[i]->clearDisplay();
            m_cells[i]->setShortcut(shortcuts[i]);
            m_cells[i]->refreshDisplay();
        }
    }
    m_outline->setFocus(Qt::OtherFocusReason);
}

void PrefShortcutsController::resetToDefaults()
{
    m_setup.resetToDefaults();
    reloadData();
}

} // namespace quillmark
