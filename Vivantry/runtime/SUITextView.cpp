#include "Vivantry/runtime/SUITextView.h"

#include "Vivantry/runtime/CharacterCount.h"
#include "Vivantry/runtime/PresentedSnippet.h"
#include "Vivantry/runtime/ResponderMessages.h"
#include "Vivantry/runtime/SnippetTextView.h"

#include "Sui/Sui.h"
#include "Trestle/AssetCatalog.h"
#include "Trestle/AssetNames.h"
#include "Trestle/DynamicColor.h"
#include "Trestle/FontSubstitution.h"
#include "Trestle/FragmentFormats.h"
#include "Trestle/HangingIndent.h"
#include "Trestle/Markup.h"
#include "Trestle/StringUtilities.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtMath>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vivantry {

namespace {

const QString indent = QStringLiteral("   ");

void indentLines(QTextDocument &document, const QFont &font, bool dark)
{
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    if (const std::optional<trestle::DynamicColor> background = trestle::AssetCatalog::color(trestle::codeBackgroundName))
        trestle::setDynamicBackground(format, *background, dark);

    QList<trestle::TextRange> starts = trestle::rangesOfPattern(document, QStringLiteral("^"), QRegularExpression::MultilineOption);
    std::sort(starts.begin(), starts.end(),
              [](const trestle::TextRange &a, const trestle::TextRange &b) { return a.location < b.location; });
    // From the last line to the first, so the earlier positions stay valid.
    QTextCursor cursor(&document);
    for (auto start = starts.crbegin(); start != starts.crend(); ++start) {
        cursor.setPosition(int(start->location));
        cursor.insertText(indent, format);
    }
}

} // namespace

void SUITextView::makeView(SnippetTextView &textView)
{
    textView.setReadOnly(true);
    textView.setBackground(trestle::AssetCatalog::color(trestle::codeBackgroundName));
}

QFont SUITextView::snippetFont(double factor)
{
    // Sizes are in points, which are pixels at scale 1 as in the example's own text (a Qt point size would
    // draw a third larger at 96 dots per inch).
    // Asking the font database is slow, and the installed fonts stay while the program runs.
    // Emoji come from the colour face before any monochrome fallback, as in the example's own text.
    static const QFont font = [] {
        QFont menlo = trestle::substitutedFont(QStringLiteral("Menlo"), 14);
        menlo.setPixelSize(14);
        menlo.setFamilies({menlo.family(), sui::emojiFamily()});
        return menlo;
    }();
    static const bool installed = QFontDatabase::hasFamily(font.family());
    if (installed)
        return font;
    QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    system.setPixelSize(std::max(1, int(std::lround(factor * 10))));
    return system;
}

namespace {

// Writes the snippet's look into `text`, a copy of it: the code font, its lines indented and its colours for the
// appearance.
void indentSnippet(QTextDocument &text, double factor, bool dark)
{
    const QFont font = SUITextView::snippetFont(factor);
    QTextCharFormat fontFormat;
    fontFormat.setFont(font, QTextCharFormat::FontPropertiesAll);
    trestle::mergeIntoWholeDocument(text, fontFormat);
    indentLines(text, font, dark);
    // Wrapped lines hang under their statement, as in the page's code blocks. The lines level with the copy
    // button (SnippetTextView: 20 points from the top, 24 high, 15 from the trailing edge) stop short of its
    // column and a gap, so that the button covers no code.
    constexpr qreal copyButtonBottom = 20 + 24;
    constexpr qreal copyButtonColumn = 24 + 15 + 6;
    const int linesBesideButton = qCeil((copyButtonBottom - text.documentMargin()) / QFontMetricsF(font).lineSpacing());
    const QTextBlock belowButton = text.findBlockByNumber(linesBesideButton);
    const int besideEnd = belowButton.isValid() ? belowButton.position() : text.characterCount();
    trestle::hangWrappedLines(text, {0, besideEnd}, copyButtonColumn);
    trestle::hangWrappedLines(text, {besideEnd, text.characterCount() - besideEnd});
    trestle::resolveDynamicColors(text, dark);
}

std::unique_ptr<QTextDocument> indentedSnippet(const QTextDocument &snippet, double factor, bool dark)
{
    std::unique_ptr<QTextDocument> text(snippet.clone());
    indentSnippet(*text, factor, dark);
    return text;
}

// The snippet with its look written in, for one of its placeholder values. The look is the same for every value:
// the first value is written into a copy of the snippet of its own; from the second on, the look is kept (once
// per snippet, factor and appearance) and copied for each. Most snippets only ever show one value, and a copy
// takes about as long as writing the look. A snippet is never written into once shown (it is shared).
std::unique_ptr<QTextDocument> indentedCopy(const QTextDocument &snippet, double factor, bool dark)
{
    struct Indented {
        QPointer<const QTextDocument> snippet;
        double factor;
        bool dark;
        std::unique_ptr<QTextDocument> text; // none until a second value is asked
    };
    static std::vector<Indented> made;
    std::erase_if(made, [](const Indented &i) { return !i.snippet; });
    const auto known = std::find_if(made.begin(), made.end(),
                                    [&](const Indented &i) { return i.snippet == &snippet && i.factor == factor && i.dark == dark; });
    if (known == made.end()) {
        made.push_back({&snippet, factor, dark, nullptr});
        return indentedSnippet(snippet, factor, dark);
    }
    if (!known->text)
        known->text = indentedSnippet(snippet, factor, dark);
    return std::unique_ptr<QTextDocument>(known->text->clone());
}

} // namespace

