/*
 * Opens IPv4 listening sockets to occupy a port or find a free one, and reads the kernel's socket
 * table to see whether a port is listened on. PortHold and freePort share one helper that binds
 * and listens. PortHold keeps the socket until its destructor, while freePort asks for port 0,
 * reads the number back and closes the socket.
 */
#include "UiPortHold.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace UiTestKit
{
namespace
{
int uiPortHold_listener(int port, int& error)
{
    // Not inherited: a program the test starts must not hold the port after the test.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
    {
        // Saved before close, which may change errno.
        error = errno;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

PortHold::PortHold(int port)
{
    int error = 0;
    m_fd = uiPortHold_listener(port, error);
    // Other errors, such as EACCES on a privileged port, leave taken() false.
    m_elsewhere = m_fd < 0 && error == EADDRINUSE;
    if (m_fd < 0)
        m_why = std::strerror(error);
}

PortHold::~PortHold()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int freePort()
{
    int error = 0;
    const int fd = uiPortHold_listener(0, error);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int port = ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? ntohs(address.sin_port) : 0;
    ::close(fd);
    return port;
}

bool portListening(int port)
{
    // Lines "sl local_address rem_address st ...": the local address 00000000:<port in hex>, state 0A.
    std::ifstream table("/proc/net/tcp");
    char local[32];
    // The table prints four upper-case hex digits: port 9100 gives 00000000:238C.
    std::snprintf(local, sizeof local, "00000000:%04X", port);
    std::string line;
    // Skips the column titles.
    std::getline(table, line);
    while (std::getline(table, line))
    {
        char address[64] = {}, remote[64] = {}, state[8] = {};
        if (std::sscanf(line.c_str(), "%*s %63s %63s %7s", address, remote, state) == 3 && std::strcmp(address, local) == 0 &&
            std::strcmp(state, "0A") == 0)
            return true;
    }
    return false;
}
} // namespace UiTestKit
