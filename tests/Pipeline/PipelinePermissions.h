#pragma once
// While it lives, the calling thread meets file permissions as a user that is not root does: its
// effective capabilities that bypass mode bits are dropped (a thread's own, not the process's); threads
// it starts meanwhile keep that for good. Tests run as root in CI; the front ends delete hot-folder
// files on their UI thread (the queue's own scan on its thread), so a folder without its write bit
// then holds a file that cannot be deleted there. Header only: a test binary takes it from this folder
// without linking the pipeline harness.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace pipeline
{
class CThreadPermissionsKept
{
public:
    CThreadPermissionsKept()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        m_effective = data[0].effective;
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_dropped = ::syscall(SYS_capset, &header, data) == 0;
    }
    ~CThreadPermissionsKept()
    {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        data[0].effective = m_effective;
        ::syscall(SYS_capset, &header, data);
    }
    CThreadPermissionsKept(const CThreadPermissionsKept&) = delete;
    CThreadPermissionsKept& operator=(const CThreadPermissionsKept&) = delete;

    // False when the capabilities could not be dropped (the test then proves nothing).
    bool Dropped() const { return m_dropped; }

private:
    uint32_t m_effective = 0;
    bool m_dropped = false;
};
} // namespace pipeline
