#include "testsupport/SteppedAnimationClock.h"

#include <QCoreApplication>

#include <algorithm>

SteppedAnimationClock::SteppedAnimationClock() { install(); }

SteppedAnimationClock::~SteppedAnimationClock() { uninstall(); }

void SteppedAnimationClock::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

void SteppedAnimationClock::step(int milliseconds)
{
    constexpr int frame = 16;
    for (int done = 0; done < milliseconds;) {
        const int next = std::min(frame, milliseconds - done);
        m_elapsed += next;
        done += next;
        advance();
        QCoreApplication::processEvents();
    }
}
