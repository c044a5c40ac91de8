#include "MAIN/preferences/panes/PrefGeneralController.h"

#include "MAIN/model/FlagConfiguration.h"
#include "MAIN/preferences/panes/PaneLabel.h"
#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/services/NotificationCenter.h"
#include "Trestle/DarkModeState.h"
#include "Trestle/ImageUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillmark {

namespace {

using Operator = ComparisonOperator;

const char16_t *operatorTitle(Operator op)
{
    switch (op) {
    case Operator::ignore: return u"ignore";
    case Operator::less: return u"<";
    case Operator::less_or_equal: return u"\u2264";
    case Operator::equal: return u"=";
    case Operator::non_equal: return u"\u2260";
    case Operator::greater_or_equal: return u"\u2265";
    case Operator::greater: return u">";
    }
    return u"";
}

void setOperator(FlagConfiguration &configuration, Platform platform, Operator op)
{
    switch (platform) {
    case Platform::macOS: configuration.op_macOS = op; break;
    case Platform::iOS: configuration.op_iOS = op; break;
    case Platform::watchOS: configuration.op_watchOS = op; break;
    case Platform::tvOS: configuration.op_tvOS = op; break;
    }
}

void setVersion(FlagConfiguration &configuration, Platform platform, const QString &version)
{
    switch (platform) {
    case Platform::macOS: configuration.version_macOS = version; break;
    case Platform::iOS: configuration.version_iOS = version; break;
    case Platform::watchOS: configuration.version_watchOS = version; break;
    case Platform::tvOS: configuration.version_tvOS = version; break;
    }
}

} // namespace

