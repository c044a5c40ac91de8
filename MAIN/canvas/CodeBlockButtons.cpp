#include "MAIN/canvas/CodeBlockButtons.h"

#include "MAIN/canvas/CanvasServices.h"
#include "MAIN/canvas/CanvasTextView.h"
#include "MAIN/canvas/CodeBlockButton.h"
#include "MAIN/canvas/CopiedText.h"
#include "MAIN/canvas/PlaygroundExport.h"
#include "MAIN/settings/Settings.h"

#include "Trestle/DarkModeState.h"
#include "Trestle/Markup.h"

#include <QAbstractButton>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace quillmark {

namespace {

constexpr qreal buttonSize = 24;
constexpr qreal copyButtonInset = 20;
constexpr qreal playButtonGap = 10;
constexpr qreal buttonDropBelowTag = 20;
constexpr qreal buttonTopBeforeLayout = 10;

} // namespace

QList<QAbstractButton *> CodeBlockButtons::buttons(QPointer<QAbstractButton> Block::*kind) const
{
    QList<QAbstractButton *> buttons;
    for (const Block &block : m_blocks)
        buttons.append(block.*kind);
    buttons.removeAll(nullptr);
    return buttons;
}

const StringMarker *CodeBlockButtons::markerOf(const QAbstractButton *button) const
{
    if (!button)
        return nullptr;
    for (const Block &block : m_blocks)
        if (block.copy == button || block.play == button)
            return &block.marker;
    return nullptr;
}

void CodeBlockButtons::addCodeBlockButtons()
{
    QTextDocument *text = m_text.document();
    QList<StringMarker> markers = StringMarker::markersOfTag(trestle::beginCodeTag, text);
    markers.append(StringMarker::markersOfTag(trestle::beginPlaygroundTag, text));
    std::stable_sort(markers.begin(), markers.end(),
                     [](const StringMarker &a, const StringMarker &b) { return a.range().location < b.range().location; });
    const trestle::DarkModeState &darkMode = m_text.services().darkMode();
    for (const StringMarker &marker : std::as_const(markers)) {
        Block block{nullptr, nullptr, marker};
        block.copy = makeCodeBlockButton(CodeBlockButtonKind::copy, darkMode, m_text.viewport());
        QAbstractButton *copyButton = block.copy;
        QObject::connect(copyButton, &QAbstractButton::clicked, &m_text, [this, copyButton]() { copyCode(copyButton); });
        if (marker.label() == QLatin1String("BEGIN PLAYGROUND")) {
            block.play = makeCodeBlockButton(CodeBlockButtonKind::playground, darkMode, m_text.viewport());
            QAbstractButton *playButton = block.play;
            QObject::connect(playButton, &QAbstractButton::clicked, &m_text, [this, playButton]() { playCode(playButton); });
        }
        // Until the text is laid out the buttons wait at the top; each layout of the card
        // moves them to their blocks.
        block.copy->move(int(m_text.width() - copyButtonInset - buttonSize), int(buttonTopBeforeLayout));
        if (block.play)
            block.play->move(block.copy->x() - int(playButtonGap + buttonSize), block.copy->y());
        m_blocks.append(block);
    }
}

void CodeBlockButtons::positionCodeBlockButtons()
{
    const qreal copyX = m_text.width() - copyButtonInset - buttonSize;
    for (const Block &block : std::as_const(m_blocks)) {
        if (!block.copy)
            continue;
        qreal top = 0;
        if (const std::optional<QRectF> tag = m_text.glyphRect(block.marker.range()))
            top = tag->top();
        const QRectF copyFrame(copyX, top + buttonDropBelowTag, buttonSize, buttonSize);
        block.copy->setGeometry(copyFrame.toRect());
        block.copy->show();
        if (block.play) {
            block.play->setGeometry(
                QRectF(copyFrame.left() - playButtonGap - buttonSize, copyFrame.top(), buttonSize, buttonSize).toRect());
            block.play->show();
        }
    }
}

void CodeBlockButtons::copyCode(QAbstractButton *sender)
{
    CanvasServices &services = m_text.services();
    // Command is Ctrl here.
    const bool commandHeld = services.keyboardModifiers().testFlag(Qt::ControlModifier);
    const bool inverse = services.settings().inverseCopyBehavior();
    const StringMarker *marker = markerOf(sender);
    if (!marker)
        return;
    const QString endPattern =
        marker->label() == QLatin1String("BEGIN CODE") ? QString(trestle::endCodePattern) : QString(trestle::endPlaygroundPattern);
    const std::unique_ptr<QTextDocument> code = marker->textUpTo(*m_text.document(), endPattern);
    if (!code)
        return;
    CopiedText::colourAsShown(*code, services.darkMode().isDark());

    QMimeData *data = nullptr;
    if (commandHeld == inverse) {
        data = CopiedText::plainText(code->toPlainText());
    } else {
        QTextCursor end(code.get());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\n"));
        data = CopiedText::richAndPlainText(*code);
        if (!data)
            return;
    }
    services.setClipboard(data);
}

void CodeBlockButtons::playCode(QAbstractButton *sender)
{
    const StringMarker *marker = markerOf(sender);
    if (!marker)
        return;
    const std::unique_ptr<QTextDocument> code = marker->textUpTo(*m_text.document(), trestle::endPlaygroundPattern);
    if (!code)
        return;
    exportPlayground(m_text.services(), code->toPlainText(), false);
}

} // namespace quillmark
