#pragma once
// Names one input line of a board: the board kind, the board's index and the bit of the input in the
// board's sensor word. Stored by the sensor settings and read by the automatic-report values.
#include <cstdint>

// The packet link's board kinds (1 main, 3 head, 4 motion), defined with the packet classes.
enum EBoardType : int32_t;

struct SSensorParam_Key
{
    SSensorParam_Key();
    SSensorParam_Key(EBoardType boardType, int32_t boardIndex, int32_t bitNumber);
    ~SSensorParam_Key();
    SSensorParam_Key(const SSensorParam_Key&) = default;
    SSensorParam_Key& operator=(const SSensorParam_Key&) = default;
    bool operator==(const SSensorParam_Key&) const = default;

    EBoardType boardType;   // first field: the board kind
    int32_t boardIndex = 0; // 0 for the main board
    int32_t bitNumber = 0;  // bit in the board's sensor word; negative: not wired
};
