// Board identity, status words and versions; the print-data log of a head board, the Y job origin,
// the emulation marker and the developer operations.
#include "DLL_Helper.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>

#include "Brisquet_Global.h"
#include "CCustomBoostLog.h"
#include "DLL_Internal.h"
#include "Property_Board.h"

namespace
{
// Bounds the EEPROM and head-board reads below, in milliseconds. Main_Read passes no timeout, and
// Version_Head and Version_Hardware_Head take theirs from the caller.
constexpr unsigned Identity_ReadTimeoutMs = 2000;
// Is_Board_Emulate compares the whole EEPROM word with this value, so a partial match counts as a
// real machine.
constexpr unsigned EmulationMarker = 0x12345678u;

bool Main_Read(int device, ERegAddress_Main reg, unsigned& value)
{
    return DDL_Helper::Reg_Read(device, BoardType_Main, 0, reg, value);
}

// One EEPROM parameter of the main board under the command lock.
bool MainParam_Read(int device, ERegAddress_Main address, unsigned& value)
{
    // The lock is held until the read has returned. Callers must not already hold it, because
    // std::mutex is not recursive; this applies to BoardMac_Get, Version_Hardware_Main and
    // Is_Board_Emulate, and through the last to TestFunc and Test_EEProm.
    std::lock_guard<std::mutex> hold(CBrisquet_Global::CmdLock());
    return DDL_Helper::Reg_Read(device, BoardType_Main, 0, static_cast<unsigned>(address), value, Identity_ReadTimeoutMs);
}

// Reads into a local first, so the caller's variable keeps its old value when the read fails. The
// error is logged here with register and device, which is why several callers simply return false.
bool Main_Word(int device, ERegAddress_Main reg, unsigned& value)
{
    unsigned raw = 0;
    if (!Main_Read(device, reg, raw))
    {
        KLOG(Error) << "failure: read register " << static_cast<uint32_t>(reg) << " of device " << device;
        return false;
    }
    value = raw;
    return true;
}

// Decodes two flag bits of the main-board version word, not a number: bit 2 means 6 heads, bit 3
// means 8. Bit 2 is tested first, so 0xC gives 6; with neither bit set the result is 0.
int HeadCount_Of(unsigned word)
{
    if (word & 0x4u)
        return 6;
    if (word & 0x8u)
        return 8;
    return 0;
}

// A feature bit of device's main-board version word; false also when the read fails.
bool Feature_Of(int device, unsigned bit)
{
    unsigned word = 0;
    if (!DLL_Helper::Version_Main(device, word))
    {
        KLOG(Error) << "failure: version of device " << device;
        return false;
    }
    // For a version word ending in 0x54 (binary 0101 0100), bits 4 and 6 are set and bit 7 is
    // clear: UV and wiper are present, the tray is not.
    return (word & bit) != 0;
}

// The width is a minimum, filled with leading zeros, and longer values are not cut: 0x2 with width
// 2 gives "02", 0x10 with width 1 gives "10".
std::wstring Hex(unsigned value, int width)
{
    std::wostringstream out;
    out << std::uppercase << std::hex << std::setfill(L'0') << std::setw(width) << value;
    return out.str();
}

// The developer operations that change a machine's state run on an emulated board only.
bool Emulated_Or_Refuse()
{
    // A failed read of the marker also counts as not emulated, so a board that does not answer is
    // refused too.
    if (DLL_Helper::Is_Board_Emulate())
        return true;
    KLOG(Error) << "not an emulated board";
    return false;
}
} // namespace

// ---- identity and status ---------------------------------------------------------------------------

bool DLL_Helper::BoardMac_Set(int device, EMacAddress mac)
{
    KLOG_SCOPE();
    unsigned char byte = 0;
    // The range test comes first and short-circuits, so only selectors 1 to 9 reach the byte
    // conversion. Either failure ends here, before the EEPROM is touched.
    if (static_cast<int32_t>(mac) < 1 || static_cast<int32_t>(mac) > 9 ||
        !CProperty_Board::MacAddress_2_ByteValue(mac, byte))
    {
        KLOG(Error) << "failure: MAC selector " << static_cast<int32_t>(mac);
        return false;
    }
    return CBrisquet_Global::EEprom_Set(device, 0, BoardType_Main, RegMain_EEprom_BoardMac, byte);
}

bool DLL_Helper::BoardMac_Get(int device, EMacAddress& mac)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!MainParam_Read(device, RegMain_EEprom_BoardMac, raw))
    {
        KLOG(Error) << "failure: read the MAC selector of device " << device;
        return false;
    }
    EMacAddress value = EMacAddress::None;
    // Only the low byte of the parameter counts: 0x103 is looked up as 3. A byte without a
    // matching selector is a failure, and mac is assigned only after the lookup succeeds.
    if (!CProperty_Board::ByteValue_2_MacAddress(static_cast<unsigned char>(raw & 0xFFu), value))
    {
        KLOG(Error) << "failure: MAC selector byte " << (raw & 0xFFu) << " of device " << device;
        return false;
    }
    mac = value;
    return true;
}

