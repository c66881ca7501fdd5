// Test processes run in parallel against one X server, whose key grabs and lock keys are
// shared: the hot-key tests of every process take turns through this lock.
#pragma once

#include <QByteArray>
#include <QDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TestSupport {

class DisplayTurn {
public:
    DisplayTurn()
    {
        const QByteArray path = QDir::temp()
                                    .filePath(QStringLiteral("orv-velmo-hotkey-tests-%1.lock")
                                                  .arg(qEnvironmentVariable("DISPLAY")))
                                    .toLocal8Bit();
        m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_descriptor >= 0)
            ::flock(m_descriptor, LOCK_EX);
    }
    ~DisplayTurn()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace TestSupport
