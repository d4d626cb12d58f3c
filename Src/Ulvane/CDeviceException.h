#pragma once
// The one exception the transport devices and the board objects raise; what() carries the text the
// caller logs (for example "_USB_VendRequest_REG: fatal error!!!" or the name of a motor operation).
#include <stdexcept>
#include <string>

class CDeviceException : public std::runtime_error
{
public:
    explicit CDeviceException(const std::string& text) : std::runtime_error(text) {}
    explicit CDeviceException(const char* text) : std::runtime_error(text) {}
};
