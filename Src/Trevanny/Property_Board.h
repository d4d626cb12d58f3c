#pragma once
// Fixed link (MAC) addresses of the boards and of the PC on the packet link.
#include "EMacAddress.h"

#include <cstdint>

class ExpandBuffer;

class CProperty_Base
{
public:
    // Bytes of a MAC address.
    static int MacData_Size() { return 6; }
};

class CProperty_Board : public CProperty_Base
{
public:
    // The board template with byte 5 set to the board's number: 1..9 for Mac_1..Mac_9, 0 otherwise.
    static bool MacData_Get(EMacAddress which, ExpandBuffer& out);
    // 1..9 give Mac_1..Mac_9; any other byte is logged as a failure, out unchanged.
    static bool ByteValue_2_MacAddress(unsigned char value, EMacAddress& out);
    // Mac_1..Mac_9 give 1..9; anything else is logged as a failure, out unchanged.
    static bool MacAddress_2_ByteValue(EMacAddress which, unsigned char& out);

private:
    static const uint8_t ms_bolardFlag[6];
};

class CProperty_PC : public CProperty_Base
{
public:
    static const unsigned char* MacData_Get() { return ms_pcFlag; }

private:
    static const uint8_t ms_pcFlag[6];
};
