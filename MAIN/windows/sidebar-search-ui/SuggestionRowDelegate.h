#pragma once

#include <QStyledItemDelegate>

namespace trestle {
class DarkModeState;
}

namespace quillmark {

class UserDefaults;

// Draws one suggestion row: the indentation of its level, the badge of the topic's kind
// (none for a section), and the name, cut with an ellipsis where the row ends, with every
// occurrence of the search text marked; the whole row in the selection colour while it is
// highlighted. Sizes follow "zoom".
class SuggestionRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // settings: where "zoom" is read; darkMode: the appearance the badges are drawn for. Not owned.
    SuggestionRowDelegate(const UserDefaults &settings, const trestle::DarkModeState &darkMode, QObject *parent = nullptr);

    // Reads "zoom" again (each list layout does).
    void refreshZoom();
    double zoom() const { return m_zoom; }
    // The row height in whole pixels, as the view lays the rows out.
    int rowHeight() const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const UserDefaults &m_settings;
    const trestle::DarkModeState &m_darkMode;
    double m_zoom = 0;
};

} // namespace quillmark