bool DLL_Helper::Language_Get(ELanguageType& language)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Word(0, RegMain_Language, raw))
        return false;
    // Any code other than 0 and 2 reads as Simplified Chinese. Language_Set writes only 0 or 1, so
    // a language set as Traditional reads back as Simplified, and Japanese reads back as English.
    language = raw == 0 ? ELanguageType::English
                        : (raw == 2 ? ELanguageType::Chinese_Traditional : ELanguageType::Chinese_Simplified);
    return true;
}

bool DLL_Helper::Language_Set(ELanguageType language)
{
    KLOG_SCOPE();
    unsigned code = 0;
    switch (language)
    {
    case ELanguageType::English:
    case ELanguageType::Japanese: code = 0; break;
    case ELanguageType::Chinese_Simplified:
    case ELanguageType::Chinese_Traditional: code = 1; break;
    default:
        KLOG(Error) << "languageType = " << EnumHelper::Enum2String_Eng(language);
        KLOG(Error) << "failure: the panel has no such language";
        return false;
    }
    return DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Language, code);
}

bool DLL_Helper::BoardInit_Get(bool& done)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Word(0, RegMain_BoardInit, raw))
        return false;
    // Only bit 0 carries the state; the other bits of the register are ignored.
    done = (raw & 1u) != 0;
    return true;
}

bool DLL_Helper::EmergencyStop_Get(unsigned& value)
{
    KLOG_SCOPE();
    return Main_Word(0, RegMain_EmergencyStop, value);
}

// A true result means that the register was read, not that the board is free of errors; the caller
// has to look at code itself.
bool DLL_Helper::ErrorCode_MainBoard(int device, unsigned& code)
{
    KLOG_SCOPE();
    return Main_Word(device, RegMain_ErrorCode, code);
}

bool DLL_Helper::ErrorCode_HeadBoard(int device, int headBoard, unsigned& code)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, RegHead_ErrorCode, raw, Identity_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: error code of head board " << headBoard << " on device " << device;
        return false;
    }
    code = raw;
    return true;
}

bool DLL_Helper::FWUpdate_HeadBoardIndex_Set(int device, int headBoard)
{
    KLOG_SCOPE();
    if (!DDL_Helper::Reg_Write(device, BoardType_Main, 0, RegMain_FWUpdate_HeadBoardIndex,
                               static_cast<unsigned>(headBoard)))
    {
        KLOG(Error) << "failure: write register 22 of device " << device;
        return false;
    }
    return true;
}

// ---- versions -------------------------------------------------------------------------------------

bool DLL_Helper::Version_Main(int device, unsigned& word)
{
    KLOG_SCOPE();
    return Main_Word(device, RegMain_Version, word);
}

// The type of the first argument picks the overload: an int is a device index and causes a
// register read, an unsigned is a version word already read and is only formatted. The head-count,
// UV and wiper queries follow the same rule, so a plain 0 means device 0 and 0u an empty word.
bool DLL_Helper::Version_Main(unsigned word, std::wstring& text)
{
    text = RegValue_2_VersionStr(word);
    return true;
}

bool DLL_Helper::Version_Main(int device, std::wstring& text)
{
    KLOG_SCOPE();
    unsigned word = 0;
    if (!Main_Word(device, RegMain_Version, word))
        return false;
    text = RegValue_2_VersionStr(word);
    return true;
}

bool DLL_Helper::Version_Main_HeadCount(int device, int& count)
{
    KLOG_SCOPE();
    unsigned word = 0;
    if (!Version_Main(device, word))
    {
        KLOG(Error) << "failure: version of device " << device;
        return false;
    }
    count = HeadCount_Of(word);
    return true;
}

bool DLL_Helper::Version_Main_HeadCount(unsigned word, int& count)
{
    count = HeadCount_Of(word);
    return true;
}

// False can mean either no UV or a failed read. To tell them apart, read the word with
// Version_Main and pass it to the unsigned form.
bool DLL_Helper::Version_Main_Exist_UV(int device)
{
    KLOG_SCOPE();
    return Feature_Of(device, 1u << 4);
}

bool DLL_Helper::Version_Main_Exist_UV(unsigned word)
{
    return (word & (1u << 4)) != 0;
}

bool DLL_Helper::Version_Main_Exist_Wiper(int device)
{
    KLOG_SCOPE();
    return Feature_Of(device, 1u << 6);
}

