// The operations manager's serial exchanges with the operator panel and the head controllers (frames
// relayed by the main board), and the origin-revise record in the main board's flash.
//
// Every exchange first tests its gates, in this order and as it lists them: S the simulation flag (true
// at once, nothing sent), U the USB device (missing: false), R the machine-ready byte (zero: false).
// A refusing gate sends and logs nothing. A read the transport fails (no answer, a bad check, or a
// length byte other than the count asked for) is a failed attempt.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "CCustomBoostLog.h"
#include "CDevOperationMagr.h"
#include "CMainBoardDefault.h"
#include "CMainBoardDoubleFiber.h"
#include "CTiberonClock.h"

namespace
{
enum EGate : unsigned
{
    GateS = 1u,
    GateU = 2u,
    GateR = 4u,
};

using Frame = std::vector<uint8_t>;
using Answer = std::array<uint8_t, 16>;

constexpr int PlainWait = 30;  // wait value of a plain serial read
constexpr int CrcWait = 1000;  // wait value of a read of the alternative panel

// The answer of a refusing gate; nullopt when every gate listed passes.
std::optional<bool> Gates_Refuse(unsigned gates)
{
    if ((gates & GateS) != 0 && CDevOperationMagr::Simulate_Get())
        return true;
    if ((gates & GateU) != 0 && CDevOperationMagr::Usb_Get() == nullptr)
        return false;
    if ((gates & GateR) != 0 && CDevOperationMagr::m_nMachReadyStatus.load() == 0)
        return false;
    return std::nullopt;
}

CUSBDeviceVirtual& Usb()
{
    return *CDevOperationMagr::Usb_Get();
}

// A head-controller frame: its six leading bytes, 8 data bytes from byte 6 when given, zeros; the
// transport completes the sum in the last byte.
Frame Frame_Head(size_t length, const std::array<uint8_t, 6>& head, const uint8_t* data)
{
    Frame frame(length, 0);
    std::copy(head.begin(), head.end(), frame.begin());
    if (data != nullptr && length == 16)
        std::memcpy(frame.data() + 6, data, 8);
    return frame;
}

// Old protocol: "QZN", unit, item, access, data, 0, sum (16 bytes).
Frame Frame_Old(uint8_t unit, uint8_t item, uint8_t access, const uint8_t* data = nullptr)
{
    return Frame_Head(16, {0x51, 0x5A, 0x4E, unit, item, access}, data);
}

// Protocol mode 1: "NZQ", 0x01, length, command; an 8-byte frame carries a parameter in byte 6, a
// 16-byte one 8 data bytes from byte 6.
Frame Frame_Mode1(uint8_t length, uint8_t command, uint8_t parameter, const uint8_t* data = nullptr)
{
    Frame frame = Frame_Head(length, {0x4E, 0x5A, 0x51, 0x01, length, command}, data);
    if (data == nullptr)
        frame[6] = parameter;
    return frame;
}

// Standard panel frame: "QZ", length, 0x20, command, parameters, sum.
Frame Frame_Panel(size_t length, uint8_t command)
{
    Frame frame(length, 0);
    frame[0] = 0x51;
    frame[1] = 0x5A;
    frame[2] = static_cast<uint8_t>(length);
    frame[3] = 0x20;
    frame[4] = command;
    return frame;
}

// Alternative panel frame: address, function, register and value high byte first, CRC, 0x00.
Frame Frame_Modbus(uint8_t address, uint8_t function, uint16_t reg, uint16_t value)
{
    return Frame{address, function, static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF),
                 static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value & 0xFF), 0, 0, 0};
}

