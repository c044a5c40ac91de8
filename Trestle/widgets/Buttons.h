#pragma once

class QToolButton;
class QWidget;

namespace trestle {

// The image buttons placed beside code blocks: the asset image "copy-button-fill" with
// the tooltip "Copy to Clipboard", and "playground-fill" with "Run on Playground".
// The caller connects clicked() and positions the button.
QToolButton *makeCopyButton(QWidget *parent = nullptr);
QToolButton *makePlaygroundButton(QWidget *parent = nullptr);

} // namespace trestle