bool DLL_Helper::Version_Main_Exist_Wiper(unsigned word)
{
    return (word & (1u << 6)) != 0;
}

bool DLL_Helper::Version_Main_Exist_Tray(int device)
{
    KLOG_SCOPE();
    return Feature_Of(device, 1u << 7);
}

bool DLL_Helper::Version_Head(int device, int headBoard, std::wstring& text, unsigned timeoutMs)
{
    KLOG_SCOPE();
    unsigned word = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, RegHead_Version, word, timeoutMs))
    {
        KLOG(Error) << "failure: version of head board " << headBoard << " on device " << device;
        return false;
    }
    text = RegValue_2_VersionStr(word);
    return true;
}

bool DLL_Helper::Version_Head_HeadCount(int device, int headBoard, int& count)
{
    unsigned word = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, RegHead_Version, word, Identity_ReadTimeoutMs))
        return false;
    // On a head board the low four bits are the count itself, 0 to 15, unlike the flag bits that
    // HeadCount_Of decodes for the main board.
    count = static_cast<int>(word & 0xFu);
    return true;
}

// The date is stored with one decimal digit per hex digit, so printing each byte in hex yields it
// directly: 0x23091402 becomes "2023-09-14 (02)".
std::wstring DLL_Helper::RegValue_2_VersionStr(unsigned word)
{
    return L"20" + Hex(word >> 24, 2) + L"-" + Hex((word >> 16) & 0xFFu, 2) + L"-" + Hex((word >> 8) & 0xFFu, 2) +
           L" (" + Hex(word & 0xFFu, 2) + L")";
}

// Works byte by byte like the date form but without padding: 0x0203100A becomes
// "HW_V2.3-FW_V10(A)".
std::wstring DLL_Helper::RegValue_2_VersionStr_Hardware(unsigned word)
{
    return L"HW_V" + Hex(word >> 24, 1) + L"." + Hex((word >> 16) & 0xFFu, 1) + L"-FW_V" +
           Hex((word >> 8) & 0xFFu, 1) + L"(" + Hex(word & 0xFFu, 1) + L")";
}

// The main board keeps this word as an EEPROM parameter, so the read takes the command lock;
// Version_Hardware_Head reads a head-board register without it.
bool DLL_Helper::Version_Hardware_Main(int device, unsigned& word)
{
    unsigned raw = 0;
    if (!MainParam_Read(device, RegMain_EEprom_HardwareVersion, raw))
        return false;
    word = raw;
    return true;
}

bool DLL_Helper::Version_Hardware_Head(int device, int headBoard, unsigned& word, unsigned timeoutMs)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Head, headBoard, RegHead_HardwareVersion, raw, timeoutMs))
    {
        KLOG(Error) << "failure: hardware version of head board " << headBoard << " on device " << device;
        return false;
    }
    word = raw;
    return true;
}

// ---- print-data log, Y job origin, emulation marker ------------------------------------------------

bool DLL_Helper::PrintData_Prepare(int headBoard, int area)
{
    KLOG_SCOPE();
    if (area < 64 || area > 66)
    {
        KLOG(Error) << "failure: print-data area " << area << " (64-66)";
        return false;
    }
    // The area goes into the top byte and the address below it starts at 0: area 65 writes
    // 0x41000000. This must happen before PrintData_Log, which takes its area from this register.
    if (!DDL_Helper::Reg_Write(0, BoardType_Head, headBoard, RegHead_PrintData_LogAddress,
                               static_cast<unsigned>(area) << 24))
    {
        KLOG(Error) << "failure: write register 9 of head board " << headBoard;
        return false;
    }
    return true;
}

bool DLL_Helper::PrintData_Log(int headBoard, int firstAddress, int count)
{
    KLOG_SCOPE();
    unsigned selected = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Head, headBoard, RegHead_PrintData_LogAddress, selected, Identity_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 9 of head board " << headBoard;
        return false;
    }
    // Keeps the selected area and drops the address left by an earlier run. With area 65, first
    // address 16 and count 2, the loop writes 0x41000010 and 0x41000011.
    const unsigned prefix = selected & 0xFF000000u;
    // A count of zero or less writes nothing and returns true. A failure stops the walk, but the
    // lines logged before it remain.
    for (int k = 0; k < count; ++k)
    {
        const int address = firstAddress + k;
        const unsigned word = prefix | static_cast<unsigned>(address);
        // The address must be written before the data register is read, since it selects the word
        // that register 10 delivers. Register 9 must not change between the two calls.
        if (!DDL_Helper::Reg_Write(0, BoardType_Head, headBoard, RegHead_PrintData_LogAddress, word))
        {
            KLOG(Error) << "failure: write register 9 of head board " << headBoard;
            return false;
        }
        unsigned data = 0;
        if (!DDL_Helper::Reg_Read(0, BoardType_Head, headBoard, RegHead_PrintData_LogData, data, Identity_ReadTimeoutMs))
        {
            KLOG(Error) << "failure: read register 10 of head board " << headBoard;
            return false;
        }
        // The longest possible line is about 80 characters, so the buffer does not truncate it.
        // Zero data is printed short, as 0x0, which sets it apart from the eight-digit values.
        char line[128];
        if (data == 0)
            std::snprintf(line, sizeof(line), "HeadBoardIndex = %d,address = 0x%08x(%04d),data = 0x0", headBoard,
                          word, address);
        else
            std::snprintf(line, sizeof(line), "HeadBoardIndex = %d,address = 0x%08x(%04d),data = 0x%08x", headBoard,
                          word, address, data);
        KLOG(Info) << line;
    }
    return true;
}