// Up to `attempts` times: send a fresh copy of the frame (sum-checked), pause, read 16 bytes; ends with
// true at the first read that succeeds and that accept takes.
template <class Accept>
bool Exchange(const Frame& frame, uint32_t pause_ms, int attempts, Accept&& accept)
{
    for (int i = 0; i < attempts; ++i)
    {
        Frame sent = frame;
        Usb().USB_SerialSend(sent.data(), static_cast<int>(sent.size()));
        if (pause_ms > 0)
            CTiberonClock::Sleep_ms(pause_ms);
        Answer answer{};
        if (Usb().USB_SerialRead(answer.data(), static_cast<int>(answer.size()), PlainWait) && accept(answer))
            return true;
    }
    return false;
}

// One write to the alternative panel, answered by the 8-byte echo.
bool Modbus_Write(uint8_t address, uint16_t reg, uint16_t value)
{
    Frame frame = Frame_Modbus(address, 0x06, reg, value);
    Usb().USB_SerialSend_EX_Zvk(frame.data(), static_cast<int>(frame.size()));
    std::array<uint8_t, 8> echo{};
    return Usb().USB_SerialRead_EX_Zvk(echo.data(), static_cast<int>(echo.size()), CrcWait);
}

uint16_t Le16(const Answer& answer, size_t at)
{
    return static_cast<uint16_t>(answer[at] | (answer[at + 1] << 8));
}

// Tenths of a degree; a high byte above 0xF0 marks a value below zero (taken from 65535).
float Temperature_Convert(uint16_t raw)
{
    float t = static_cast<float>(raw);
    if ((raw >> 8) > 0xF0)
        t = static_cast<float>(raw) - 65535.0f;
    return t / 10.0f;
}

float Voltage_Convert(uint16_t raw)
{
    return static_cast<float>(raw * 3.3 / 30.0 / 1024.0);
}

bool Answer_Old(const Answer& answer, uint8_t command)
{
    return answer[0] == 0xAE && answer[1] == 0x5A && answer[2] == 0x4E && answer[3] == 0x00 && answer[4] == command;
}

bool Answer_Mode1(const Answer& answer, uint8_t command)
{
    return answer[1] == 0x5A && answer[2] == 0xAE && answer[3] == 0x01 && answer[4] == 0x10 && answer[5] == command;
}

// A mode-1 read with a head number: 8-byte frame, 20 ms pause, header check; done takes the answer.
template <class Done>
bool Mode1_HeadRead(uint8_t command, uint8_t parameter, int attempts, Done&& done)
{
    return Exchange(Frame_Mode1(8, command, parameter), 20, attempts, [&](const Answer& answer) {
        if (!Answer_Mode1(answer, command))
            return false;
        done(answer);
        return true;
    });
}

// A mode-1 read with gates S, U and R whose whole accepted answer is the result.
bool Mode1_AnswerCopy(uint8_t command, uint8_t parameter, unsigned char* answer)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return answer != nullptr &&
           Mode1_HeadRead(command, parameter, 4, [&](const Answer& got) { std::memcpy(answer, got.data(), got.size()); });
}

// Four values of heads 1-4 at bytes 6-13 of an old-protocol answer to command.
template <class Take>
bool FourHeads_Read(uint8_t command, Take&& take)
{
    return Exchange(Frame_Old(0x00, command, 0x00), 20, 4, [&](const Answer& answer) {
        return Answer_Old(answer, command) && take(answer);
    });
}

std::optional<uint8_t> ToshibaItem(uint8_t type, bool write)
{
    if (write)
    {
        switch (type)
        {
        case 0: return 0x02;
        case 1: return 0x03;
        case 2: return 0x04;
        case 10: return 0x01;
        default: return std::nullopt;
        }
    }
    if (type >= 3 && type <= 9)
        return static_cast<uint8_t>(0xA0 + (type - 3));
    return std::nullopt;
}
// One Toshiba frame (gates S and U): a read copies the answer's data bytes, a write sends the block.
bool Toshiba_Exchange(uint8_t type, bool write, unsigned char* data)
{
    if (const auto refused = Gates_Refuse(GateS | GateU))
        return *refused;
    const auto item = ToshibaItem(type, write);
    if (!item || data == nullptr)
        return false;
    const Frame frame = write ? Frame_Old('7', *item, 0x33, data) : Frame_Old('7', *item, 0x77);
    return Exchange(frame, 20, 1, [&](const Answer& got) {
        if (!write)
            std::memcpy(data, got.data() + 6, 8);
        return true;
    });
}
} // namespace

