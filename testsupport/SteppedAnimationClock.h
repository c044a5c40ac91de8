#pragma once

#include <QAnimationDriver>

// The clock of Qt's animations (and of everything timed through them) for a test: while the
// object lives, animations move only when the test steps the clock, frame by frame, and
// events are handled between frames.
class SteppedAnimationClock : public QAnimationDriver {
public:
    SteppedAnimationClock();
    ~SteppedAnimationClock() override;

    // Moves the clock on by milliseconds, in frames of at most 16 ms.
    void step(int milliseconds);

    qint64 elapsed() const override { return m_elapsed; }

protected:
    // Qt counts the driver's time from each start.
    void start() override;

private:
    qint64 m_elapsed = 0;
};
