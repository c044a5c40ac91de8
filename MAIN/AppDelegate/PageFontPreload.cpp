#include "MAIN/AppDelegate/PageFontPreload.h"

#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CardType.h"
#include "MAIN/model/TocStorage.h"
#include "MAIN/stores/sidebar-search/Stores.h"

#include "Sui/environment/Font.h"
#include "Vivantry/runtime/ExampleResources.h"
#include "Vivantry/runtime/SUITextView.h"

#include <QAbstractTextDocumentLayout>
#include <QTextLayout>

using namespace vivantry;

namespace quillmark {

namespace {

const QString sample = QStringLiteral("Page 0123");

void shapeIn(const QFont &font)
{
    QTextLayout layout(sample, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// The first page, depth first, with an entry card.
TopicPtr firstPageWithEntries(const TopicList &topics)
{
    for (const TopicPtr &topic : topics) {
        if (!topic->anchor() && firstEntryCardOf(*topic))
            return topic;
        if (TopicPtr page = firstPageWithEntries(topic->subtopics()))
            return page;
    }
    return nullptr;
}

// A card's text, read as the canvas reads it, then laid out: two steps.
std::vector<std::function<void()>> cardTextSteps(const Stores &stores, const TopicPtr &topic, CardType type)
{
    struct CardText {
        explicit CardText(const Stores &stores) : services(stores), view(services) {}
        CanvasServices services;
        CanvasTextView view;
    };
    auto text = std::make_shared<std::unique_ptr<CardText>>();
    return {[&stores, text, topic, type] {
                *text = std::make_unique<CardText>(stores);
                (*text)->view.loadCardContent(LoadSource::sidebarTOC, topic, type, std::nullopt);
            },
            [text] {
                QTextDocument *document = (*text)->view.document();
                document->setTextWidth(600);
                document->documentLayout()->documentSize();
                text->reset();
            }};
}

} // namespace

std::vector<std::function<void()>> pageFontPreloadSteps(const Stores &stores)
{
    std::vector<std::function<void()>> steps;
    if (const TopicPtr page = firstPageWithEntries(stores.tableOfContents.tocViews())) {
        const TopicPtr entry = firstEntryCardOf(*page);
        for (const auto &[topic, type] : {std::pair{page, CardType::head}, std::pair{entry, CardType::entry}})
            for (std::function<void()> &step : cardTextSteps(stores, topic, type))
                steps.push_back(std::move(step));
    }
    steps.push_back([] {
        // The examples' texts get the fonts made for their characters.
        const sui::FontFamilies families = exampleFontFamilies();
        for (const QFont &font :
             {SUITextView::snippetFont(1), sui::Font::body.toQFont(families, sample), sui::Font::headline.toQFont(families, sample)})
            shapeIn(font);
    });
    return steps;
}

} // namespace quillmark
