#pragma once
// One board of the register monitor and its registers, as the register-monitor settings list them and
// the register pages and the register-polling thread copy them. The board type is the 32-bit value of
// the packet link's EBoardType (1 main board, 3 head board, 4 motion board), which the store does not
// see: its users convert it.
#include <cstdint>
#include <string>
#include <vector>

// One register row.
struct SRegParam
{
    std::string name;      // GBK text
    uint32_t address = 0;  // the board's register address
    uint32_t value = 0;    // the last value read or written
    bool readOk = false;   // the outcome of the last access
    bool operator==(const SRegParam&) const = default;
};

struct SRegParam_Board
{
    std::string name;          // GBK text, the page's title
    int32_t deviceIndex = 0;   // the data channel (first argument of every register access)
    int32_t boardType = 0;     // EBoardType
    int32_t boardIndex = 0;
    std::vector<SRegParam> regParam_list; // in display order
    bool operator==(const SRegParam_Board&) const = default;
};
