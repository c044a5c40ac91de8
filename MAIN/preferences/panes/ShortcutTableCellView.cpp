#include "MAIN/preferences/panes/ShortcutTableCellView.h"

#include "MAIN/services/Alerts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace quillmark {

namespace {

const QColor systemYellow(255, 204, 0);
const QColor systemRed(255, 59, 48);

QToolButton *optionButton(const QString &title, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(title);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFixedWidth(22);
    return button;
}

} // namespace

ShortcutTableCellView::ShortcutTableCellView(KeyboardSetup &setup, AlertPresenter &alerts, const QIcon &resetIcon, QWidget *parent)
    : QWidget(parent),
      m_setup(setup),
      m_alerts(alerts),
      m_textField(new QLabel(this)),
      m_shortcutInput(new ShortcutInputView(setup.hotKeys(), this)),
      m_optionA(optionButton(QStringLiteral("A"), this)),
      m_optionB(optionButton(QStringLiteral("B"), this)),
      m_resetShortcutButton(new QToolButton(this))
{
    m_shortcutInput->setFixedSize(160, 22);
    m_shortcutInput->setDelegate(this);
    m_resetShortcutButton->setIcon(resetIcon);
    m_resetShortcutButton->setAutoRaise(true);
    m_resetShortcutButton->setToolTip(tr("Reset to the default shortcut"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_textField, 1);
    layout->addWidget(m_optionA);
    layout->addWidget(m_optionB);
    layout->addWidget(m_shortcutInput);
    layout->addWidget(m_resetShortcutButton);

    connect(m_resetShortcutButton, &QToolButton::clicked, this, &ShortcutTableCellView::resetShortcut);
    connect(m_optionA, &QToolButton::clicked, this, &ShortcutTableCellView::selectOptionA);
    connect(m_optionB, &QToolButton::clicked, this, &ShortcutTableCellView::selectOptionB);
}

void ShortcutTableCellView::clearDisplay()
{
    m_shortcutInput->setExclamation(false);
    m_shortcutInput->setText(QString());
    m_textField->clear();
    m_optionA->hide();
    m_optionB->hide();
}

void ShortcutTableCellView::refreshDisplay()
{
    if (!m_shortcut)
        return;
    m_textField->setText(m_shortcut->name);
    const bool twoReadings = m_shortcut->alternateKey != nullptr;
    m_optionA->setVisible(twoReadings);
    m_optionB->setVisible(twoReadings);
    m_optionA->setChecked(m_shortcut->optionA);
    m_optionB->setChecked(!m_shortcut->optionA);
    if (twoReadings) {
        const auto &first = m_shortcut->optionA ? m_shortcut->shortcutKey : m_shortcut->alternateKey;
        const auto &second = m_shortcut->optionA ? m_shortcut->alternateKey : m_shortcut->shortcutKey;
        m_optionA->setToolTip(first->displayText());
        m_optionB->setToolTip(second->displayText());
    }
    m_shortcutInput->setText(m_shortcut->shortcutKey->displayText());
    const int flags = conflicts();
    m_shortcutInput->setExclamation(flags != 0);
    m_shortcutInput->setExclamationColor((flags & menuConflict) ? systemRed : systemYellow);
    // The symbols are those of the stored format; the tip names the keys of this desktop.
    QStringList reasons;
    const QList<QKeySequence> sequences = m_shortcut->shortcutKey->keySequences();
    if (!sequences.isEmpty())
        reasons << sequences.first().toString(QKeySequence::NativeText);
    if (flags & menuConflict)
        reasons << tr("A fixed menu command uses this shortcut; it is not put on the menu.");
    if (flags & tableConflict)
        reasons << tr("Another command of this list uses this shortcut.");
    m_shortcutInput->setToolTip(reasons.join(QLatin1Char('\n')));
}

int ShortcutTableCellView::conflicts() const
{
    if (!m_shortcut)
        return 0;
    bool table = !m_setup.actionsUsing(*m_shortcut->shortcutKey, m_shortcut->action).isEmpty();
    if (m_shortcut->alternateKey)
        table = table || !m_setup.actionsUsing(*m_shortcut->alternateKey, m_shortcut->action).isEmpty();
    return (conflictsWithMenu() ? menuConflict : 0) + (table ? tableConflict : 0);
}

bool ShortcutTableCellView::conflictsWithMenu() const
{
    if (!m_shortcut)
        return false;
    if (!m_setup.fixedMenuItemsUsing(*m_shortcut->shortcutKey).isEmpty())
        return true;
    return m_shortcut->alternateKey && !m_setup.fixedMenuItemsUsing(*m_shortcut->alternateKey).isEmpty();
}

void ShortcutTableCellView::commitShortcut()
{
    if (!m_shortcut)
        return;
    const KeyboardSetup::ShortcutKey &key = *m_shortcut->shortcutKey;
    if (!conflictsWithMenu()) {
        if (m_shortcut->action == KeyboardSetup::Action::menuBarPopover)
            m_setup.registerPopoverHotKey(key);
        else
            key.applyToMenuItem(m_shortcut->action, m_setup.menuRoots());
    }
    if (const KeyboardSetup::KeyRef mapped = m_setup.mappings().value(m_shortcut->action)) {
        mapped->key = key.key;
        mapped->mask = key.mask;
    }
    m_setup.saveShortcutMappings();
}

void ShortcutTableCellView::swapKeys()
{
    std::swap(m_shortcut->shortcutKey, m_shortcut->alternateKey);
    commitShortcut();
}

void ShortcutTableCellView::resetShortcut()
{
    if (!m_shortcut)
        return;
    const auto &defaults = KeyboardSetup::defaultShortcutMappings();
    const auto it = defaults.constFind(m_shortcut->action);
    if (it == defaults.constEnd() || refuseClash(*it))
        return;
    m_shortcut->shortcutKey = std::make_shared<KeyboardSetup::ShortcutKey>(*it);
    m_shortcut->alternateKey = nullptr;
    m_shortcut->optionA = true;
    commitShortcut();
}

void ShortcutTableCellView::selectOptionA()
{
    if (m_shortcut && !m_shortcut->optionA && m_shortcut->alternateKey && !refuseClash(*m_shortcut->alternateKey)) {
        m_shortcut->optionA = true;
        swapKeys();
    }
    refreshDisplay();
}

void ShortcutTableCellView::selectOptionB()
{
    if (m_shortcut && m_shortcut->optionA && m_shortcut->alternateKey && !refuseClash(*m_shortcut->alternateKey)) {
        m_shortcut->optionA = false;
        swapKeys();
    }
    refreshDisplay();
}

void ShortcutTableCellView::shortcutInputViewDidCaptureKey(ShortcutInputView *, const KeyboardSetup::ShortcutKey &key,
                                                           const std::optional<KeyboardSetup::ShortcutKey> &alternateKey)
{
    if (!m_shortcut)
        return;
    if (refuseClash(key)) {
        refreshDisplay();
        return;
    }
    m_shortcut->shortcutKey = std::make_shared<KeyboardSetup::ShortcutKey>(key);
    m_shortcut->alternateKey = alternateKey ? std::make_shared<KeyboardSetup::ShortcutKey>(*alternateKey) : nullptr;
    m_shortcut->optionA = true;
    commitShortcut();
    refreshDisplay();
}

bool ShortcutTableCellView::refuseClash(const KeyboardSetup::ShortcutKey &key)
{
    const QList<KeyboardSetup::Action> others = m_setup.actionsUsing(key, m_shortcut->action);
    if (others.isEmpty())
        return false;
    showAlert(m_alerts, window(),
              tr("%1 is already the shortcut of \"%2\". Choose another combination, or give \"%2\" another "
                 "shortcut first.")
                  .arg(key.displayText().trimmed(), KeyboardSetup::actionName(others.first())),
              tr("Shortcut Already in Use"), {tr("OK")}, AlertStyle::warning);
    return true;
}

} // namespace quillmark
