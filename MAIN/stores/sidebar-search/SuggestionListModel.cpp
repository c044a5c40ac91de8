#include "MAIN/stores/sidebar-search/SuggestionListModel.h"

#include "MAIN/stores/sidebar-search/ElidedName.h"

#include <QFontMetricsF>

namespace quillmark {

SuggestionListModel::SuggestionListModel(QObject *parent) : QAbstractListModel(parent) {}

void SuggestionListModel::search(const QString &filterText, const TopicList &topics)
{
    setRows(filterText, suggestionRows(filterText, topics));
}

void SuggestionListModel::setRows(const QString &filterText, SuggestionRows rows)
{
    beginResetModel();
    m_filterText = filterText;
    m_rows = std::move(rows);
    m_namesBeside.reset();
    endResetModel();
}

QStringList SuggestionListModel::namesBeside(int row) const
{
    const TopicPtr topic = topicAt(row);
    if (!topic || !topic->name().contains(QLatin1Char('(')))
        return {};
    if (!m_namesBeside) {
        m_namesBeside.emplace();
        for (const SuggestionRow &shown : m_rows)
            if (shown.topic->name().contains(QLatin1Char('(')))
                (*m_namesBeside)[shown.topic->parent().get()].append(shown.topic->name());
    }
    return m_namesBeside->value(topic->parent().get());
}

TopicPtr SuggestionListModel::topicAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row).topic : nullptr; }

int SuggestionListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant SuggestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SuggestionRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return row.topic->name();
    case LevelRole: return row.level;
    case SectionRole: return row.topic->section();
    default: return {};
    }
}

QList<std::pair<int, int>> highlightRanges(const QString &name, const QString &text)
{
    QList<std::pair<int, int>> ranges;
    if (text.isEmpty())
        return ranges;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = name.indexOf(text, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        ranges.append({int(at), int(text.size())});
        from = at + text.size();
    }
    return ranges;
}

SuggestionRowName suggestionRowName(const QString &name, const QString &searchText, const QFont &font, qreal width,
                                    const QStringList &beside)
{
    const ElidedName shown = elideName(name, QFontMetricsF(font), width, beside);
    return {shown.text, shown.shownRanges(highlightRanges(name, searchText))};
}

} // namespace quillmark
