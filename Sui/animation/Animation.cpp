#include "Sui/animation/Animation.h"
#include "Sui/animation/TransactionCommits.h"
#include "Sui/state/EvaluationContext.h"

#include <algorithm>
#include <cmath>

namespace sui {

namespace {

// y of a cubic Bezier timing curve at time fraction x (control points (0,0), c0, c1, (1,1)).
double bezierValue(double x, double c0x, double c0y, double c1x, double c1y)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    auto bx = [&](double t) { return 3 * (1 - t) * (1 - t) * t * c0x + 3 * (1 - t) * t * t * c1x + t * t * t; };
    auto by = [&](double t) { return 3 * (1 - t) * (1 - t) * t * c0y + 3 * (1 - t) * t * t * c1y + t * t * t; };
    auto dbx = [&](double t) { return 3 * (1 - t) * (1 - t) * c0x + 6 * (1 - t) * t * (c1x - c0x) + 3 * t * t * (1 - c1x); };
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double err = bx(t) - x;
        const double d = dbx(t);
        if (std::abs(err) < 1e-7)
            return by(t);
        if (std::abs(d) < 1e-6)
            break;
        t -= err / d;
    }
    double lo = 0, hi = 1;
    t = x;
    for (int i = 0; i < 40; ++i) {
        if (bx(t) < x)
            lo = t;
        else
            hi = t;
        t = (lo + hi) / 2;
    }
    return by(t);
}
} // namespace

Animation Animation::defaultAnimation() { return easeInOut(0.35); }
Animation Animation::linear(double duration) { return timingCurve(0, 0, 1, 1, duration); }
Animation Animation::easeIn(double duration) { return timingCurve(0.42, 0, 1, 1, duration); }
Animation Animation::easeOut(double duration) { return timingCurve(0, 0, 0.58, 1, duration); }
Animation Animation::easeInOut(double duration) { return timingCurve(0.42, 0, 0.58, 1, duration); }

Animation Animation::timingCurve(double c0x, double c0y, double c1x, double c1y, double duration)
{
    Animation a;
    a.m_kind = Kind::bezier;
    a.m_c0x = c0x;
    a.m_c0y = c0y;
    a.m_c1x = c1x;
    a.m_c1y = c1y;
    a.m_duration = duration;
    return a;
}

Animation Animation::spring(double response, double dampingFraction, double /*blendDuration*/)
{
    // A unit-mass spring whose undamped period is `response`.
    const double omega = 2 * M_PI / std::max(response, 1e-6);
    return interpolatingSpring(1, omega * omega, 2 * dampingFraction * omega, 0);
}

Animation Animation::interactiveSpring(double response, double dampingFraction, double blendDuration)
{
    return spring(response, dampingFraction, blendDuration);
}

Animation Animation::interpolatingSpring(double mass, double stiffness, double damping, double initialVelocity)
{
    // Without mass or stiffness there is no oscillator to follow (its equations divide by zero): the
    // change is shown at once. Negative damping would grow without end; it counts as none.
    if (!(mass > 0) || !(stiffness > 0) || !std::isfinite(mass) || !std::isfinite(stiffness))
        return linear(0);
    // Numbers so far apart that the oscillator's own numbers overflow (a mass of 1e-300) are as good as none.
    const double omega0 = std::sqrt(stiffness / mass);
    const double zeta = std::max(0.0, damping) / (2 * std::sqrt(stiffness * mass));
    if (!std::isfinite(omega0) || !(omega0 > 0) || !std::isfinite(zeta * zeta))
        return linear(0);
    if (!(damping > 0) || !std::isfinite(damping))
        damping = 0;
    if (!std::isfinite(initialVelocity))
        initialVelocity = 0;
    Animation a;
    a.m_kind = Kind::spring;
    a.m_mass = mass;
    a.m_stiffness = stiffness;
    a.m_damping = damping;
    a.m_velocity = initialVelocity;
    return a;
}

Animation Animation::delay(double seconds) const
{
    Animation a = *this;
    a.m_delay += seconds;
    return a;
}

// The speed applies to the delay set before it as well: delay(2).speed(4) starts after half a second, while
// speed(4).delay(2) waits the two seconds it names.
Animation Animation::speed(double factor) const
{
    Animation a = *this;
    a.m_speed *= factor;
    if (factor > 0)
        a.m_delay /= factor;
    return a;
}

