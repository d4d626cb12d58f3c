// Every operation with the link down: board operations fail at once with a "failure" line and no
// traffic; the silent ones, defaults and stubs answer as the interface says.
#include "UlvaneFixture.h"

using namespace ulvanetest;

namespace
{
enum class ELog : uint8_t
{
    Failure,
    Silent,
};

struct SOp
{
    const char* name;
    std::function<bool(CUSBDeviceVirtual&)> call;
    bool result2;  // expected on a USB2 device
    bool result3;  // expected on a USB3 device
    ELog log2;
    ELog log3;
};

std::vector<SOp> Ops()
{
    static uint8_t buf[64];
    static std::vector<SAddrInfo> batch{{0x4060, 1, 1}};
    const auto F = ELog::Failure;
    const auto S = ELog::Silent;
    return {
        {"CheckDeviceIsExist", [](auto& d) { return d.USB_CheckDeviceIsExist(); }, false, false, S, S},
        {"ReadState", [](auto& d) { return d.USB_ReadState(buf, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }, false, true, F, S},
        {"ResetFIFO", [](auto& d) { return d.USB_ResetFIFO(); }, false, false, F, F},
        {"GetSpeed", [](auto& d) { return d.USB_GetSpeed(buf); }, false, false, F, F},
        {"RetStart", [](auto& d) { return d.USB_RetStart(); }, true, false, S, F},
        {"RetStart_0", [](auto& d) { return d.USB_RetStart_0(); }, true, false, S, F},
        {"RetStart_HeartSkip", [](auto& d) { return d.USB_RetStart_HeartSkip(); }, true, false, S, F},
        {"GetUsbInterfaceType", [](auto& d) { return d.USB_GetUsbInterfaceType() != 0; }, false, false, S, S},
        {"WriteBytes", [](auto& d) { return d.USB_WriteBytes(0x4010, buf, 1); }, false, false, F, F},
        {"ReadBytes", [](auto& d) { return d.USB_ReadBytes(0x4010, buf, 1); }, false, false, F, F},
        {"68013WriteBytes", [](auto& d) { return d.USB_68013WriteBytes(0x4010, buf, 1); }, false, false, S, S},
        {"68013ReadBytes", [](auto& d) { return d.USB_68013ReadBytes(0x4010, buf, 1); }, false, false, S, S},
        {"MCUInfoReadBytes", [](auto& d) { return d.USB_MCUInfoReadBytes(0x10, buf, 1); }, false, false, F, F},
        {"DataWrite", [](auto& d) { return d.USB_DataWrite(buf, 8); }, false, false, F, F},
        {"DataWriteEx", [](auto& d) { return d.USB_DataWriteEx(buf, 8); }, false, false, F, F},
        {"DataWriteSpeed", [](auto& d) { return d.USB_DataWriteSpeed(buf, 8); }, false, false, F, F},
        {"DataReadSpeed", [](auto& d) { return d.USB_DataReadSpeed(buf, 8); }, false, false, F, S},
        {"DataRead", [](auto& d) { return d.USB_DataRead(buf, 8); }, false, false, F, S},
        {"SerialSend", [](auto& d) { return d.USB_SerialSend(buf, 16); }, false, false, F, F},
        {"SerialRead", [](auto& d) { return d.USB_SerialRead(buf, 16, 30); }, false, false, F, F},
        {"SerialSend_EX_Zvk", [](auto& d) { return d.USB_SerialSend_EX_Zvk(buf, 9); }, false, false, F, F},
        {"SerialRead_EX_Zvk", [](auto& d) { return d.USB_SerialRead_EX_Zvk(buf, 8, 1000); }, false, false, F, F},
        {"SerialSend_EX_Pordex", [](auto& d) { return d.USB_SerialSend_EX_Pordex(buf, 16); }, false, false, F, F},
        {"SerialRead_EX_Pordex", [](auto& d) { return d.USB_SerialRead_EX_Pordex(buf, 16, 30); }, false, false, F, F},
        {"RegBytesWrite", [](auto& d) { return d.USB_RegBytesWrite(0x4010, buf, 1); }, false, false, F, F},
        {"RegBytesWrite batch", [](auto& d) { return d.USB_RegBytesWrite(batch); }, false, false, F, F},
        {"RegBytesWrite_M", [](auto& d) { return d.USB_RegBytesWrite_M(0x4010, buf, 1); }, false, false, S, F},
        {"RegBytesRead", [](auto& d) { return d.USB_RegBytesRead(0x4010, buf, 1); }, false, false, F, F},
        {"RegByteWrite", [](auto& d) { return d.USB_RegByteWrite(0x4010, 1); }, false, false, F, F},
        {"RegByteRead", [](auto& d) { return d.USB_RegByteRead(0x4010, buf); }, false, false, F, F},
        {"RegWordWrite", [](auto& d) { return d.USB_RegWordWrite(0x4010, 1); }, false, false, F, F},
        {"RegWordRead", [](auto& d) { uint16_t v; return d.USB_RegWordRead(0x4010, &v); }, false, false, F, F},
        {"RegDWordWrite", [](auto& d) { return d.USB_RegDWordWrite(0x4010, 1); }, false, false, F, F},
        {"RegDWordRead", [](auto& d) { uint32_t v; return d.USB_RegDWordRead(0x4010, &v); }, false, false, F, F},
        {"VidpidCheck", [](auto& d) { return d.USB_VidpidCheck(); }, false, false, F, F},
        {"GetMBFirmware", [](auto& d) { return d.USB_GetMBFirmware(buf, 16); }, false, false, F, F},
        {"GetCTLogic", [](auto& d) { return d.USB_GetCTLogic(buf, 16); }, false, true, F, S},
        {"SetCTLogic", [](auto& d) { return d.USB_SetCTLogic(); }, false, true, F, S},
        {"GetSHBLogic", [](auto& d) { return d.USB_GetSHBLogic(buf, 16, 1); }, false, true, F, S},
        {"SetSHBLogic", [](auto& d) { return d.USB_SetSHBLogic(1); }, false, true, F, S},
        {"EEPROMReadWORD", [](auto& d) { uint16_t v; return d.USB_EEPROMReadWORD(0, &v); }, false, true, F, S},
        {"EEPROMWriteBYTE", [](auto& d) { return d.USB_EEPROMWriteBYTE(0, 1); }, false, true, F, S},
        {"GetDeviceCount", [](auto& d) { return d.USB_GetDeviceCount() != 0; }, false, true, F, S},
        {"SetFastCmd", [](auto& d) { return d.USB_SetFastCmd(); }, false, false, S, F},
    };
}

template <class Device>
void LinkDown_Check(bool usb2, bool opened)
{
    Device device;
    if (opened)
    {
        ASSERT_TRUE(device.USB_OpenDevice(0));
        device.USB_SetLinkStatus(false);
    }
    Emu().Records_Clear();
    for (const SOp& op : Ops())
    {
        SCOPED_TRACE(op.name);
        const std::string marker = ErrorLog_Mark();
        bool result = false;
        ASSERT_NO_THROW(result = op.call(device));
        // The USB3 device count is the board count, link or not; an unopened device has none.
        const bool expected = usb2 ? op.result2 : (op.result3 && (opened || std::string(op.name) != "GetDeviceCount"));
        EXPECT_EQ(result, expected);
        const ELog log = usb2 ? op.log2 : op.log3;
        EXPECT_EQ(ErrorLog_FailureAfter(marker), log == ELog::Failure);
    }
    EXPECT_TRUE(Emu().Wire_Get().empty());
    EXPECT_FALSE(device.USB_GetWriteDataError());
}
} // namespace

TEST_F(Usb3Test, EveryOperationWithTheLinkDown)
{
    LinkDown_Check<CUSBDevice3>(false, true);
    LinkDown_Check<CUSBDevice3>(false, false);
}

TEST_F(Usb2Test, EveryOperationWithTheLinkDown)
{
    LinkDown_Check<CUSBDevice2>(true, true);
    LinkDown_Check<CUSBDevice2>(true, false);
}

TEST(UlvaneChecksums, Crc16ModbusAndSum)
{
    struct Case
    {
        std::vector<uint8_t> bytes;
        uint16_t crc;
    };
    const Case cases[] = {
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0x4B37},
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x0A}, 0xCDC5},  // on the wire: C5 CD
        {{0x11, 0x03, 0x00, 0x6B, 0x00, 0x03}, 0x8776},  // on the wire: 76 87
        {{}, 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUSBDeviceVirtual::CRC(c.bytes.data(), static_cast<int>(c.bytes.size())), c.crc);
    EXPECT_EQ(CUSBDeviceVirtual::CRC(nullptr, -3), 0xFFFF);
    const uint8_t bytes[] = {0xFF, 0x02, 0x10};
    EXPECT_EQ(CUSBDeviceVirtual::CalSum(bytes, 3), 0x11);
    EXPECT_EQ(CUSBDeviceVirtual::CalSum(bytes, 0), 0);
}

TEST(UlvaneInterface, DefaultBodiesAnswerAsTheInterfaceSays)
{
    CUSBDeviceVirtual base;
    uint8_t b = 0;
    EXPECT_FALSE(base.USB_CheckDeviceIsExist());
    EXPECT_TRUE(base.USB_OpenDevice(0));
    EXPECT_TRUE(base.USB_ResetFIFO());
    EXPECT_TRUE(base.USB_RetStart_HeartSkip());
    EXPECT_EQ(base.USB_GetUsbInterfaceType(), 0);
    EXPECT_FALSE(base.USB_RegByteRead(0x4000, &b));
    EXPECT_EQ(base.USB_GetDeviceCount(), 0);
    base.USB_SetLinkStatus(true);
    EXPECT_TRUE(base.USB_GetLinkStatus());
    base.USB_SetAutoReline(true);
    EXPECT_TRUE(base.USB_GetAutoReline());
}