bool DLL_Helper::Y_Job_Origin_Location_Set(EDirectionGeneral direction)
{
    KLOG_SCOPE();
    // Every direction other than Positive is stored as 0 and therefore reads back as Negative.
    const unsigned value = direction == EDirectionGeneral::Positive ? 1u : 0u;
    if (!DDL_Helper::Reg_Write(0, BoardType_Main, 0, RegMain_Y_Job_Origin_Location, value))
    {
        KLOG(Error) << "failure: write register 79";
        return false;
    }
    return true;
}

bool DLL_Helper::Y_Job_Origin_Location_Get(EDirectionGeneral& direction)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Word(0, RegMain_Y_Job_Origin_Location, raw))
        return false;
    direction = (raw & 1u) != 0 ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    return true;
}

bool DLL_Helper::Is_Board_Emulate()
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!MainParam_Read(0, RegMain_EEprom_EmulationMarker, raw))
    {
        KLOG(Error) << "failure: read the emulation marker";
        return false;
    }
    return raw == EmulationMarker;
}

// ---- developer operations -------------------------------------------------------------------------

bool DLL_Helper::TestFunc()
{
    KLOG_SCOPE();
    if (!Emulated_Or_Refuse())
        return true;
    // Sets bits 0 to 19: all sixteen outputs of register 12 and the first four pump bits. The
    // named output is closed afterwards, because this call writes the whole word and would undo an
    // earlier close.
    DriveOutput(0, 0xFFFFFu);
    DriveOutput_closeCertain(std::vector<std::string>{"M1_M"});
    return true;
}

bool DLL_Helper::Test_EEProm()
{
    KLOG_SCOPE();
    if (!Emulated_Or_Refuse())
        return true;
    // The seed is the time in seconds, so two runs within the same second write the same value.
    std::mt19937 engine(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    // The shift leaves 31 random bits, so the value also fits a non-negative int. One value serves
    // the whole run.
    const unsigned value = engine() >> 1;
    // Covers 1000 parameters, 0x12 to 0x3F9 inclusive, and leaves those below 0x12 alone. Results
    // are not checked, so a failed write does not stop the loop.
    for (unsigned param = 0x12; param <= 0x3F9; ++param)
        CBrisquet_Global::EEprom_Set(0, 0, BoardType_Motion, RegMotion_EEprom_Base + param, value);
    return true;
}

bool DLL_Helper::Test_SendPacket()
{
    KLOG_SCOPE();
    const auto start = std::chrono::steady_clock::now();
    uint64_t correct = 0;
    uint64_t wrong = 0;
    // Reads the version at least once and checks the time only after each read, so the elapsed
    // time printed can exceed 1000 ms by the length of the last read. The steady clock keeps the
    // duration independent of changes to the system time.
    do
    {
        std::wstring text;
        if (Version_Main(0, text))
            ++correct;
        else
            ++wrong;
    } while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "correctCount = " << correct << ",wrongCount = " << wrong << std::endl;
    std::cout << "cost time(ms) = " << elapsed << std::endl;
    return true;
}

// The parameter is unnamed and never assigned, so the caller's variable keeps its value despite
// the true result; initialise it before the call. The same holds for the other getters below.
bool DLL_Helper::BoardMacAddress_Get(EMacAddress&)
{
    return true;
}

bool DLL_Helper::FineCalibration_Get(int, int, int&)
{
    return true;
}

bool DLL_Helper::FineCalibration_Set(int, int, int)
{
    return true;
}

bool DLL_Helper::Temperature_Actual_Get(int, int, float&)
{
    return true;
}

bool DLL_Helper::Temperature_Target_Get(int, int, float&)
{
    return true;
}

bool DLL_Helper::Temperature_Target_Set(int, int, float)
{
    return true;
}
