#include "MAIN/windows/filter-editor/FilterConditionTableViewCell.h"

#include "Trestle/AssetCatalog.h"
#include "Trestle/DarkModeState.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace quillmark {

namespace {

const char16_t *operatorTitle(ComparisonOperator op)
{
    switch (op) {
    case ComparisonOperator::ignore: // no choice of a filter condition
        return u"";
    case ComparisonOperator::less: return u"< earlier than";
    case ComparisonOperator::less_or_equal: return u"\u2264 up to";
    case ComparisonOperator::equal: return u"= in";
    case ComparisonOperator::non_equal: return u"\u2260 not in";
    case ComparisonOperator::greater_or_equal: return u"\u2265 from";
    case ComparisonOperator::greater: return u"> later than";
    }
    return u"";
}

} // namespace

FilterConditionTableViewCell::FilterConditionTableViewCell(const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                                                           FilterConditionTableViewCellDelegate *delegate, QWidget *parent)
    : QWidget(parent),
      m_versions(versions),
      m_darkMode(darkMode),
      m_delegate(delegate),
      m_platform(new QComboBox(this)),
      m_operator(new QComboBox(this)),
      m_version(new QComboBox(this)),
      m_delete(new QToolButton(this))
{
    for (Platform platform : {Platform::macOS, Platform::iOS, Platform::tvOS, Platform::watchOS})
        m_platform->addItem(platformName(platform), int(platform));
    for (ComparisonOperator op : allComparisons)
        m_operator->addItem(QString::fromUtf16(operatorTitle(op)), int(op));
    m_version->setMinimumContentsLength(6);
    m_delete->setText(QStringLiteral("\u2212"));
    m_delete->setToolTip(tr("Remove this condition"));
    m_delete->setAutoRaise(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_platform);
    layout->addWidget(new QLabel(tr("introduced"), this));
    layout->addWidget(m_operator);
    layout->addWidget(m_version, 1);
    layout->addWidget(m_delete);

    connect(m_platform, &QComboBox::activated, this, &FilterConditionTableViewCell::changedPlatform);
    connect(m_operator, &QComboBox::activated, this, &FilterConditionTableViewCell::changedOperator);
    connect(m_version, &QComboBox::activated, this, &FilterConditionTableViewCell::changedVersion);
    connect(m_delete, &QToolButton::clicked, this, &FilterConditionTableViewCell::deleteCondition);
}

void FilterConditionTableViewCell::setCondition(TopicFilterCondition *condition, int row)
{
    m_condition = condition;
    m_row = row;
}

void FilterConditionTableViewCell::tellDelegate()
{
    if (m_delegate)
        m_delegate->updateForm();
}

// Shows the condition and writes back what the pop-ups can show: a version the
// platform's list lacks becomes the empty text.
void FilterConditionTableViewCell::refresh()
{
    if (m_condition) {
        m_platform->setCurrentIndex(m_platform->findData(int(m_condition->platform)));
        m_operator->setCurrentIndex(m_operator->findData(int(m_condition->op)));
    }
    reloadVersions();
    m_version->setCurrentIndex(m_version->findText(m_condition ? m_condition->version : QString(), Qt::MatchExactly));
    if (m_condition) {
        m_condition->platform = platformFromRawValue(m_platform->currentData().toInt()).value_or(Platform::macOS);
        m_condition->op = comparisonFromRawValue(m_operator->currentData().toInt()).value_or(ComparisonOperator::equal);
        m_condition->version = m_version->currentIndex() >= 0 ? m_version->currentText() : QString();
    }
    tellDelegate();
}

void FilterConditionTableViewCell::reloadVersions()
{
    m_version->clear();
    if (m_condition)
        m_version->addItems(m_versions.value(m_condition->platform));
    m_version->setCurrentIndex(-1);
}

void FilterConditionTableViewCell::changedPlatform()
{
    if (m_condition) {
        m_condition->platform = platformFromRawValue(m_platform->currentData().toInt()).value_or(Platform::macOS);
        m_condition->version.clear();
    }
    reloadVersions();
    tellDelegate();
}

void FilterConditionTableViewCell::changedOperator()
{
    if (m_condition) {
        m_condition->op = comparisonFromRawValue(m_operator->currentData().toInt()).value_or(ComparisonOperator::equal);
    }
    tellDelegate();
}

void FilterConditionTableViewCell::changedVersion()
{
    if (m_condition)
        m_condition->version = m_version->currentIndex() >= 0 ? m_version->currentText() : QString();
    tellDelegate();
}

void FilterConditionTableViewCell::deleteCondition()
{
    if (m_condition && m_delegate)
        m_delegate->removeCondition(m_row);
}

void FilterConditionTableViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<trestle::DynamicColor> color = trestle::AssetCatalog::color(QStringLiteral("filter-row-background"));
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(path, color ? color->resolved(m_darkMode.isDark()) : palette().color(QPalette::AlternateBase));
}

FilterConditionAddTableViewCell::FilterConditionAddTableViewCell(FilterConditionTableViewCellDelegate *delegate, QWidget *parent)
    : QWidget(parent), m_add(new QPushButton(tr("Add Condition"), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_add);
    layout->addStretch(1);
    connect(m_add, &QPushButton::clicked, this, [delegate] {
        if (delegate)
            delegate->addCondition();
    });
}

} // namespace quillmark
