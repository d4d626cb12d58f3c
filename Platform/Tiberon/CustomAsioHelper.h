#pragma once
// Include only where a socket is already in use: it brings in boost.asio.
#include <boost/asio/ip/tcp.hpp>
#include <cstddef>

class CustomAsioHelper
{
public:
    // True when all n bytes went out on the connected socket.
    static bool write_buffer(boost::asio::ip::tcp::socket& socket, const void* data, size_t n);
};
