#include "MAIN/windows/filter-editor/FilterViewController.h"

#include "MAIN/model/FilterManager.h"
#include "MAIN/services/Alerts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace quillmark {

namespace {

// A condition as the add row makes it.
TopicFilterCondition newCondition()
{
    TopicFilterCondition condition;
    condition.platform = Platform::macOS;
    condition.version = QStringLiteral("10.15");
    condition.op = ComparisonOperator::equal;
    return condition;
}

TopicFilterPtr newFilter()
{
    return std::make_shared<TopicFilter>(TopicFilter::unstoredId, QString(), TopicFilterBehavior::include, QList<TopicFilterCondition>{});
}

} // namespace

FilterViewController::FilterViewController(FilterManager &store, AlertPresenter &alerts, const KnownVersions &versions,
                                           const trestle::DarkModeState &darkMode, QWidget *parent)
    : QDialog(parent), m_store(store), m_alerts(alerts), m_versions(versions), m_darkMode(darkMode), m_topicFilter(newFilter())
{
    setWindowTitle(tr("Filter"));
    build();
    reloadTable();
    updateForm();
}

void FilterViewController::build()
{
    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(tr("Name of the filter"));
    m_include = new QRadioButton(tr("Show only topics that match a condition"), this);
    m_exclude = new QRadioButton(tr("Hide topics that match a condition"), this);
    auto *behaviors = new QButtonGroup(this);
    behaviors->addButton(m_include);
    behaviors->addButton(m_exclude);

    m_table = new QListWidget(this);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setSpacing(2);
    m_table->setMinimumSize(480, 240);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_save = new QPushButton(this);
    m_save->setDefault(true);
    m_delete = new QPushButton(tr("Delete"), this);

    auto *form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Topics:"), m_include);
    form->addRow(QString(), m_exclude);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Conditions, tested on the version in which a topic was introduced:"), this));
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_name, &QLineEdit::textEdited, this, &FilterViewController::changedName);
    connect(m_include, &QRadioButton::clicked, this, &FilterViewController::changedBehavior);
    connect(m_exclude, &QRadioButton::clicked, this, &FilterViewController::changedBehavior);
    connect(m_cancel, &QPushButton::clicked, this, &FilterViewController::cancel);
    connect(m_save, &QPushButton::clicked, this, &FilterViewController::save);
    connect(m_delete, &QPushButton::clicked, this, &FilterViewController::deleteFilter);
}

void FilterViewController::configure(const TopicFilterPtr &filter)
{
    m_isNew = !filter;
    m_topicFilter = filter ? filter : newFilter();
    reloadTable();
    updateForm();
}

QList<FilterConditionTableViewCell *> FilterViewController::conditionCells() const
{
    QList<FilterConditionTableViewCell *> cells;
    for (int row = 0; row < m_table->count(); ++row) {
        if (auto *cell = qobject_cast<FilterConditionTableViewCell *>(m_table->itemWidget(m_table->item(row))))
            cells.append(cell);
    }
    return cells;
}

FilterConditionAddTableViewCell *FilterViewController::addCell() const
{
    const int last = m_table->count() - 1;
    return last < 0 ? nullptr : qobject_cast<FilterConditionAddTableViewCell *>(m_table->itemWidget(m_table->item(last)));
}

QWidget *FilterViewController::makeConditionRow(int row)
{
    auto *cell = new FilterConditionTableViewCell(m_versions, m_darkMode, this);
    cell->setCondition(&m_topicFilter->conditions()[row], row);
    return cell;
}

// One row per condition and the add row last.
void FilterViewController::reloadTable()
{
    m_table->clear();
    const int conditions = int(m_topicFilter->conditions().size());
    for (int row = 0; row <= conditions; ++row) {
        auto *item = new QListWidgetItem(m_table);
        QWidget *cell = row < conditions ? makeConditionRow(row) : new FilterConditionAddTableViewCell(this);
        item->setSizeHint(cell->sizeHint());
        m_table->setItemWidget(item, cell);
        if (auto *conditionCell = qobject_cast<FilterConditionTableViewCell *>(cell))
            conditionCell->refresh();
    }
}

// The rows hold the conditions by reference; after the list changed they are pointed at
// their places again.
void FilterViewController::rebindCells()
{
    const QList<FilterConditionTableViewCell *> cells = conditionCells();
    for (int row = 0; row < cells.size(); ++row)
        cells[row]->setCondition(&m_topicFilter->conditions()[row], row);
}

