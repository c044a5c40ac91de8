#pragma once

#include <QObject>
#include <QDBusVariant>
#include <QVariant>

#include <memory>
#include <optional>

class QDBusConnection;
class QDBusMessage;

namespace quillmark {

// The desktop's preferred colour scheme, read from the freedesktop settings portal
// ("org.freedesktop.appearance" "color-scheme": 0 no preference, 1 dark, 2 light).
// The first answer arrives asynchronously, so a missing or slow portal never delays
// start-up; until then, and without a portal, the desktop counts as light.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);
    ~DesktopColorScheme() override;

    // Asks the portal once and follows its change signal from then on. A pool thread waits for
    // the bus connection and asks; the answer and the changes arrive on this object's thread.
    void start();
    // Connects to the session bus on a pool thread, so that start() finds the connection made
    // instead of waiting for the bus's greeting. Call once the application object exists.
    static void connectInBackground();

    // True when the desktop prefers dark.
    bool prefersDark() const { return m_prefersDark; }

    // The meaning of one portal value (the value may arrive wrapped in variants).
    static std::optional<bool> prefersDarkFromPortalValue(const QVariant &value);

    // For tests and for desktops that say so another way.
    void setPrefersDark(bool dark);

signals:
    void changed(bool prefersDark);

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
    void portalAnswered(const QDBusMessage &reply);

private:
    // This object as the pool thread that asks the portal reaches it; cleared when it goes.
    struct Reach;

    // Follows the portal's change signal and asks for the current value, on any thread.
    void askPortal(QDBusConnection &bus);

    bool m_prefersDark = false;
    bool m_started = false;
    std::shared_ptr<Reach> m_reach;
};

} // namespace quillmark
