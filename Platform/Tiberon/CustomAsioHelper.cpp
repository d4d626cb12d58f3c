/*
 * Sends a whole buffer over a socket in one synchronous call and reports success as a bool,
 * logging a failure.
 */
#include "CustomAsioHelper.h"

#include "CCustomBoostLog.h"

#include <boost/asio/write.hpp>

bool CustomAsioHelper::write_buffer(boost::asio::ip::tcp::socket& socket, const void* data, size_t n)
{
    KLOG_SCOPE();
    if (n > 0 && !data)
    {
        KLOG(Error) << "failure: socket write of " << n << " bytes without data";
        return false;
    }
    boost::system::error_code ec;
    // asio::write repeats partial sends until all bytes are out or an error occurs; with ec passed
    // it reports instead of throwing.
    const size_t written = boost::asio::write(socket, boost::asio::buffer(data, n), ec);
    if (ec || written != n)
    {
        KLOG(Error) << "failure: socket write: " << written << " of " << n << " bytes sent: " << ec.message();
        return false;
    }
    return true;
}
