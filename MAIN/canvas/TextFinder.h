#pragma once

#include "MAIN/canvas/FindBar.h"
#include "MAIN/canvas/FindHighlightView.h"

#include "Trestle/TextRange.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace quillmark {

class CanvasServices;
class TextFinderClient;

// Where a text finder puts its bar.
class FindBarContainer {
public:
    virtual ~FindBarContainer() = default;
    virtual void setFindBarView(QWidget *bar) = 0;
    virtual void setFindBarVisible(bool visible) = 0;
    virtual bool isFindBarVisible() const = 0;
};

// Find in a client's text: shows the find bar, looks for the bar's text (ignoring case)
// through the client's pieces of text, counts and marks the matches, and jumps to the
// next or previous one from where the client says the search starts, wrapping around.
class TextFinder : public QObject {
    Q_OBJECT

public:
    // The commands of the Find menu, by their tags.
    enum class Action {
        showFindInterface = 1,
        nextMatch = 2,
        previousMatch = 3,
        replaceAll = 4,
        replace = 5,
        replaceAndFind = 6,
        setSearchString = 7,
        replaceAllInSelection = 8,
        selectAll = 9,
        selectAllInSelection = 10,
        hideFindInterface = 11,
        showReplaceInterface = 12,
        hideReplaceInterface = 13,
    };

    // services: the bell for a search without matches; not owned.
    explicit TextFinder(CanvasServices &services, QObject *parent = nullptr);
    ~TextFinder() override;

    void setClient(TextFinderClient *client) { m_client = client; }
    void setFindBarContainer(FindBarContainer *container);
    // Off: the bar searches when asked (Return, next, previous), not with every key.
    void setIncrementalSearchingEnabled(bool enabled) { m_incremental = enabled; }
    bool isIncrementalSearchingEnabled() const { return m_incremental; }

    void performAction(Action action);

    // The client's text changed: the matches are looked for again.
    void noteClientStringDidChange();

    // Null until the bar is first shown or given a search string.
    FindBar *findBar() const { return m_bar; }
    QString searchString() const;
    void setSearchString(const QString &text);
    const QList<trestle::TextRange> &matches() const { return m_matches; }
    std::optional<qsizetype> currentMatch() const { return m_current; }
    // The text the selection of the focused text view holds, for "Use Selection for Find".
    static QString focusedSelection();

private:
    FindBar *bar();
    void findMatches();
    void jump(bool forward);
    void showMatches();
    void clearMatches();
    void updateStatus();

    CanvasServices &m_services;
    TextFinderClient *m_client = nullptr;
    FindBarContainer *m_container = nullptr;
    QPointer<FindBar> m_bar;
    QPointer<FindHighlightView> m_highlights;
    bool m_incremental = true;
    // The matches are those of the bar's text (none before the first search).
    bool m_searched = false;
    QList<trestle::TextRange> m_matches;
    std::optional<qsizetype> m_current;
};

} // namespace quillmark