// ---- operator panel ---------------------------------------------------------------------------------------
bool CDevOperationMagr::DevLCD_ShowInfo(const unsigned char* text, int length, unsigned char a, unsigned char b)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    if (length < 0 || length > 64 || (text == nullptr && length > 0))
        return false;
    Frame frame = Frame_Panel(static_cast<size_t>(length) + 10, 0x80);
    frame[6] = a;
    frame[7] = b;
    frame[8] = static_cast<uint8_t>(length);
    if (length > 0)
        std::memcpy(frame.data() + 9, text, static_cast<size_t>(length));
    return Exchange(frame, 0, 1, [](const Answer& answer) { return answer[4] == 0; });
}

bool CDevOperationMagr::DeviceSetPanelConnecting()
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    const bool read = Exchange(Frame_Panel(16, 0x00), 0, 1, [](const Answer&) { return true; });
    Usb().USB_RetStart_HeartSkip();
    return read;
}

bool CDevOperationMagr::DeviceSetPanelLanguage(int language, unsigned char n)
{
    if (const auto refused = Gates_Refuse(GateS | GateU))
        return *refused;
    // The board relays at most 128 bytes in one frame.
    constexpr size_t MaxFrame = 128;
    const size_t length = static_cast<size_t>(n) + 7;
    if (length > MaxFrame)
        return false;
    Frame frame = Frame_Panel(length, 0x3C);
    frame[5] = static_cast<uint8_t>(language & 0xFF);
    return Exchange(frame, 20, 1, [](const Answer&) { return true; });
}

bool CDevOperationMagr::DeviceSetPanelConnecting_QNRB()
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return Modbus_Write(0x08, 0x0009, 0x0001);
}

bool CDevOperationMagr::DeviceGetPanelKey_ser(unsigned char* key)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    if (key == nullptr)
        return false;
    Frame request = Frame_Modbus(0x08, 0x04, 0x0001, 0x0001);
    Usb().USB_SerialSend_EX_Zvk(request.data(), static_cast<int>(request.size()));
    std::array<uint8_t, 7> answer{};
    if (!Usb().USB_SerialRead_EX_Zvk(answer.data(), static_cast<int>(answer.size()), CrcWait))
        return false;
    *key = answer[4];
    if (*key != 0xFF)
    {
        // Acknowledge the key; the panel's echo is not waited for.
        Frame acknowledge = Frame_Modbus(0x08, 0x06, 0x0002, 0x0001);
        Usb().USB_SerialSend_EX_Zvk(acknowledge.data(), static_cast<int>(acknowledge.size()));
    }
    return true;
}

bool CDevOperationMagr::DeviceSetCtrlPanelStatus_QNRB(unsigned char* status, unsigned char /*n*/)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return status != nullptr && Modbus_Write(0x08, 0x0003, status[0]);
}

bool CDevOperationMagr::DeviceSetCtrlPanelInkStatus_QNRB(unsigned short status)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return Modbus_Write(0x01, 0x0004, status);
}

bool CDevOperationMagr::DeviceSetCtrlPanel_CleanStatus_QNRB(unsigned char* data, unsigned char /*n*/)
{
    if (const auto refused = Gates_Refuse(GateS | GateU))
        return *refused;
    // data[0] stands in the register's low byte, data[1] in the value's.
    return data != nullptr && Modbus_Write(0x08, data[0], data[1]);
}

