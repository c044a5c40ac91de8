#pragma once

#include "MAIN/model/KnownVersions.h"
#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/services/NotificationCenter.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
namespace trestle {
class DarkModeState;
}

namespace quillmark {

class Settings;

// The General pane: find, tab, live-example and copy settings, and the flag marks of the
// table of contents (per platform a comparison and a version).
class PrefGeneralController : public QWidget {
    Q_OBJECT

public:
    // settings: what the pane shows and changes, not owned; versions: the version lists the
    // pop-ups offer; darkMode: the appearance the flag mark follows, not owned.
    PrefGeneralController(Settings &settings, const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                          PreferencePaneActions actions = {}, QWidget *parent = nullptr);

    // The platforms in the pane's order.
    static constexpr std::array<Platform, 4> platformOrder = {Platform::macOS, Platform::iOS, Platform::watchOS, Platform::tvOS};

    QCheckBox *checkboxReopenTabs() const { return m_reopenTabs; }
    QCheckBox *checkboxExcludeCollapsed() const { return m_excludeCollapsed; }
    QCheckBox *checkboxEmphasizeIndicator() const { return m_emphasizeIndicator; }
    QCheckBox *checkboxLiveExamples() const { return m_liveExamples; }
    QCheckBox *checkboxShowFlag() const { return m_showFlag; }
    QRadioButton *radioCopyAsPlain() const { return m_copyAsPlain; }
    QRadioButton *radioCopyAsRich() const { return m_copyAsRich; }
    QComboBox *operatorPopup(Platform platform) const;
    QComboBox *versionPopup(Platform platform) const;
    QLabel *platformLabel(Platform platform) const;

    void updateControls();
    void updateEnabledStates();
    void updateConfiguration();
    void resetToLatestVersions();

private:
    void build();
    static void fillOperatorPopup(QComboBox *popup);
    void fillVersionPopup(QComboBox *popup, Platform platform);
    int rowOf(Platform platform) const;

    Settings &m_settings;
    const trestle::DarkModeState &m_darkMode;
    PreferencePaneActions m_actions;
    KnownVersions m_versions;
    QCheckBox *m_reopenTabs = nullptr;
    QCheckBox *m_excludeCollapsed = nullptr;
    QCheckBox *m_emphasizeIndicator = nullptr;
    QCheckBox *m_liveExamples = nullptr;
    QCheckBox *m_showFlag = nullptr;
    QRadioButton *m_copyAsPlain = nullptr;
    QRadioButton *m_copyAsRich = nullptr;
    std::array<QComboBox *, 4> m_operators{};
    std::array<QComboBox *, 4> m_versionPopups{};
    std::array<QLabel *, 4> m_labels{};
    NotificationToken m_flagObserver;
    NotificationToken m_prefObserver;
};

} // namespace quillmark
