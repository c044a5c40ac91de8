#include "MAIN/services/SessionBus.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmark {

namespace {

// Sets an environment variable for one scope, or removes it for a null value.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// Only a session without any bus gets the address that fails at once; a named bus, or one at its
// usual place, is left to be found as before.
TEST(SessionBus, NeverLaunchNamesTheUsualPlaceOnlyWhereNoBusIsKnown)
{
    struct Case {
        const char *name;
        QByteArray address;
        bool socketInRuntimeFolder;
        bool namedBefore;
        QByteArray addressAfter;
    };
    const Case cases[] = {
        {"no bus anywhere", QByteArray(), false, false, "unix:runtime=yes"},
        {"an empty address counts as none", QByteArray(""), false, false, "unix:runtime=yes"},
        {"a named bus is kept", "unix:path=/run/some/bus", false, true, "unix:path=/run/some/bus"},
        {"a bus at the usual place is found there", QByteArray(), true, true, QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir runtime;
        ASSERT_TRUE(runtime.isValid());
        if (c.socketInRuntimeFolder) {
            QFile socket(runtime.filePath(QStringLiteral("bus")));
            ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
        }
        const ScopedVariable runtimeFolder("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.address);

        EXPECT_EQ(SessionBus::isNamed(), c.namedBefore);
        SessionBus::neverLaunch();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.addressAfter);
        EXPECT_TRUE(SessionBus::isNamed());
    }
}

} // namespace quillmark
