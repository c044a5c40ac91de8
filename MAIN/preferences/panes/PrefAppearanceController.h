#pragma once

#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/services/NotificationCenter.h"

#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace quillmark {

class Settings;

// The Appearance pane: colour scheme, text size, card and canvas decorations, and the
// margins around and inside the cards. Every change is stored and drawn at once.
class PrefAppearanceController : public QWidget {
    Q_OBJECT

public:
    enum Side { top, bottom, leading, trailing };

    // settings: what the pane shows and changes; not owned.
    explicit PrefAppearanceController(Settings &settings, PreferencePaneActions actions = {}, QWidget *parent = nullptr);

    // Text sizes offered, in percent: 50 to 200 in steps of 10.
    static const QList<int> &fontOptions();
    // The last option not above the factor (as a percentage), clamped to the first and last.
    static std::pair<int, int> fontOptionIndex(double factor);

    QCheckBox *checkboxDrawBorder() const { return m_drawBorder; }
    QCheckBox *checkboxDrawShadow() const { return m_drawShadow; }
    QCheckBox *checkboxShowSDKs() const { return m_showSDKs; }
    QCheckBox *checkboxHideUnavailablePlatforms() const { return m_hideUnavailablePlatforms; }
    QCheckBox *checkboxShowBookmarks() const { return m_showBookmarks; }
    QCheckBox *checkboxDrawSeparationLine() const { return m_drawSeparationLine; }
    QSlider *sliderAvailabilityIndicatorSeparation() const { return m_separation; }
    QRadioButton *radioColorSchemeAuto() const { return m_schemeAuto; }
    QRadioButton *radioColorSchemeLight() const { return m_schemeLight; }
    QRadioButton *radioColorSchemeDark() const { return m_schemeDark; }
    QComboBox *popupFontSize() const { return m_fontSize; }
    QSlider *innerSlider(Side side) const { return m_inner[side]; }
    QSlider *outerSlider(Side side) const { return m_outer[side]; }
    QLabel *innerLabel(Side side) const { return m_innerLabels[side]; }
    QLabel *outerLabel(Side side) const { return m_outerLabels[side]; }
    QLabel *labelAvailabilityIndicatorSeparation() const { return m_separationLabel; }
    QLabel *labelAvailabilityIndicatorSeparationTitle() const { return m_separationTitle; }

    void updateControls();
    void updateMarginLabels();
    void updateAvailabilityControls();
    void storeSliderValues();
    void resetValues();

    void actionUpdateFontSize();
    void actionUpdateMargin();

private:
    void build();
    QSlider *marginSlider();
    void selectFontSize();

    Settings &m_settings;
    PreferencePaneActions m_actions;
    QCheckBox *m_drawBorder = nullptr;
    QCheckBox *m_drawShadow = nullptr;
    QCheckBox *m_showSDKs = nullptr;
    QCheckBox *m_hideUnavailablePlatforms = nullptr;
    QCheckBox *m_showBookmarks = nullptr;
    QCheckBox *m_drawSeparationLine = nullptr;
    QSlider *m_separation = nullptr;
    QRadioButton *m_schemeAuto = nullptr;
    QRadioButton *m_schemeLight = nullptr;
    QRadioButton *m_schemeDark = nullptr;
    QComboBox *m_fontSize = nullptr;
    std::array<QSlider *, 4> m_inner{};
    std::array<QSlider *, 4> m_outer{};
    std::array<QLabel *, 4> m_innerLabels{};
    std::array<QLabel *, 4> m_outerLabels{};
    QLabel *m_separationLabel = nullptr;
    QLabel *m_separationTitle = nullptr;
    NotificationToken m_changesObserver;
    NotificationToken m_fontObserver;
};

} // namespace quillmark
