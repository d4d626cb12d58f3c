#pragma once
// Records of the board packet protocol. Every packet begins with a 4-byte common head: the total
// size minus 2 big-endian, then the packet kind little-endian. All other multi-byte fields are
// little-endian, which is also the host's order (checked below), so the records hold them natively.
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "packet records hold their fields little-endian");

// The board a register belongs to on the packet link (names in EBoardType_Names.h).
enum EBoardType : int32_t
{
    BoardType_None = 0, // "All"
    BoardType_Main = 1,
    BoardType_Splitter = 2,
    BoardType_Head = 3,
    BoardType_Motion = 4,
    BoardType_Key_Lcd = 5,
    BoardType_Boot = 6,
    BoardType_Extend_0 = 7,
    BoardType_Extend_1 = 8,
    BoardType_Extend_2 = 9,
};

// Command code of a command request. Flash commands use the whole word: top byte the board kind and
// operation, low 24 bits the flash address; the packets carry any value unchanged.
enum EPc2Board_Cmd : uint32_t
{
    Pc2Board_Print_Data_Clear = 1,
    Pc2Board_LCDControl = 2,
    Pc2Board_Motor2Origin = 3,
    Pc2Board_Move_Start = 4,
    Pc2Board_Move_Stop = 5,
    Pc2Board_VoltageSet = 6,
    Pc2Board_TemperatureSet = 7,
    Pc2Board_EEprom_Write = 13,
    Pc2Board_EEprom_Read = 15,
    Pc2Board_Print_Job_Start = 32,
    Pc2Board_Print_Band_Data_Start = 33,
    Pc2Board_Print_Band = 34,
    Pc2Board_Print_Cancel = 35,
    Pc2Board_Print_Pause = 36,
    Pc2Board_Print_Resume = 37,
    Pc2Board_Print_Complete = 38,
};

#pragma pack(push, 1)

// Address of one board register.
struct SRegInfo_Read
{
    uint8_t boardType = 0;   // an EBoardType
    uint8_t boardIndex = 0;
    uint8_t reserved[2] = {}; // always sent as zero
    uint32_t address = 0;
};

struct SRegInfo_Write
{
    SRegInfo_Read regInfo;
    uint32_t value = 0;
};

// One word of firmware-update packet information, carried unchanged.
struct SUFWAppPacketInfo
{
    uint32_t info = 0;
};

struct SPacketHeader_Common
{
    uint8_t lengthBE[2]; // total size minus 2, most significant byte first
    uint16_t flag;

    uint16_t Length_Get() const { return static_cast<uint16_t>((lengthBE[0] << 8) | lengthBE[1]); }
};

struct SPacketHeader_Print
{
    SPacketHeader_Common head;
    uint32_t frameNumber; // frame within the band, from 0
    uint32_t bandIndex;
};

struct SPacketHeader_Cmd
{
    SPacketHeader_Common head;
    int32_t sequence;
    uint32_t reserved;
    uint32_t command; // an EPc2Board_Cmd
};

struct SPacketHeader_RReg
{
    SPacketHeader_Common head;
    uint8_t reserved[8];
    SRegInfo_Read regInfo;
};

struct SPacketHeader_WReg
{
    SPacketHeader_Common head;
    uint8_t reserved[8];
    SRegInfo_Write regInfo;
};

struct SPacketHeader_UFWApp
{
    SPacketHeader_Common head;
    SUFWAppPacketInfo info;
};

struct SPacketHeaderInfo
{
    SPacketHeader_Common head;
    uint8_t reserved[8];
};

// Automatic status report; bytes 4 to 43 are the board's status words, decoded by the report parser.
struct SPacketHeader_AutoReport
{
    SPacketHeader_Common head;
    uint8_t status[40];
};

#pragma pack(pop)

static_assert(sizeof(SRegInfo_Read) == 8);
static_assert(sizeof(SRegInfo_Write) == 12);
static_assert(sizeof(SUFWAppPacketInfo) == 4);
static_assert(sizeof(SPacketHeader_Common) == 4);
static_assert(sizeof(SPacketHeader_Print) == 12);
static_assert(sizeof(SPacketHeader_Cmd) == 16);
static_assert(sizeof(SPacketHeader_RReg) == 20);
static_assert(sizeof(SPacketHeader_WReg) == 24);
static_assert(sizeof(SPacketHeader_UFWApp) == 8);
static_assert(sizeof(SPacketHeaderInfo) == 12);
static_assert(sizeof(SPacketHeader_AutoReport) == 44);
