#include "MAIN/preferences/panes/PrefMenuBarController.h"

#include "MAIN/settings/shortcuts/KeyboardSetup.h"
#include "MAIN/settings/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillmark {

PrefMenuBarController::PrefMenuBarController(Settings &settings, KeyboardSetup &setup, QWidget *parent)
    : QWidget(parent),
      m_settings(settings),
      m_setup(setup),
      m_followSystem(new QRadioButton(tr("Follow the system"), this)),
      m_dark(new QRadioButton(tr("Dark"), this)),
      m_light(new QRadioButton(tr("Light"), this)),
      m_menuBarEnabled(new QCheckBox(tr("Show the search icon in the menu bar"), this)),
      m_behavior(new QComboBox(this)),
      m_behaviorLabel(new QLabel(this)),
      m_hotKeyLabel(new QLabel(this))
{
    m_followSystem->setObjectName(QStringLiteral("followSystem"));
    m_dark->setObjectName(QStringLiteral("dark"));
    m_light->setObjectName(QStringLiteral("light"));
    auto *schemes = new QButtonGroup(this);
    auto *schemeRow = new QHBoxLayout;
    for (QRadioButton *radio : {m_followSystem, m_dark, m_light}) {
        schemes->addButton(radio);
        schemeRow->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, radio] { changedColorScheme(radio); });
    }
    schemeRow->addStretch(1);

    m_behavior->addItem(tr("Open in a new tab"), 1);
    m_behavior->addItem(tr("Replace the active tab"), 2);
    m_behavior->addItem(tr("Replace a tab with the same filter, else open a new tab"), 3);
    m_behavior->addItem(tr("Replace a tab with the same filter, else the active tab"), 4);
    m_behaviorLabel->setWordWrap(true);
    m_behaviorLabel->setMinimumHeight(m_behaviorLabel->fontMetrics().lineSpacing() * 4);
    m_behaviorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hotKeyLabel->setWordWrap(true);
    m_hotKeyLabel->setTextFormat(Qt::PlainText);

    auto *form = new QFormLayout;
    form->addRow(QString(), m_menuBarEnabled);
    form->addRow(tr("Popover colours:"), schemeRow);
    form->addRow(tr("Open topics:"), m_behavior);
    form->addRow(QString(), m_behaviorLabel);
    form->addRow(tr("Hot key:"), m_hotKeyLabel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);

    connect(m_menuBarEnabled, &QCheckBox::clicked, this, &PrefMenuBarController::changeMenuItemDisabled);
    connect(m_behavior, &QComboBox::activated, this, &PrefMenuBarController::changeBehavior);
    connect(&m_setup, &KeyboardSetup::popoverHotKeyStatusChanged, this, &PrefMenuBarController::updateHotKeyLabel);
    connect(&m_setup, &KeyboardSetup::mappingsChanged, this, &PrefMenuBarController::updateHotKeyLabel);
    updateControls();
}

QString PrefMenuBarController::behaviorText(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Always open topic in a new tab. Note that having too many opened tabs can affect "
                              "performance, especially when relaunching the app.");
    case 1:
        return QStringLiteral("Replace the contents of the frontmost window's active tab with the new topic. If the "
                              "filter of the active tab differs from the one in menu bar popover, the tab's filter "
                              "will be changed to match the popover filter.");
    case 2:
        return QStringLiteral("Replace the contents of a tab that has the same filter as the menu bar popover. If "
                              "more than one exists, the frontmost will be used. If no matching tab is found, a new "
                              "one will be created.");
    case 3:
        return QStringLiteral("Replace the contents of a tab that has the same filter as the menu bar popover. If "
                              "more than one exists, the frontmost will be used. If no matching tab is found, the "
                              "frontmost window's active tab will be used instead. Its filter will be changed to "
                              "match the menu bar popover.");
    default: return {};
    }
}

void PrefMenuBarController::updateControls()
{
    const std::optional<bool> dark = m_settings.menuBarPopoverColorSchemeDark();
    m_followSystem->setChecked(!dark);
    m_dark->setChecked(dark == true);
    m_light->setChecked(dark == false);
    m_menuBarEnabled->setChecked(!m_settings.menuBarPopoverDisabled());
    m_behavior->setCurrentIndex(m_behavior->findData(m_settings.menuBarPopoverNavigateBehavior() + 1));
    updateBehaviorLabel();
    updateHotKeyLabel();
}

void PrefMenuBarController::updateBehaviorLabel() { m_behaviorLabel->setText(behaviorText(m_settings.menuBarPopoverNavigateBehavior())); }

// Where the desktop grabs no keys, or another program holds the combination, the pane
// says so; the popover still opens from the menu-bar icon.
void PrefMenuBarController::updateHotKeyLabel()
{
    const QString key = m_setup.mappings().value(KeyboardSetup::Action::menuBarPopover)->displayText();
    const QString problem = m_setup.popoverHotKeyProblem();
    if (problem.isEmpty()) {
        m_hotKeyLabel->setText(tr("%1 opens and closes the popover from any program. Change it in the Shortcuts pane.").arg(key));
        m_hotKeyLabel->setStyleSheet(QString());
    } else {
        m_hotKeyLabel->setText(tr("%1 does not work: %2").arg(key, problem));
        m_hotKeyLabel->setStyleSheet(QStringLiteral("color: #c0392b"));
    }
}

void PrefMenuBarController::changedColorScheme(QObject *sender)
{
    const QString identifier = sender ? sender->objectName() : QString();
    if (identifier == QLatin1String("followSystem"))
        m_settings.setMenuBarPopoverColorSchemeDark(std::nullopt);
    else if (identifier == QLatin1String("dark"))
        m_settings.setMenuBarPopoverColorSchemeDark(true);
    else if (identifier == QLatin1String("light"))
        m_settings.setMenuBarPopoverColorSchemeDark(false);
}

void PrefMenuBarController::changeMenuItemDisabled() { m_settings.setMenuBarPopoverDisabled(!m_menuBarEnabled->isChecked()); }

void PrefMenuBarController::changeBehavior()
{
    const int index = m_behavior->currentData().toInt() - 1;
    if (index < 0 || index > 3)
        return;
    m_settings.setMenuBarPopoverNavigateBehavior(index);
    updateBehaviorLabel();
}

} // namespace quillmark
