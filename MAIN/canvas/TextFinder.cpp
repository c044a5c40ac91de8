#include "MAIN/canvas/TextFinder.h"

#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CardDocument.h"
#include "MAIN/canvas/FindBar.h"
#include "MAIN/canvas/FindHighlightView.h"
#include "MAIN/canvas/FindIndicatorView.h"
#include "MAIN/canvas/TextFinderClient.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace quillmark {

TextFinder::TextFinder(CanvasServices &services, QObject *parent) : QObject(parent), m_services(services) {}

TextFinder::~TextFinder()
{
    // A bar that no container took goes with the finder; a placed one goes with its view.
    if (m_bar && !m_bar->parentWidget())
        delete m_bar.data();
}

void TextFinder::setFindBarContainer(FindBarContainer *container)
{
    m_container = container;
    if (m_container && m_bar)
        m_container->setFindBarView(m_bar);
}

// Every page has a finder and few are searched, so the bar is made when first shown.
FindBar *TextFinder::bar()
{
    if (m_bar)
        return m_bar;
    m_bar = new FindBar;
    connect(m_bar, &FindBar::nextRequested, this, [this] { performAction(Action::nextMatch); });
    connect(m_bar, &FindBar::previousRequested, this, [this] { performAction(Action::previousMatch); });
    connect(m_bar, &FindBar::doneRequested, this, [this] { performAction(Action::hideFindInterface); });
    // Marks of the text that was searched for go when the text changes.
    connect(m_bar->searchField(), &QLineEdit::textEdited, this, [this] { clearMatches(); });
    m_bar->hide();
    if (m_container)
        m_container->setFindBarView(m_bar);
    return m_bar;
}

QString TextFinder::searchString() const { return m_bar ? m_bar->searchString() : QString(); }

void TextFinder::setSearchString(const QString &text) { bar()->setSearchString(text); }

QString TextFinder::focusedSelection()
{
    const auto *text = qobject_cast<const QTextEdit *>(QApplication::focusWidget());
    if (!text)
        return {};
    // Paragraph and line separators end the search text.
    QString selected = text->textCursor().selectedText();
    const qsizetype end = selected.indexOf(QRegularExpression(QStringLiteral("[\\x{2029}\\x{2028}\\n]")));
    return end < 0 ? selected : selected.left(end);
}

void TextFinder::performAction(Action action)
{
    switch (action) {
    case Action::showFindInterface: {
        FindBar *findBar = bar();
        if (m_container)
            m_container->setFindBarVisible(true);
        findBar->focusField();
        return;
    }
    case Action::nextMatch:
    case Action::previousMatch:
        if (searchString().isEmpty()) {
            performAction(Action::showFindInterface);
            return;
        }
        if (m_container && !m_container->isFindBarVisible())
            m_container->setFindBarVisible(true);
        jump(action == Action::nextMatch);
        return;
    case Action::setSearchString: {
        const QString selected = focusedSelection();
        if (!selected.isEmpty()) {
            setSearchString(selected);
            clearMatches();
        }
        return;
    }
    case Action::hideFindInterface:
        if (m_container)
            m_container->setFindBarVisible(false);
        clearMatches();
        if (m_client && m_client->contentView())
            if (FindIndicatorView *indicator = FindIndicatorView::of(m_client->contentView()))
                indicator->dismiss();
        return;
    default: return;
    }
}

void TextFinder::findMatches()
{
    m_matches.clear();
    m_current.reset();
    const QString needle = searchString();
    m_searched = m_client && !needle.isEmpty();
    if (!m_searched)
        return;
    m_client->willSearch();
    const qsizetype length = m_client->stringLength();
    qsizetype index = 0;
    while (index < length) {
        trestle::TextRange piece;
        const QString shown = m_client->stringAt(index, &piece);
        if (piece.length <= 0 || piece.end() <= index)
            break;
        // The places a title may break are no characters to match: the text is searched without them, each
        // character keeping where it stands in the piece.
        QString text;
        std::vector<qsizetype> at;
        text.reserve(shown.size());
        at.reserve(std::size_t(shown.size()) + 1);
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] != lineBreakMark) {
                text += shown[i];
                at.push_back(i);
            }
        at.push_back(shown.size());
        for (qsizetype found = text.indexOf(needle, 0, Qt::CaseInsensitive); found >= 0;
             found = text.indexOf(needle, found + needle.size(), Qt::CaseInsensitive)) {
            const qsizetype start = at[std::size_t(found)];
            const qsizetype end = at[std::size_t(found + needle.size() - 1)] + 1;
            m_matches.append({piece.location + start, end - start});
        }
        index = piece.end();
    }
}

void TextFinder::jump(bool forward)
{
    findMatches();
    if (m_matches.isEmpty()) {
        showMatches();
        m_services.beep();
        return;
    }
    const trestle::TextRange start = m_client->firstSelectedRange();
    qsizetype chosen = forward ? 0 : m_matches.size() - 1;
    if (forward) {
        for (qsizetype i = 0; i < m_matches.size(); ++i) {
            if (m_matches.at(i).location >= start.end()) {
                chosen = i;
                break;
            }
        }
    } else {
        for (qsizetype i = m_matches.size() - 1; i >= 0; --i) {
            if (m_matches.at(i).end() <= start.location) {
                chosen = i;
                break;
            }
        }
    }
    m_current = chosen;
    const trestle::TextRange match = m_matches.at(chosen);
    m_client->scrollRangeToVisible(match);
    // The jump may have opened a card and laid the page out anew.
    showMatches();
    QWidget *content = m_client->contentView();
    TextFinderClient *client = m_client;
    FindIndicatorView::showIn(content, m_client->rectsForCharacterRange(match),
                              [client, match](QPainter &painter) { client->drawCharactersInRange(match, painter); });
}

void TextFinder::noteClientStringDidChange()
{
    if (m_matches.isEmpty())
        return;
    // The same match stays current when it is still found where it was.
    const std::optional<trestle::TextRange> current =
        m_current ? std::optional<trestle::TextRange>(m_matches.at(*m_current)) : std::nullopt;
    findMatches();
    if (current) {
        const qsizetype at = m_matches.indexOf(*current);
        if (at >= 0)
            m_current = at;
    }
    showMatches();
}

void TextFinder::showMatches()
{
    QWidget *content = m_client ? m_client->contentView() : nullptr;
    if (content && (!m_highlights || m_highlights->parentWidget() != content)) {
        delete m_highlights.data();
        TextFinderClient *client = m_client;
        m_highlights = new FindHighlightView(
            content, [client](trestle::TextRange range) { return client->rectsForCharacterRange(range); },
            [client](trestle::TextRange range, QPainter &painter) { client->drawCharactersInRange(range, painter); });
    }
    if (m_highlights)
        m_highlights->setMatches(m_matches, m_current);
    updateStatus();
}

void TextFinder::clearMatches()
{
    m_searched = false;
    m_matches.clear();
    m_current.reset();
    if (m_highlights)
        m_highlights->setMatches({}, std::nullopt);
    updateStatus();
}

void TextFinder::updateStatus()
{
    if (!m_bar)
        return;
    if (!m_searched || searchString().isEmpty())
        m_bar->setStatus(QString());
    else if (m_matches.isEmpty())
        m_bar->setStatus(tr("Not found"));
    else if (m_current)
        m_bar->setStatus(tr("%1 of %2").arg(*m_current + 1).arg(m_matches.size()));
    else
        m_bar->setStatus(m_matches.size() == 1 ? tr("1 match") : tr("%1 matches").arg(m_matches.size()));
}

} // namespace quillmark