// ---- head controllers ------------------------------------------------------------------------------------------
bool CDevOperationMagr::PrintHeadMcuInfo_OldMode_Get(unsigned char a, unsigned char b, unsigned char* answer,
                                                     unsigned char* request, unsigned char c)
{
    if (const auto refused = Gates_Refuse(GateS | GateU))
        return *refused;
    if (answer == nullptr)
        return false;
    const Frame frame = Frame_Old(b, a, c);
    if (request != nullptr)
        std::memcpy(request, frame.data(), frame.size());
    return Exchange(frame, 10, 4, [&](const Answer& got) {
        std::memcpy(answer, got.data(), got.size());
        return true;
    });
}

bool CDevOperationMagr::PrintHeadMcuInfo_Mode1_Get(unsigned char* answer, unsigned char* request,
                                                   unsigned char command)
{
    if (const auto refused = Gates_Refuse(GateS | GateU))
        return *refused;
    if (answer == nullptr)
        return false;
    const Frame frame = Frame_Mode1(16, command, 0);
    if (request != nullptr)
        std::memcpy(request, frame.data(), frame.size());
    return Exchange(frame, 50, 4, [&](const Answer& got) {
        std::memcpy(answer, got.data(), got.size());
        return true;
    });
}

bool CDevOperationMagr::DeviceGetFourHeadsVoltage_oldmode(float& volt1, float& volt2, float& volt3, float& volt4)
{
    if (const auto refused = Gates_Refuse(GateU))
        return *refused;
    return FourHeads_Read(0x08, [&](const Answer& answer) {
        float* out[4] = {&volt1, &volt2, &volt3, &volt4};
        for (size_t h = 0; h < 4; ++h)
            *out[h] = Voltage_Convert(Le16(answer, 6 + 2 * h));
        return true;
    });
}

bool CDevOperationMagr::DeviceGetFourHeadsTemperature_oldmode(unsigned int limit, float& temp1, float& temp2,
                                                              float& temp3, float& temp4)
{
    if (const auto refused = Gates_Refuse(GateU))
        return *refused;
    return FourHeads_Read(0x03, [&](const Answer& answer) {
        float* out[4] = {&temp1, &temp2, &temp3, &temp4};
        bool above = false;
        for (size_t h = 0; h < 4; ++h)
        {
            const uint16_t raw = Le16(answer, 6 + 2 * h);
            *out[h] = Temperature_Convert(raw);
            above = above || raw / 10u > limit;
        }
        return above;
    });
}

bool CDevOperationMagr::PrintHeadTemperature_Richo_Mode0_Set(int heads, unsigned char* data, unsigned char item)
{
    if (const auto refused = Gates_Refuse(GateS))
        return *refused;
    if (data == nullptr)
        return false;
    if (const auto refused = Gates_Refuse(GateU))
        return *refused;
    Frame frame = Frame_Old('G', item, 0x33, data);
    if (heads >= 1 && heads <= 4)
        std::fill(frame.begin() + 6 + 2 * heads, frame.end(), 0);  // two data bytes per head remain
    return Exchange(frame, 50, 4, [](const Answer&) { return true; });
}

bool CDevOperationMagr::PrintHeadTemperature_Richo_Mode1_Set(unsigned char* data, unsigned char command)
{
    if (const auto refused = Gates_Refuse(GateS))
        return *refused;
    if (data == nullptr)
        return false;
    if (const auto refused = Gates_Refuse(GateU))
        return *refused;
    const Frame frame = Frame_Mode1(16, command, 0, data);
    for (int i = 0; i < 4; ++i)
    {
        Frame sent = frame;
        if (!Usb().USB_SerialSend(sent.data(), static_cast<int>(sent.size())))
            return false;
        CTiberonClock::Sleep_ms(50);
        Answer answer{};
        if (Usb().USB_SerialRead(answer.data(), static_cast<int>(answer.size()), PlainWait))
            return true;
    }
    return false;
}

bool CDevOperationMagr::GetMcuInfo_VersionNum_3200(unsigned char* answer)
{
    return Mode1_AnswerCopy(0x10, 0x00, answer);
}