Animation Animation::repeatCount(int count, bool autoreverses) const
{
    Animation a = *this;
    a.m_repeatCount = std::max(1, count);
    a.m_autoreverses = autoreverses;
    return a;
}

Animation Animation::repeatForever(bool autoreverses) const
{
    Animation a = *this;
    a.m_repeatCount = -1;
    a.m_autoreverses = autoreverses;
    return a;
}

double Animation::baseDuration() const
{
    if (m_kind == Kind::bezier)
        return m_duration;
    // A spring is done when its envelope has decayed below a thousandth of the change.
    const double omega0 = std::sqrt(m_stiffness / m_mass);
    const double zeta = m_damping / (2 * std::sqrt(m_stiffness * m_mass));
    // Over-damped, the slow root is omega0 (zeta - sqrt(zeta^2 - 1)), written without the cancellation that
    // makes it zero (and the spring endless) for a heavily damped spring.
    const double decay = zeta < 1 ? zeta * omega0 : omega0 / (zeta + std::sqrt(zeta * zeta - 1));
    const double duration = decay > 0 ? std::log(1000.0) / decay : 10.0;
    return std::isfinite(duration) ? duration : 10.0;
}

double Animation::baseProgress(double t) const
{
    if (m_kind == Kind::bezier) {
        if (m_duration <= 0)
            return 1;
        return bezierValue(t / m_duration, m_c0x, m_c0y, m_c1x, m_c1y);
    }
    // Damped harmonic oscillator from displacement 1 to 0; progress is 1 - displacement.
    const double omega0 = std::sqrt(m_stiffness / m_mass);
    const double zeta = m_damping / (2 * std::sqrt(m_stiffness * m_mass));
    const double v0 = -m_velocity;
    double x;
    if (zeta < 1) {
        const double wd = omega0 * std::sqrt(1 - zeta * zeta);
        x = std::exp(-zeta * omega0 * t) * (std::cos(wd * t) + (zeta * omega0 + v0) / wd * std::sin(wd * t));
    } else if (zeta == 1) {
        x = std::exp(-omega0 * t) * (1 + (omega0 + v0) * t);
    } else {
        const double s = std::sqrt(zeta * zeta - 1);
        const double r1 = -omega0 / (zeta + s), r2 = -omega0 * (zeta + s);
        const double c2 = (v0 - r1) / (r2 - r1);
        const double c1 = 1 - c2;
        x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return 1 - x;
}

double Animation::progress(double elapsed) const
{
    const double t = (elapsed - m_delay) * m_speed;
    if (t <= 0)
        return 0;
    const double d = baseDuration();
    if (m_repeatCount == 1 || d <= 0)
        return t >= d ? 1.0 : baseProgress(t);
    const double runs = t / d;
    if (m_repeatCount > 0 && runs >= m_repeatCount)
        return 1.0;
    const int run = int(std::floor(runs));
    const double local = t - run * d;
    const double p = baseProgress(local);
    return (m_autoreverses && run % 2 == 1) ? 1 - p : p;
}

bool Animation::isFinished(double elapsed) const
{
    if (m_repeatCount < 0)
        return false;
    const double t = (elapsed - m_delay) * m_speed;
    return t >= baseDuration() * m_repeatCount;
}

const Transaction &currentTransaction()
{
    static const Transaction none;
    const Transaction *transaction = evaluationContext().transaction;
    return transaction ? *transaction : none;
}

namespace {
detail::TransactionStartHook g_transactionStartHook = nullptr;
} // namespace

void detail::setTransactionStartHook(TransactionStartHook hook) { g_transactionStartHook = hook; }

void withTransaction(const Transaction &transaction, const std::function<void()> &body)
{
    if (g_transactionStartHook)
        g_transactionStartHook(transaction);
    const Transaction inForce = transaction;
    const EvaluationScope scope(&EvaluationContext::transaction, &inForce);
    body();
}

void withAnimation(const std::optional<Animation> &animation, const std::function<void()> &body)
{
    Transaction t;
    t.animation = animation;
    withTransaction(t, body);
}

void withAnimation(const std::function<void()> &body) { withAnimation(Animation::defaultAnimation(), body); }

} // namespace sui