void FilterViewController::updateForm()
{
    if (m_name->text() != m_topicFilter->name())
        m_name->setText(m_topicFilter->name());
    if (m_topicFilter->behavior() == TopicFilterBehavior::include)
        m_include->setChecked(true);
    else
        m_exclude->setChecked(true);
    m_delete->setVisible(!m_isNew);
    m_save->setText(m_isNew ? tr("Create Filter") : tr("Update"));

    bool complete = !m_topicFilter->name().isEmpty() && !m_topicFilter->conditions().isEmpty();
    for (const TopicFilterCondition &condition : m_topicFilter->conditions())
        complete = complete && !condition.version.isEmpty();
    m_save->setEnabled(complete);
}

void FilterViewController::changedName(const QString &text)
{
    m_topicFilter->setName(text);
    updateForm();
}

void FilterViewController::changedBehavior()
{
    m_topicFilter->setBehavior(m_include->isChecked() ? TopicFilterBehavior::include : TopicFilterBehavior::exclude);
    updateForm();
}

void FilterViewController::addCondition()
{
    m_topicFilter->conditions().append(newCondition());
    const int row = int(m_topicFilter->conditions().size()) - 1;
    auto *item = new QListWidgetItem;
    m_table->insertItem(row, item);
    rebindCells();
    QWidget *cell = makeConditionRow(row);
    item->setSizeHint(cell->sizeHint());
    m_table->setItemWidget(item, cell);
    static_cast<FilterConditionTableViewCell *>(cell)->refresh();
    updateForm();
}

void FilterViewController::removeCondition(int row)
{
    if (row >= 0 && row < m_topicFilter->conditions().size()) {
        m_topicFilter->conditions().removeAt(row);
        delete m_table->takeItem(row);
        rebindCells();
    }
    updateForm();
}

void FilterViewController::cancel() { emit cancelled(); }

void FilterViewController::reject() { cancel(); }

void FilterViewController::save()
{
    std::optional<FilterManager::Error> error;
    FilterSheetResult result;
    if (m_isNew) {
        qint64 newId = -1;
        error = m_store.add(*m_topicFilter, true, m_topicFilter, &newId);
        result = {FilterSheetResult::Kind::created, !error, error ? -1 : newId};
    } else {
        error = m_store.update(m_topicFilter, false, nullptr);
        result = {FilterSheetResult::Kind::updated, !error, m_topicFilter->id()};
    }
    if (!error) {
        emit sheetDidFinish(result);
        return;
    }
    switch (error->kind) {
    case FilterManager::Error::Kind::alreadyExistsWithSameName:
        showAlert(m_alerts, this,
                  QStringLiteral("A filter named '%1' already exists. Please select a different name.").arg(m_topicFilter->name()),
                  QStringLiteral("Already Exists"), {QStringLiteral("Continue")}, AlertStyle::critical);
        return;
    case FilterManager::Error::Kind::notSaved:
        // The store took nothing: the user keeps the input and hears why.
        showAlert(m_alerts, this, error->reason, tr("The Filter Could Not Be Saved"), {tr("OK")}, AlertStyle::critical);
        return;
    default:
        QTextStream(stderr) << "FilterViewController.save (isUpdate): " << error->description() << Qt::endl;
        emit sheetDidFinish(result);
    }
}

void FilterViewController::deleteFilter()
{
    showAlert(m_alerts, this, QStringLiteral("The filter will no longer be available. Do you want to proceed?"),
              QStringLiteral("Confirmation Required"), {QStringLiteral("Delete Filter"), QStringLiteral("Cancel")}, AlertStyle::critical,
              std::nullopt, [this](int response, bool) {
                  if (response != AlertResponse::firstButton)
                      return;
                  const qint64 id = m_topicFilter->id();
                  const std::optional<FilterManager::Error> error = m_store.deleteFilter(id, false, nullptr);
                  if (error && error->kind == FilterManager::Error::Kind::notSaved) {
                      showAlert(m_alerts, this, error->reason, tr("The Filter Could Not Be Deleted"), {tr("OK")}, AlertStyle::critical);
                      return;
                  }
                  if (error)
                      QTextStream(stderr) << "FilterViewController.delete: " << error->description() << Qt::endl;
                  // Reported on the next turn of the event loop, once the alert has closed.
                  QTimer::singleShot(0, this, [this, id, success = !error] {
                      emit sheetDidFinish({FilterSheetResult::Kind::deleted, success, id});
                  });
              });
}

} // namespace quillmark
