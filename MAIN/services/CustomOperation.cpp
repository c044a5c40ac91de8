#include "MAIN/services/CustomOperation.h"

#include <QtGlobal>

namespace quillmark {

CustomOperation::CustomOperation(QObject *parent) : QObject(parent) {}

CustomOperation::~CustomOperation() = default;

void CustomOperation::cancel() { m_cancelled = true; }

void CustomOperation::start()
{
    if (m_finished || m_executing)
        return;
    if (m_cancelled) {
        finish();
        return;
    }
    m_executing = true;
    emit executingChanged();
    main_logic();
}

void CustomOperation::finish()
{
    if (m_finished)
        return;
    if (m_executing) {
        m_executing = false;
        emit executingChanged();
    }
    m_finished = true;
    emit finishedChanged();
}

void CustomOperation::main_logic() { qFatal("main_logic() has not been implemented"); }

} // namespace quillmark