PrefGeneralController::PrefGeneralController(Settings &settings, const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                                             PreferencePaneActions actions, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_darkMode(darkMode), m_actions(std::move(actions)), m_versions(versions)
{
    build();
    NotificationCenter &center = m_settings.notifications();
    m_flagObserver = center.observe(QLatin1String(Settings::flagVisibilityChangedNotification), [this](const Notification &) {
        updateControls();
        updateEnabledStates();
    });
    m_prefObserver =
        center.observe(QLatin1String(Settings::generalPrefsChangedNotification), [this](const Notification &) { updateControls(); });
    updateControls();
}

void PrefGeneralController::build()
{
    m_reopenTabs = new QCheckBox(tr("Reopen the tabs of the last session at launch"), this);
    m_excludeCollapsed = new QCheckBox(tr("Leave collapsed cards out of Find"), this);
    m_emphasizeIndicator = new QCheckBox(tr("Emphasize the find indicator"), this);
    m_liveExamples = new QCheckBox(tr("Show live examples"), this);
    m_copyAsPlain = new QRadioButton(tr("Plain text"), this);
    m_copyAsRich = new QRadioButton(tr("Rich text (with colours)"), this);
    auto *copyGroup = new QButtonGroup(this);
    copyGroup->addButton(m_copyAsPlain);
    copyGroup->addButton(m_copyAsRich);

    m_showFlag = new QCheckBox(tr("Show flag indicator ("), this);
    auto *flagIcon = new QLabel(this);
    const auto drawFlag = [flagIcon](bool dark) { flagIcon->setPixmap(trestle::newFlagIcon(dark).pixmap(QSize(15, 15))); };
    drawFlag(m_darkMode.isDark());
    connect(&m_darkMode, &trestle::DarkModeState::changed, flagIcon, drawFlag);
    auto *flagTitle = new QHBoxLayout;
    flagTitle->setSpacing(0);
    flagTitle->addWidget(m_showFlag);
    flagTitle->addWidget(flagIcon);
    flagTitle->addWidget(new QLabel(QStringLiteral(")"), this));
    flagTitle->addStretch(1);

    auto *flagGrid = new QGridLayout;
    for (Platform platform : platformOrder) {
        const int row = rowOf(platform);
        m_labels[row] = new QLabel(platformName(platform), this);
        m_operators[row] = new QComboBox(this);
        m_versionPopups[row] = new QComboBox(this);
        m_versionPopups[row]->setMinimumContentsLength(6);
        fillOperatorPopup(m_operators[row]);
        fillVersionPopup(m_versionPopups[row], platform);
        flagGrid->addWidget(m_labels[row], row, 0);
        flagGrid->addWidget(m_operators[row], row, 1);
        flagGrid->addWidget(m_versionPopups[row], row, 2);
        connect(m_operators[row], &QComboBox::activated, this, &PrefGeneralController::updateConfiguration);
        connect(m_versionPopups[row], &QComboBox::activated, this, &PrefGeneralController::updateConfiguration);
    }
    flagGrid->setColumnStretch(3, 1);
    auto *latest = new QPushButton(tr("Flag the Latest Versions"), this);
    flagGrid->addWidget(latest, 4, 1, 1, 2);

    auto *flags = new QGroupBox(tr("Table of contents"), this);
    auto *flagLayout = new QVBoxLayout(flags);
    flagLayout->addLayout(flagTitle);
    flagLayout->addWidget(new QLabel(tr("Flag topics introduced in:"), flags));
    flagLayout->addLayout(flagGrid);

    auto *form = new QFormLayout;
    form->addRow(tr("Tabs:"), m_reopenTabs);
    form->addRow(tr("Find:"), m_excludeCollapsed);
    form->addRow(QString(), m_emphasizeIndicator);
    form->addRow(tr("Examples:"), m_liveExamples);
    form->addRow(tr("Copy code as:"), m_copyAsPlain);
    form->addRow(QString(), m_copyAsRich);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(flags);
    layout->addStretch(1);

    connect(m_reopenTabs, &QCheckBox::clicked, this, [this] { m_settings.setDisableTabOpeningAtLaunch(!m_reopenTabs->isChecked()); });
    connect(m_emphasizeIndicator, &QCheckBox::clicked, this,
            [this] { m_settings.setEmphasizeFindIndicator(m_emphasizeIndicator->isChecked()); });
    connect(m_liveExamples, &QCheckBox::clicked, this, [this] { m_settings.setLiveExamplesOff(!m_liveExamples->isChecked()); });
    connect(m_excludeCollapsed, &QCheckBox::clicked, this, [this] {
        m_settings.setExcludeCollapsedCardsFromFind(m_excludeCollapsed->isChecked());
        if (const auto &changed = m_actions.excludeCollapsedCardsChanged)
            changed();
    });
    connect(m_copyAsPlain, &QRadioButton::clicked, this, [this] { m_settings.setInverseCopyBehavior(false); });
    connect(m_copyAsRich, &QRadioButton::clicked, this, [this] { m_settings.setInverseCopyBehavior(true); });
    connect(m_showFlag, &QCheckBox::clicked, this, &PrefGeneralController::updateConfiguration);
    connect(latest, &QPushButton::clicked, this, &PrefGeneralController::resetToLatestVersions);
}

int PrefGeneralController::rowOf(Platform platform) const
{
    for (int row = 0; row < int(platformOrder.size()); ++row) {
        if (platformOrder[row] == platform)
            return row;
    }
    return 0;
}

QComboBox *PrefGeneralController::operatorPopup(Platform platform) const { return m_operators[rowOf(platform)]; }

QComboBox *PrefGeneralController::versionPopup(Platform platform) const { return m_versionPopups[rowOf(platform)]; }

QLabel *PrefGeneralController::platformLabel(Platform platform) const { return m_labels[rowOf(platform)]; }

void PrefGeneralController::fillOperatorPopup(QComboBox *popup)
{
    popup->clear();
    for (Operator op : FlagConfiguration::allOperators)
        popup->addItem(QString::fromUtf16(operatorTitle(op)), int(op));
}

void PrefGeneralController::fillVersionPopup(QComboBox *popup, Platform platform)
{
    popup->clear();
    popup->addItems(m_versions.value(platform));
}

void PrefGeneralController::updateControls()
{
    m_reopenTabs->setChecked(!m_settings.disableTabOpeningAtLaunch());
    m_excludeCollapsed->setChecked(m_settings.excludeCollapsedCardsFromFind());
    m_emphasizeIndicator->setChecked(m_settings.emphasizeFindIndicator());
    m_liveExamples->setChecked(!m_settings.liveExamplesOff());
    const bool rich = m_settings.inverseCopyBehavior();
    m_copyAsRich->setChecked(rich);
    m_copyAsPlain->setChecked(!rich);

    const FlagConfiguration flags = m_settings.flagConfiguration([this] { return m_versions; });
    m_showFlag->setChecked(flags.show);
    for (Platform platform : platformOrder) {
        QComboBox *operators = operatorPopup(platform);
        operators->setCurrentIndex(operators->findData(int(flags.operatorFor(platform))));
        QComboBox *versions = versionPopup(platform);
        versions->setCurrentIndex(versions->findText(flags.versionFor(platform), Qt::MatchExactly));
    }
    updateEnabledStates();
}

void PrefGeneralController::updateEnabledStates()
{
    const bool show = m_showFlag->isChecked();
    for (Platform platform : platformOrder) {
        versionPopup(platform)->setEnabled(show && operatorPopup(platform)->currentIndex() != 0);
        operatorPopup(platform)->setEnabled(show);
        setPaneLabelActive(platformLabel(platform), show);
    }
}

void PrefGeneralController::updateConfiguration()
{
    FlagConfiguration flags;
    flags.show = m_showFlag->isChecked();
    for (Platform platform : platformOrder) {
        const int index = operatorPopup(platform)->currentIndex();
        setOperator(flags, platform,
                    index >= 0 && index < int(FlagConfiguration::allOperators.size()) ? FlagConfiguration::allOperators[index]
                                                                                      : Operator::ignore);
        const QComboBox *versions = versionPopup(platform);
        setVersion(flags, platform, versions->currentIndex() >= 0 ? versions->currentText() : QString());
    }
    m_settings.setFlagConfiguration(flags);
    updateEnabledStates();
}

void PrefGeneralController::resetToLatestVersions()
{
    FlagConfiguration flags = FlagConfiguration::defaultConfiguration(m_versions);
    flags.show = true;
    m_settings.setFlagConfiguration(flags);
}

} // namespace quillmark
