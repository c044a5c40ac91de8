#pragma once

#include "MAIN/model/KnownVersions.h"
#include "MAIN/model/TopicFilter.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QToolButton;

namespace trestle {
class DarkModeState;
}

namespace quillmark {

// What the rows of the filter editor ask of the editor.
class FilterConditionTableViewCellDelegate {
public:
    virtual ~FilterConditionTableViewCellDelegate() = default;
    virtual void addCondition() = 0;
    virtual void removeCondition(int row) = 0;
    virtual void updateForm() = 0;
};

// One condition of the filter being edited: platform, comparison and version. The row
// edits the editor's own condition in place.
class FilterConditionTableViewCell : public QWidget {
    Q_OBJECT

public:
    // darkMode: the appearance the row's background is drawn for; not owned.
    FilterConditionTableViewCell(const KnownVersions &versions, const trestle::DarkModeState &darkMode,
                                 FilterConditionTableViewCellDelegate *delegate, QWidget *parent = nullptr);

    // The condition shown: one of the editor's filter's, by reference; none when unset.
    TopicFilterCondition *condition() const { return m_condition; }
    void setCondition(TopicFilterCondition *condition, int row);
    int row() const { return m_row; }

    QComboBox *platformPopUp() const { return m_platform; }
    QComboBox *operatorPopUp() const { return m_operator; }
    QComboBox *versionPopUp() const { return m_version; }
    QToolButton *deleteButton() const { return m_delete; }

    void refresh();
    void reloadVersions();

    void changedPlatform();
    void changedOperator();
    void changedVersion();
    void deleteCondition();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tellDelegate();

    const KnownVersions &m_versions;
    const trestle::DarkModeState &m_darkMode;
    FilterConditionTableViewCellDelegate *m_delegate;
    TopicFilterCondition *m_condition = nullptr;
    int m_row = -1;
    QComboBox *m_platform;
    QComboBox *m_operator;
    QComboBox *m_version;
    QToolButton *m_delete;
};

// The last row of the conditions: a button that adds a condition.
class FilterConditionAddTableViewCell : public QWidget {
    Q_OBJECT

public:
    explicit FilterConditionAddTableViewCell(FilterConditionTableViewCellDelegate *delegate, QWidget *parent = nullptr);

    QPushButton *addButton() const { return m_add; }

private:
    QPushButton *m_add;
};

} // namespace quillmark
