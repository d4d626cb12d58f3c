#pragma once
// The one packet of the USB machines' station protocol: requests, replies and reports alike, 309 bytes,
// byte-packed, little-endian, without header, length or checksum. `index` sits unaligned at byte 1 and is
// read and written through memcpy only.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::endian::native == std::endian::little, "the station packet is little-endian on the wire");

#pragma pack(push, 1)
struct SSocketPacketData
{
    static constexpr size_t TailSize = 300;
    uint8_t cmd = 0xFF;
    uint8_t index[4] = {};
    float value = 0.0f;
    uint8_t tail[TailSize] = {};

    uint32_t Index_Get() const
    {
        uint32_t v = 0;
        std::memcpy(&v, index, sizeof v);
        return v;
    }
    void Index_Set(uint32_t v) { std::memcpy(index, &v, sizeof v); }
    void Tail_Clear() { std::memset(tail, 0, sizeof tail); }
};
#pragma pack(pop)

static_assert(sizeof(SSocketPacketData) == 309, "station packet size");
static_assert(offsetof(SSocketPacketData, index) == 1 && offsetof(SSocketPacketData, value) == 5 &&
                  offsetof(SSocketPacketData, tail) == 9,
              "station packet layout");
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "the value is an IEEE 754 float32");

// Commands of the station (`cmd` of a request) and the two reports.
enum class EStationCommand : uint8_t
{
    Print_Start = 0,
    Print_Pause = 1,
    Print_Resume = 2,
    Print_Cancel = 3,
    Move_Relative = 4,
    Move_Absloute = 5,
    Move_Stop = 6,
    Motor_Position = 7,
    Fallowmere = 8,
    JobState = 9,
    Home = 10,
    Print_TestStatus = 11,
    Clean = 12,
    Machine_Status = 13,
    ErrorCode = 14,
    SetMargin = 15,
    GetMargin = 16,
    AddFile = 17,
    SetTrigger = 18,
    Report_MoveDone = 19,
    Report_JobEvent = 20,
};

// Codes of the network-board machines' station protocol: a 32-bit code in, 8 bytes out.
enum class ECommand_External : uint32_t
{
    ErrorCode = 1,
    Fallowmere = 2,
    Print_Pause = 3,
    Print_Resume = 4,
    Print_Cancel = 5,
    GetPosition_Y = 6,
    Status_MotorBusy_Y = 7,
    Clean = 9,
    Main_Board_Sensor = 10,
};