bool CDevOperationMagr::DeviceGetHeadTemperature(int head, float& t)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return Mode1_HeadRead(0x13, static_cast<uint8_t>(head), 4,
                          [&](const Answer& got) { t = Temperature_Convert(Le16(got, 7)); });
}

bool CDevOperationMagr::DeviceGetHeadTemperatureEx(int head, unsigned char* answer)
{
    return Mode1_AnswerCopy(0x13, static_cast<uint8_t>(head), answer);
}

bool CDevOperationMagr::DeviceGetHeadsVoltageEx(int head, unsigned char* answer)
{
    return Mode1_AnswerCopy(0x14, static_cast<uint8_t>(head), answer);
}

bool CDevOperationMagr::DeviceGetSingleHeadVoltage(int head, float& v)
{
    if (const auto refused = Gates_Refuse(GateS | GateU | GateR))
        return *refused;
    return Mode1_HeadRead(0x14, static_cast<uint8_t>(head), 1,
                          [&](const Answer& got) { v = Voltage_Convert(Le16(got, 7)); });
}

bool CDevOperationMagr::ToshibaHeadInfo_Get(unsigned char type, unsigned char* data)
{
    return Toshiba_Exchange(type, false, data);
}

bool CDevOperationMagr::ToshibaHeadInfo_Set(unsigned char type, unsigned char* data)
{
    return Toshiba_Exchange(type, true, data);
}

// ---- origin-revise record ---------------------------------------------------------------------------------------
namespace
{
constexpr unsigned int OriginPage = 0x1B0000;
constexpr int PageBytes = 4096;
constexpr int CrcOffset = 4090;
constexpr uint8_t PageWriteCommand = 0x51;
} // namespace

bool CDevOperationMagr::UpdateFlashForOriginRevise(int delta)
{
    KLOG_SCOPE();
    if (m_bSimulate)
        return true;
    if (!m_pUsb || m_nMachReadyStatus.load() == 0)
        return false;
    std::vector<uint8_t> page(PageBytes, 0);
    if (!Flash_Read(OriginPage, page.data(), PageBytes))
        return false;
    // An erased or foreign page counts as a stored 0.
    if (page[2] != 0 && page[6] != 0 && page[1] != 0x4A && page[5] != 0x4A)
    {
        page[3] = 0;
        page[7] = 0;
    }
    page[0] = 0x10;
    page[1] = 0x4A;
    page[2] = 0;
    page[4] = 0x10;
    page[5] = 0x4A;
    page[6] = 1;
    const int32_t magnitude = page[3] | ((page[7] & 0x7F) << 8);
    const int32_t stored = (page[7] & 0x80) != 0 ? -magnitude : magnitude;
    const int64_t sum = static_cast<int64_t>(stored) + delta;
    if (sum < -32767 || sum > 32767)
    {
        KLOG(Error) << "failure: origin correction " << stored << " + " << delta << " is outside +-32767";
        return false;
    }
    const uint32_t newMagnitude = static_cast<uint32_t>(sum < 0 ? -sum : sum);
    page[3] = static_cast<uint8_t>(newMagnitude & 0xFF);
    page[7] = static_cast<uint8_t>((sum < 0 ? 0x80 : 0x00) | ((newMagnitude >> 8) & 0x7F));
    const uint16_t crc = CUSBDeviceVirtual::CRC(page.data(), CrcOffset);
    page[CrcOffset] = static_cast<uint8_t>(crc >> 8);
    page[CrcOffset + 1] = static_cast<uint8_t>(crc & 0xFF);
    // The page-write command goes to the bound board's own flash command register.
    const uint16_t commandRegister =
        dynamic_cast<CMainBoardDoubleFiber*>(m_pMainBoard.get()) != nullptr ? 0x40E0 : 0x40D0;
    uint8_t command = PageWriteCommand;
    if (!m_pUsb->USB_RegBytesWrite(commandRegister, &command, 1))
        return false;
    return Flash_Write(OriginPage, page.data(), PageBytes);
}
