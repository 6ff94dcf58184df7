#pragma once
// Keeps the process's address space within headroom bytes of what it uses
// now, while it lives: an allocation past it fails as on a machine whose
// memory has run out.

#include <QFile>
#include <sys/resource.h>

class AddressSpaceCap
{
public:
    explicit AddressSpaceCap(qint64 headroom)
    {
        QFile status("/proc/self/status");
        qint64 used = -1;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmSize:"))
                    used = line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
            }
        }
        if (used <= 0 || getrlimit(RLIMIT_AS, &m_saved) != 0)
            return;
        struct rlimit cap = m_saved;
        const rlim_t wanted = rlim_t(used + headroom);
        if (cap.rlim_max == RLIM_INFINITY || wanted < cap.rlim_max)
            cap.rlim_cur = wanted;
        m_active = setrlimit(RLIMIT_AS, &cap) == 0;
    }
    ~AddressSpaceCap()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    AddressSpaceCap(const AddressSpaceCap &) = delete;
    AddressSpaceCap &operator=(const AddressSpaceCap &) = delete;
    bool active() const { return m_active; }

private:
    struct rlimit m_saved = {};
    bool m_active = false;
};
