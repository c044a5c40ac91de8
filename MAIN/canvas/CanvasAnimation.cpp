#include "MAIN/canvas/CanvasAnimation.h"

#include <QEasingCurve>
#include <QObject>
#include <QPropertyAnimation>

#include <memory>
#include <vector>

namespace quillmark {

namespace {

// The animations of one group; its completion runs when the last of them has ended.
struct Group {
    double duration = 0;
    int running = 0;
    bool changesDone = false;
    std::function<void()> completion;
};

std::vector<std::shared_ptr<Group>> &groups()
{
    static std::vector<std::shared_ptr<Group>> stack;
    return stack;
}

QByteArray animationName(const char *property) { return QByteArrayLiteral("CanvasAnimation:") + property; }

void finishOne(const std::shared_ptr<Group> &group)
{
    --group->running;
    if (group->changesDone && group->running == 0 && group->completion) {
        const std::function<void()> completion = std::move(group->completion);
        group->completion = nullptr;
        completion();
    }
}

QPropertyAnimation *runningAnimation(const QObject *target, const char *property)
{
    return target->findChild<QPropertyAnimation *>(QString::fromLatin1(animationName(property)), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace CanvasAnimation {

void runGroup(double duration, const std::function<void()> &changes, const std::function<void()> &completion)
{
    auto group = std::make_shared<Group>();
    group->duration = duration;
    group->completion = completion;
    groups().push_back(group);
    if (changes)
        changes();
    groups().pop_back();
    group->changesDone = true;
    if (group->running == 0 && group->completion) {
        const std::function<void()> done = std::move(group->completion);
        group->completion = nullptr;
        done();
    }
}

double currentDuration() { return groups().empty() ? 0 : groups().back()->duration; }

void setNow(QObject *target, const char *property, const QVariant &value)
{
    if (!target)
        return;
    if (QPropertyAnimation *previous = runningAnimation(target, property)) {
        previous->setObjectName(QString());
        previous->stop();
    }
    target->setProperty(property, value);
}

void set(QObject *target, const char *property, const QVariant &value)
{
    const double duration = currentDuration();
    if (!target || duration <= 0) {
        setNow(target, property, value);
        return;
    }
    const QVariant current = target->property(property);
    if (QPropertyAnimation *previous = runningAnimation(target, property)) {
        previous->setObjectName(QString());
        previous->stop();
    }
    if (current == value)
        return;
    auto *animation = new QPropertyAnimation(target, property, target);
    animation->setObjectName(QString::fromLatin1(animationName(property)));
    animation->setDuration(int(duration * 1000));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(current);
    animation->setEndValue(value);
    const std::shared_ptr<Group> group = groups().back();
    ++group->running;
    // Stopped covers every end: run to its value, replaced by a newer change, or gone
    // with its object.
    QObject::connect(animation, &QAbstractAnimation::stateChanged, animation, [group](QAbstractAnimation::State state) {
        if (state == QAbstractAnimation::Stopped)
            finishOne(group);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QVariant targetValue(const QObject *target, const char *property)
{
    if (!target)
        return {};
    if (const QPropertyAnimation *running = runningAnimation(target, property))
        return running->endValue();
    return target->property(property);
}

} // namespace CanvasAnimation

} // namespace quillmark
