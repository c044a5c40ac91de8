#pragma once

namespace quillmark {

class AlertPresenter;
class TocStorage;

// Tells the user, in one alert, which lists of the documentation could not be read and why: the
// sidebar goes on without them, where they would otherwise vanish without a word. Nothing when
// every list was read.
void tellUnreadableDocumentation(const TocStorage &tableOfContents, AlertPresenter &alerts);

} // namespace quillmark
