#pragma once
// What an update is asked to do: the board on which link channel gets which update file.
#include <cstdint>
#include <string>

class UpdateFWProcedure
{
public:
    struct SInParam
    {
        int32_t channelIndex = 0;
        int32_t boardType = 0; // an EBoardType
        int32_t headBoardIndex = 0;
        std::wstring filePath;

        bool operator==(const SInParam&) const = default;
    };
};
