#include "Sui/text/DocumentText.h"

#include "Sui/views/colors/Color.h"
#include "Sui/graph/Node.h"
#include "Sui/render/RenderContext.h"
#include "Sui/text/TextSelection.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace sui {

namespace {

struct DocumentDrawing final : DisplayDrawing {
    ShownDocument shown;
    QRectF bounds;
    QColor text;
    QColor selection;

    void paint(QPainter &painter) const override
    {
        const QTextDocument *document = shown.document.get();
        if (!document)
            return;
        painter.save();
        painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(shown.origin);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = bounds.translated(-shown.origin);
        context.palette.setColor(QPalette::Text, text);
        if (shown.selectionStart < shown.selectionEnd) {
            // The layout only reads the cursor's positions; it changes nothing in the document.
            QTextCursor chosen(const_cast<QTextDocument *>(document));
            chosen.setPosition(shown.selectionStart);
            chosen.setPosition(shown.selectionEnd, QTextCursor::KeepAnchor);
            QAbstractTextDocumentLayout::Selection area;
            area.cursor = chosen;
            area.format.setBackground(selection);
            context.selections.append(area);
        }
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }

    std::size_t signature() const override
    {
        std::size_t h = std::hash<const void *>{}(shown.document.get());
        for (const double v : {shown.origin.x(), shown.origin.y(), bounds.width(), bounds.height()})
            h = h * 31 + std::hash<double>{}(v);
        for (const std::uint64_t v : {std::uint64_t(shown.selectionStart), std::uint64_t(shown.selectionEnd), shown.revision,
                                      std::uint64_t(text.rgba()), std::uint64_t(selection.rgba())})
            h = h * 31 + std::hash<std::uint64_t>{}(v);
        return h;
    }
};

class DocumentTextImpl final : public ViewImpl {
public:
    explicit DocumentTextImpl(std::function<ShownDocument(const Size &)> shown) : m_shown(std::move(shown)) {}
    const char *name() const override { return "DocumentText"; }
    Size sizeThatFits(Node &, const ProposedSize &proposal) const override { return proposal.replacingUnspecified(); }
    void render(Node &node, RenderContext &context) const override
    {
        if (!m_shown)
            return;
        auto drawing = std::make_shared<DocumentDrawing>();
        const Size size = node.presentedFrame().size();
        drawing->shown = m_shown(size);
        if (!drawing->shown.document)
            return;
        const ColorScheme scheme = node.environment().get(env::colorScheme);
        drawing->bounds = QRectF(QPointF(0, 0), QSizeF(size.width(), size.height()));
        drawing->text = Color::primary.resolve(scheme);
        drawing->selection = selectedTextBackground(scheme);
        const QRectF bounds = drawing->bounds;
        context.drawControl(std::move(drawing), bounds);
    }

private:
    std::function<ShownDocument(const Size &)> m_shown;
};

} // namespace

View DocumentText(std::function<ShownDocument(const Size &)> shown) { return View(std::make_shared<DocumentTextImpl>(std::move(shown))); }

} // namespace sui
