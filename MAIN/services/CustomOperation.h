#pragma once

#include <QObject>

namespace quillmark {

// The base of operations that keep running after start() has returned: the operation
// counts as executing until its subclass calls finish(), possibly from a later callback.
// executingChanged() and finishedChanged() tell the queue (and anyone else) about each
// state change, executing first.
class CustomOperation : public QObject {
    Q_OBJECT

public:
    explicit CustomOperation(QObject *parent = nullptr);
    ~CustomOperation() override;

    bool isExecuting() const { return m_executing; }
    bool isFinished() const { return m_finished; }
    bool isCancelled() const { return m_cancelled; }

    // Cancelling before the start makes start() finish at once without running the work;
    // a running subclass checks isCancelled() itself where it cares.
    void cancel();

    virtual void start();
    virtual void finish();

signals:
    void executingChanged();
    void finishedChanged();

protected:
    // The work; every subclass overrides it.
    virtual void main_logic();

private:
    bool m_finished = false;
    bool m_executing = false;
    bool m_cancelled = false;
};

} // namespace quillmark
