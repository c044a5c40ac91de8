#pragma once

#include "MAIN/services/CustomOperation.h"

#include <QList>
#include <QObject>

#include <deque>
#include <memory>

namespace quillmark {

// A serial queue on the Qt event loop: one operation at a time, each started on a later
// turn of the loop than the one that added it, the next only once the current one has
// finished. The queue keeps an operation alive until it has finished.
class OperationQueue : public QObject {
    Q_OBJECT

public:
    explicit OperationQueue(QObject *parent = nullptr);
    ~OperationQueue() override;

    // The queue of the GUI thread.
    static OperationQueue &main();

    void addOperation(std::shared_ptr<CustomOperation> operation);
    void cancelAllOperations();

    // Waiting and executing operations, in queue order.
    QList<std::shared_ptr<CustomOperation>> operations() const;
    int operationCount() const;

private:
    void scheduleNext();
    void startNext();
    void currentFinished();

    std::deque<std::shared_ptr<CustomOperation>> m_waiting;
    std::shared_ptr<CustomOperation> m_current;
    bool m_startScheduled = false;
};

} // namespace quillmark
