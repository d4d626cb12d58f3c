#pragma once
// Ports as a printer program on the same computer meets them: its print-data port 9100 held, and the
// free port a test's program is seeded with.
#include <string>

namespace UiTestKit
{
// A listener of the test's own on the any-address at the port, from its making to its end, without
// SO_REUSEADDR, so that a server that binds the port beside it fails as beside a printer program.
// Where another process holds the port already, that one holds it. taken(): held by the one or the
// other; why() tells why this one is not.
class PortHold
{
public:
    explicit PortHold(int port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;
    bool taken() const { return m_fd >= 0 || m_elsewhere; }
    const std::string& why() const { return m_why; }

private:
    int m_fd = -1;
    bool m_elsewhere = false;
    std::string m_why;
};

// A port the system gives and that nobody listens on when it returns (0 when it gave none).
int freePort();
// Whether some socket of this computer listens on the port on the IPv4 any-address (/proc/net/tcp).
bool portListening(int port);
} // namespace UiTestKit
