#include "MAIN/preferences/panes/PrefAppearanceController.h"

#include "MAIN/preferences/panes/PaneLabel.h"
#include "MAIN/preferences/panes/PreferencePaneActions.h"
#include "MAIN/settings/Settings.h"
#include "MAIN/services/NotificationCenter.h"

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
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quillmark {

namespace {

const char *const sideWords[] = {
    QT_TRANSLATE_NOOP("PrefAppearanceController", "top"), QT_TRANSLATE_NOOP("PrefAppearanceController", "bottom"),
    QT_TRANSLATE_NOOP("PrefAppearanceController", "leading"), QT_TRANSLATE_NOOP("PrefAppearanceController", "trailing")};

double side(const DocMargins &margins, int which)
{
    switch (which) {
    case PrefAppearanceController::top: return margins.top;
    case PrefAppearanceController::bottom: return margins.bottom;
    case PrefAppearanceController::leading: return margins.leading;
    default: return margins.trailing;
    }
}

int wholePart(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

PrefAppearanceController::PrefAppearanceController(Settings &settings, PreferencePaneActions actions, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_actions(std::move(actions))
{
    build();
    NotificationCenter &center = m_settings.notifications();
    m_changesObserver =
        center.observe(QLatin1String(Settings::preferencesChangedNotification), [this](const Notification &) { updateControls(); });
    m_fontObserver =
        center.observe(QLatin1String(Settings::fontSizeChangedNotification), [this](const Notification &) { selectFontSize(); });
    updateControls();
}

const QList<int> &PrefAppearanceController::fontOptions()
{
    static const QList<int> options = [] {
        QList<int> list;
        for (int percent = 50; percent <= 200; percent += 10)
            list.append(percent);
        return list;
    }();
    return options;
}

// A factor that is no number shows the normal size; one beyond the integers the end.
std::pair<int, int> PrefAppearanceController::fontOptionIndex(double factor)
{
    const QList<int> &options = fontOptions();
    if (std::isnan(factor))
        factor = 1.0;
    // Rounded, not truncated: a level reached by steps of 0.1 is not exact (0.5 + 3 × 0.1 is
    // 0.7999999999999999) and must show the size it stands for.
    const double percent = std::round(factor * 100);
    if (percent < options.first())
        return {0, options.first()};
    if (percent > options.last())
        return {int(options.size()) - 1, options.last()};
    int index = 0;
    for (int i = 0; i < options.size(); ++i) {
        if (options[i] <= percent)
            index = i;
    }
    return {index, options[index]};
}

QSlider *PrefAppearanceController::marginSlider()
{
    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(0, Settings::maximumMargin);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    // The value is stored when the slider is let go; the labels follow while it moves.
    slider->setTracking(false);
    connect(slider, &QSlider::sliderMoved, this, [this] { updateMarginLabels(); });
    connect(slider, &QSlider::valueChanged, this, &PrefAppearanceController::actionUpdateMargin);
    return slider;
}

void PrefAppearanceController::build()
{
    m_schemeAuto = new QRadioButton(tr("Automatic"), this);
    m_schemeLight = new QRadioButton(tr("Light"), this);
    m_schemeDark = new QRadioButton(tr("Dark"), this);
    auto *schemes = new QButtonGroup(this);
    auto *schemeRow = new QHBoxLayout;
    for (QRadioButton *radio : {m_schemeAuto, m_schemeLight, m_schemeDark}) {
        schemes->addButton(radio);
        schemeRow->addWidget(radio);
    }
    schemeRow->addStretch(1);
    connect(m_schemeAuto, &QRadioButton::clicked, this, [this] { m_settings.setDarkMode(std::nullopt); });
    connect(m_schemeLight, &QRadioButton::clicked, this, [this] { m_settings.setDarkMode(false); });
    connect(m_schemeDark, &QRadioButton::clicked, this, [this] { m_settings.setDarkMode(true); });

    m_fontSize = new QComboBox(this);
    for (int option : fontOptions())
        m_fontSize->addItem(QStringLiteral("%1 %").arg(option));
    connect(m_fontSize, &QComboBox::activated, this, &PrefAppearanceController::actionUpdateFontSize);

    m_drawBorder = new QCheckBox(tr("Draw a border around cards"), this);
    m_drawShadow = new QCheckBox(tr("Draw a shadow under cards"), this);
    m_drawSeparationLine = new QCheckBox(tr("Draw a line between cards"), this);
    m_showBookmarks = new QCheckBox(tr("Show bookmark indicators"), this);
    m_showSDKs = new QCheckBox(tr("Show platform availability"), this);
    m_hideUnavailablePlatforms = new QCheckBox(tr("Hide platforms where unavailable"), this);
    const auto refreshing = [this](QCheckBox *box, auto store) {
        connect(box, &QCheckBox::clicked, this, [this, store] {
            store();
            m_actions.refreshCanvases(true);
        });
    };
    refreshing(m_drawBorder, [this] { m_settings.setCardDrawBorder(m_drawBorder->isChecked()); });
    refreshing(m_drawShadow, [this] { m_settings.setCardHideShadow(!m_drawShadow->isChecked()); });
    refreshing(m_drawSeparationLine, [this] { m_settings.setCanvasDrawLine(m_drawSeparationLine->isChecked()); });
    refreshing(m_showBookmarks, [this] { m_settings.setCardHideBookmarkIndicators(!m_showBookmarks->isChecked()); });
    refreshing(m_hideUnavailablePlatforms, [this] { m_settings.setCardHideUnavailablePlatforms(m_hideUnavailablePlatforms->isChecked()); });
    refreshing(m_showSDKs, [this] {
        m_settings.setCardHideAvailability(!m_showSDKs->isChecked());
        updateAvailabilityControls();
        storeSliderValues();
    });

    m_separation = new QSlider(Qt::Horizontal, this);
    m_separation->setRange(0, Settings::maximumIndicatorSeparation);
    m_separation->setTracking(false);
    connect(m_separation, &QSlider::sliderMoved, this, [this] { updateMarginLabels(); });
    connect(m_separation, &QSlider::valueChanged, this, &PrefAppearanceController::actionUpdateMargin);
    m_separationTitle = new QLabel(tr("Space between platforms:"), this);
    m_separationLabel = new QLabel(this);
    m_separationLabel->setMinimumWidth(24);
    auto *separationRow = new QHBoxLayout;
    separationRow->addWidget(m_separationTitle);
    separationRow->addWidget(m_separation, 1);
    separationRow->addWidget(m_separationLabel);

    auto *cards = new QGroupBox(tr("Cards"), this);
    auto *cardLayout = new QVBoxLayout(cards);
    for (QWidget *box : std::initializer_list<QWidget *>{m_drawBorder, m_drawShadow, m_drawSeparationLine, m_showBookmarks, m_showSDKs})
        cardLayout->addWidget(box);
    auto *indented = new QVBoxLayout;
    indented->setContentsMargins(24, 0, 0, 0);
    indented->addWidget(m_hideUnavailablePlatforms);
    indented->addLayout(separationRow);
    cardLayout->addLayout(indented);

    auto *margins = new QGroupBox(tr("Margins"), this);
    auto *grid = new QGridLayout(margins);
    grid->addWidget(new QLabel(tr("Inside cards"), margins), 0, 1);
    grid->addWidget(new QLabel(tr("Around cards"), margins), 0, 3);
    for (int which = top; which <= trailing; ++which) {
        m_inner[which] = marginSlider();
        m_outer[which] = marginSlider();
        m_innerLabels[which] = new QLabel(margins);
        m_outerLabels[which] = new QLabel(margins);
        m_innerLabels[which]->setMinimumWidth(80);
        m_outerLabels[which]->setMinimumWidth(80);
        grid->addWidget(m_innerLabels[which], which + 1, 0);
        grid->addWidget(m_inner[which], which + 1, 1);
        grid->addWidget(m_outerLabels[which], which + 1, 2);
        grid->addWidget(m_outer[which], which + 1, 3);
    }
    auto *reset = new QPushButton(tr("Reset Margins"), margins);
    connect(reset, &QPushButton::clicked, this, &PrefAppearanceController::resetValues);
    grid->addWidget(reset, 5, 3, Qt::AlignRight);

    auto *form = new QFormLayout;
    form->addRow(tr("Colour scheme:"), schemeRow);
    form->addRow(tr("Text size:"), m_fontSize);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(cards);
    layout->addWidget(margins);
    layout->addStretch(1);
}

void PrefAppearanceController::selectFontSize() { m_fontSize->setCurrentIndex(fontOptionIndex(m_settings.textZoomLevel()).first); }

void PrefAppearanceController::updateControls()
{
    selectFontSize();
    m_drawBorder->setChecked(m_settings.cardDrawBorder());
    m_drawShadow->setChecked(!m_settings.cardHideShadow());
    m_drawSeparationLine->setChecked(m_settings.canvasDrawLine());
    m_showSDKs->setChecked(!m_settings.cardHideAvailability());
    m_hideUnavailablePlatforms->setChecked(m_settings.cardHideUnavailablePlatforms());
    m_showBookmarks->setChecked(!m_settings.cardHideBookmarkIndicators());

    const QSignalBlocker separationBlocker(m_separation);
    m_separation->setValue(wholePart(m_settings.platformIndicatorSeparation()));
    const DocMargins canvas = m_settings.canvasMargins();
    const DocMargins card = m_settings.cardMargins();
    for (int which = top; which <= trailing; ++which) {
        const QSignalBlocker outerBlocker(m_outer[which]);
        const QSignalBlocker innerBlocker(m_inner[which]);
        m_outer[which]->setValue(wholePart(side(canvas, which)));
        m_inner[which]->setValue(wholePart(side(card, which)));
    }

    const std::optional<bool> dark = m_settings.darkMode();
    m_schemeAuto->setChecked(!dark);
    m_schemeDark->setChecked(dark == true);
    m_schemeLight->setChecked(dark == false);
    updateMarginLabels();
    updateAvailabilityControls();
}

void PrefAppearanceController::updateMarginLabels()
{
    for (int which = top; which <= trailing; ++which) {
        const QString word = tr(sideWords[which]);
        m_innerLabels[which]->setText(QStringLiteral("%1 %2").arg(word).arg(m_inner[which]->sliderPosition()));
        m_outerLabels[which]->setText(QStringLiteral("%1 %2").arg(word).arg(m_outer[which]->sliderPosition()));
    }
    m_separationLabel->setText(QString::number(m_separation->sliderPosition()));
}

void PrefAppearanceController::updateAvailabilityControls()
{
    const bool shown = m_showSDKs->isChecked();
    m_hideUnavailablePlatforms->setEnabled(shown);
    m_separation->setEnabled(shown);
    setPaneLabelActive(m_separationLabel, shown);
    setPaneLabelActive(m_separationTitle, shown);
}

void PrefAppearanceController::storeSliderValues()
{
    m_settings.setPlatformIndicatorSeparation(m_separation->value());
    m_settings.setCanvasMargins(DocMargins{double(m_outer[top]->value()), double(m_outer[bottom]->value()),
                                           double(m_outer[leading]->value()), double(m_outer[trailing]->value())});
    m_settings.setCardMargins(DocMargins{double(m_inner[top]->value()), double(m_inner[bottom]->value()), double(m_inner[leading]->value()),
                                         double(m_inner[trailing]->value())});
    updateMarginLabels();
}

void PrefAppearanceController::actionUpdateMargin()
{
    storeSliderValues();
    m_actions.refreshCanvases(true);
}

void PrefAppearanceController::actionUpdateFontSize()
{
    const int index = m_fontSize->currentIndex();
    if (index < 0 || index >= fontOptions().size())
        return;
    const double factor = fontOptions()[index] / 100.0;
    if (const auto &setFactor = m_actions.setTextSizeFactor)
        setFactor(factor);
    else
        m_settings.setTextZoomLevel(factor);
}

void PrefAppearanceController::resetValues()
{
    m_settings.setCanvasMargins(Settings::defaultCanvasMargins);
    m_settings.setCardMargins(Settings::defaultCardMargins);
    m_settings.setPlatformIndicatorSeparation(5.0);
    updateControls();
    storeSliderValues();
    if (const auto &relayout = m_actions.relayoutAllCanvases)
        relayout();
}

} // namespace quillmark
