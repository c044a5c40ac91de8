#include "MAIN/services/AlertPresenter.h"

namespace quillmark {

AlertPresenter::AlertPresenter() = default;

AlertPresenter::~AlertPresenter() = default;

void AlertPresenter::presentLater(const AlertRequest &request)
{
    QMetaObject::invokeMethod(
        &m_laterQueue, [this, request] { present(request, {}); }, Qt::QueuedConnection);
}

void AlertPresenter::presentLaterOnce(const QString &subject, const AlertRequest &request)
{
    if (m_subjectsTold.contains(subject))
        return;
    m_subjectsTold.insert(subject);
    presentLater(request);
}

void AlertPresenter::forget(const QString &subject) { m_subjectsTold.remove(subject); }

QString AlertPresenter::defaultSuppressionTitle() { return QObject::tr("Do not show this message again"); }

} // namespace quillmark
