#pragma once

#include "MAIN/model/KnownVersions.h"
#include "MAIN/model/TopicFilter.h"
#include "MAIN/windows/filter-editor/FilterConditionTableViewCell.h"
#include "MAIN/windows/filter-editor/FilterSheetResult.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quillmark {

class AlertPresenter;
class FilterManager;

// The sheet in which the user creates a topic filter, or changes or deletes one. It edits
// its own copy; only Save hands it to the filter store and only Delete removes a stored
// filter. When done it reports through sheetDidFinish (the presenter closes it); Cancel
// reports through cancelled.
class FilterViewController : public QDialog, public FilterConditionTableViewCellDelegate {
    Q_OBJECT

public:
    // store: where the filter is saved; alerts: how a failed save or a deletion is asked
    // about; darkMode: the appearance the condition rows are drawn for; all outlive the sheet.
    FilterViewController(FilterManager &store, AlertPresenter &alerts, const KnownVersions &versions,
                         const trestle::DarkModeState &darkMode, QWidget *parent = nullptr);

    // A copy of a stored filter to edit, or none for a new filter.
    void configure(const TopicFilterPtr &filter);

    bool isNew() const { return m_isNew; }
    const TopicFilterPtr &topicFilter() const { return m_topicFilter; }

    QLineEdit *nameTextField() const { return m_name; }
    QRadioButton *includeRadio() const { return m_include; }
    QRadioButton *excludeRadio() const { return m_exclude; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *cancelButton() const { return m_cancel; }
    QListWidget *tableView() const { return m_table; }
    // The condition rows, in order (the add row is not among them).
    QList<FilterConditionTableViewCell *> conditionCells() const;
    FilterConditionAddTableViewCell *addCell() const;

    void updateForm() override;
    void addCondition() override;
    void removeCondition(int row) override;

    void cancel();
    void save();
    void deleteFilter();
    // Escape and the window's close button cancel.
    void reject() override;

signals:
    void sheetDidFinish(const FilterSheetResult &result);
    void cancelled();

private:
    void build();
    void reloadTable();
    void rebindCells();
    QWidget *makeConditionRow(int row);
    void changedName(const QString &text);
    void changedBehavior();

    FilterManager &m_store;
    AlertPresenter &m_alerts;
    KnownVersions m_versions;
    const trestle::DarkModeState &m_darkMode;
    bool m_isNew = false;
    TopicFilterPtr m_topicFilter;
    QLineEdit *m_name = nullptr;
    QRadioButton *m_include = nullptr;
    QRadioButton *m_exclude = nullptr;
    QListWidget *m_table = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace quillmark