std::unique_ptr<QTextDocument> SUITextView::presentedSnippet(const QTextDocument &snippet, const SnippetSubstitutions &substitutions,
                                                             double factor, bool dark)
{
    std::unique_ptr<QTextDocument> text = indentedCopy(snippet, factor, dark);
    substitutePlaceholders(*text, substitutions);
    return text;
}

void SUITextView::substitutePlaceholders(QTextDocument &document, const SnippetSubstitutions &substitutions)
{
    QTextCursor cursor(&document);
    for (const auto &[key, value] : substitutions) {
        const QString placeholder = QLatin1Char('[') + key + QLatin1Char(']');
        const QList<trestle::TextRange> hits = trestle::rangesOfString(document.toPlainText(), placeholder, Qt::CaseInsensitive);
        for (auto hit = hits.crbegin(); hit != hits.crend(); ++hit) {
            // The character format after a position is the one of the character before it.
            cursor.setPosition(int(hit->location + 1));
            const QTextCharFormat look = cursor.charFormat();
            cursor.setPosition(int(hit->location));
            cursor.setPosition(int(hit->location + hit->length), QTextCursor::KeepAnchor);
            cursor.insertText(value, look);
        }
    }
}

void SUITextView::updateView() const
{
    if (!textView || !astring)
        return;
    SnippetTextView::Source source{astring, substitutions, factor, textView->document()->characterCount()};
    if (source == textView->shownSource)
        return;
    QTextDocument *storage = textView->document();
    std::shared_ptr<const PresentedSnippet> presented = PresentedSnippet::of(*astring, substitutions, factor, textView->isDark(), *storage);
    const QTextDocument &text = presented->text();

    const bool changesLength = characterCount(storage->toPlainText()) != characterCount(text.toPlainText());
    if (changesLength)
        ResponderMessages::sendToContentViewController(textView, ResponderMessages::callNoteClientStringWillChange);

    // The text view keeps its document (others hold on to it); only its contents change.
    storage->setUndoRedoEnabled(false);
    QTextCursor cursor(storage);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(text.firstBlock().blockFormat());
    cursor.setCharFormat(text.firstBlock().charFormat());
    cursor.insertFragment(QTextDocumentFragment(&text)); // its colours are those of the appearance
    source.characters = storage->characterCount();
    textView->shownSource = std::move(source);
    textView->setPresented(std::move(presented));
    textView->updateGeometry();

    if (changesLength)
        ResponderMessages::sendToContentViewController(textView, ResponderMessages::firstSelectionChanged);
}

SUITextView SUITextView::of(SnippetTextView *textView, double factor, std::shared_ptr<const QTextDocument> astring,
                            SnippetSubstitutions substitutions)
{
    return SUITextView{textView, factor, std::move(astring), std::move(substitutions)};
}

sui::View SUITextView::body() const
{
    const SUITextView self = *this;
    const QPointer<SnippetTextView> shown = textView;
    // The widget takes the pointer and the keys; its text is drawn here, in the tree's order, on one block of the
    // code colour over the whole frame (the text's own backgrounds stop where its runs do).
    const sui::View text =
        sui::DocumentText([shown](const sui::Size &size) { return shown ? shown->shownDocument(size) : sui::ShownDocument{}; });
    return sui::WidgetView({
                               .make = [self]() -> QWidget * {
                                   if (!self.textView)
                                       return nullptr;
                                   makeView(*self.textView);
                                   return self.textView.data();
                               },
                               .update = [self](QWidget *) { self.updateView(); },
                           })
        .background(text)
        .background(sui::Color::named(trestle::codeBackgroundName));
}

} // namespace vivantry
