#pragma once

#include <QEvent>
#include <QList>

#include <functional>
#include <memory>

class QObject;

// Watches input events of the given types anywhere in the program and hands each to
// the handler. (A desktop client cannot see other programs' input; within this one it
// sees everything.) Nothing starts one today; the application delegate keeps an empty slot.
class GlobalMonitor
{
public:
    using Handler = std::function<void(QEvent *)>;

    GlobalMonitor(QList<QEvent::Type> mask, Handler handler);
    ~GlobalMonitor();

    void start();
    void stop();
    bool isRunning() const { return m_monitor != nullptr; }

private:
    QList<QEvent::Type> m_mask;
    Handler m_handler;
    std::unique_ptr<QObject> m_monitor;
};
