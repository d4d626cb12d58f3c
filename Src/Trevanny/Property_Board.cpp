#include "Property_Board.h"

#include "CCustomBoostLog.h"
#include "ExpandBuffer.h"

const uint8_t CProperty_Board::ms_bolardFlag[6] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0x01};
const uint8_t CProperty_PC::ms_pcFlag[6] = {0xA1, 0xB1, 0xC1, 0xD1, 0xE1, 0x11};

namespace
{
bool MacNumber_IsValid(int number)
{
    return number >= static_cast<int>(EMacAddress::Mac_1) && number <= static_cast<int>(EMacAddress::Mac_9);
}
} // namespace

bool CProperty_Board::MacData_Get(EMacAddress which, ExpandBuffer& out)
{
    KLOG_SCOPE();
    const int number = static_cast<int>(which);
    if (!out.buffer(ms_bolardFlag, MacData_Size()))
    {
        KLOG(Error) << "failure: copying the board MAC address";
        return false;
    }
    out.m_buffer[5] = MacNumber_IsValid(number) ? static_cast<uint8_t>(number) : 0;
    return true;
}

bool CProperty_Board::ByteValue_2_MacAddress(unsigned char value, EMacAddress& out)
{
    KLOG_SCOPE();
    if (!MacNumber_IsValid(value))
    {
        KLOG(Error) << "failure: board MAC number " << int{value} << " outside 1..9";
        return false;
    }
    out = static_cast<EMacAddress>(value);
    return true;
}

bool CProperty_Board::MacAddress_2_ByteValue(EMacAddress which, unsigned char& out)
{
    KLOG_SCOPE();
    const int number = static_cast<int>(which);
    if (!MacNumber_IsValid(number))
    {
        KLOG(Error) << "failure: MAC address selector " << number << " outside Mac_1..Mac_9";
        return false;
    }
    out = static_cast<unsigned char>(number);
    return true;
}
