#include "MAIN/canvas/PageWidgets.h"

#include "MAIN/canvas/CanvasView.h"

namespace quillmark {

CanvasView *PageWidgets::canvasView() const { return m_scrollView ? qobject_cast<CanvasView *>(m_scrollView->widget()) : nullptr; }

} // namespace quillmark
