#pragma once

#include "MAIN/stores/sidebar-search/SuggestionRows.h"

#include <QAbstractListModel>
#include <QHash>

#include <optional>

class QFont;

namespace quillmark {

// The rows of a suggestion list for a view: one item per row, with its topic, level and
// the search text to mark in its name.
class SuggestionListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int LevelRole = Qt::UserRole + 1;
    static constexpr int SectionRole = Qt::UserRole + 2;

    explicit SuggestionListModel(QObject *parent = nullptr);

    // Builds the rows of the text over the topics and shows them.
    void search(const QString &filterText, const TopicList &topics);
    void setRows(const QString &filterText, SuggestionRows rows);

    const QString &filterText() const { return m_filterText; }
    const SuggestionRows &rows() const { return m_rows; }
    TopicPtr topicAt(int row) const;
    // The names with arguments of the rows under the same topic as the row (itself included),
    // when it has arguments: what its shortened name must tell it apart from.
    QStringList namesBeside(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString m_filterText;
    SuggestionRows m_rows;
    // The rows' names with arguments by the topic they stand under, made when first asked for.
    mutable std::optional<QHash<const Topic *, QStringList>> m_namesBeside;
};

// Where the text occurs in the name, ignoring case, from the start, each search going on
// after the previous hit; nothing for an empty text. Pairs of start and length.
QList<std::pair<int, int>> highlightRanges(const QString &name, const QString &text);

// A name as a row of width shows it: whole when it fits, else cut so that overloads stay told
// apart (elideName); with the parts of it that match the search text (highlightRanges) as far
// as they are shown.
struct SuggestionRowName {
    QString text;
    QList<std::pair<int, int>> marks;
};
// beside: the names of the rows shown with it (elideName).
SuggestionRowName suggestionRowName(const QString &name, const QString &searchText, const QFont &font, qreal width,
                                    const QStringList &beside = {});

} // namespace quillmark
