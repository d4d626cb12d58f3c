// The serial exchanges of the device API against the emulated panels and head controllers, on both
// controllers: frame bytes, gates (simulation, device, machine ready), attempts against a silent line,
// conversions, and reads whose length byte is not the count asked for.
#include <array>
#include <cmath>
#include <functional>

#include "DevApiFixture.h"

namespace devtest
{
namespace
{
using Frame = std::vector<uint8_t>;
using Magr = CDevOperationMagr;

enum : unsigned
{
    S = 1,
    U = 2,
    R = 4,
};

Frame Summed(Frame frame)
{
    frame.push_back(0);
    CEmuScriptedSerialPeer::Checksum_Apply(frame, EEmuChecksum::Sum);
    return frame;
}

// Six Modbus bytes, their CRC low byte first, and the trailing 0x00.
Frame Modbus(Frame frame)
{
    frame.resize(8);
    CEmuScriptedSerialPeer::Checksum_Apply(frame, EEmuChecksum::Crc);
    frame.push_back(0);
    return frame;
}

Frame Padded(Frame head, size_t length)
{
    head.resize(length - 1, 0);
    return Summed(head);
}

// Outputs of the exchanges, reset before each call.
struct SOutputs
{
    unsigned char Key = 0x77;
    std::array<unsigned char, 16> Answer{};
    std::array<unsigned char, 16> Request{};
    std::array<unsigned char, 8> Data{};
    float Values[4] = {-1, -1, -1, -1};
    float Value = -1;
};

struct SExchange
{
    const char* Name;
    unsigned Gates;
    int Attempts;                     // frames sent to a silent line
    std::function<bool(SOutputs&)> Call;
    std::vector<Frame> Frames;        // frames sent to the emulated peers
    std::function<void(const SOutputs&)> Check;
};

class DevApiSerialTest : public DevApiTest, public ::testing::WithParamInterface<EEmuController>
{
protected:
    void SetUp() override { Begin(false); }
    void Begin(bool simulate)
    {
        Start({GetParam(), EEmuRegisterMap::Default}, 66, simulate);
        Peers_Add();
        m_altPanel->Key_Set(0x05);
        const uint16_t temperatures[4] = {0x0190, 0xFFF6, 0xF0FF, 0xF100};
        for (uint8_t head = 0; head < 4; ++head)
        {
            m_heads->Temperature_Set(head, temperatures[head]);
            m_heads->Voltage_Set(head, static_cast<uint16_t>(1024 * (head + 1)));
        }
        m_heads->Info_Set({1, 2, 3, 4, 5, 6, 7, 8});
        m_toshiba->Block_Set(0, 0xA3, {0xE8, 0x03, 0xF4, 0x01, 0x00, 0x00, 0x0A, 0x00});
        Emu().Records_Clear();
    }

    static std::vector<SExchange> Exchanges()
    {
        static const Frame data8 = {1, 2, 3, 4, 5, 6, 7, 8};
        return {
            {"DevLCD_ShowInfo", S | U | R, 1,
             [](SOutputs&) {
                 const unsigned char text[] = {'A', 'B'};
                 return DLM_Helper::DevLCD_ShowInfo(text, 2, 0x11, 0x22);
             },
             {Summed({0x51, 0x5A, 0x0C, 0x20, 0x80, 0x00, 0x11, 0x22, 0x02, 'A', 'B'})}, nullptr},
            {"DeviceSetPanelConnecting", S | U | R, 1, [](SOutputs&) { return DLM_Helper::DeviceSetPanelConnecting(); },
             {Padded({0x51, 0x5A, 0x10, 0x20, 0x00}, 16)}, nullptr},
            {"DeviceSetPanelLanguage", S | U, 1, [](SOutputs&) { return DLM_Helper::DeviceSetPanelLanguage(0x101, 9); },
             {Padded({0x51, 0x5A, 0x10, 0x20, 0x3C, 0x01}, 16)}, nullptr},
            {"DeviceSetPanelConnecting_QNRB", S | U | R, 1,
             [](SOutputs&) { return DLM_Helper::DeviceSetPanelConnecting_QNRB(); },
             {Modbus({0x08, 0x06, 0x00, 0x09, 0x00, 0x01})}, nullptr},
            {"DeviceGetPanelKey_ser", S | U | R, 1, [](SOutputs& o) { return DLM_Helper::DeviceGetPanelKey_ser(&o.Key); },
             {Modbus({0x08, 0x04, 0x00, 0x01, 0x00, 0x01}), Modbus({0x08, 0x06, 0x00, 0x02, 0x00, 0x01})},
             [](const SOutputs& o) { EXPECT_EQ(o.Key, 0x05); }},
            {"DeviceSetCtrlPanelStatus_QNRB", S | U | R, 1,
             [](SOutputs&) {
                 unsigned char status[] = {0x07};
                 return DLM_Helper::DeviceSetCtrlPanelStatus_QNRB(status, 1);
             },
             {Modbus({0x08, 0x06, 0x00, 0x03, 0x00, 0x07})}, nullptr},
            {"DeviceSetCtrlPanelInkStatus_QNRB", S | U | R, 1,
             [](SOutputs&) { return DLM_Helper::DeviceSetCtrlPanelInkStatus_QNRB(0x0A05); },
             {Modbus({0x01, 0x06, 0x00, 0x04, 0x0A, 0x05})}, nullptr},
            {"DeviceSetCtrlPanel_CleanStatus_QNRB", S | U, 1,
             [](SOutputs&) {
                 unsigned char clean[] = {0x0D, 0x02};
                 return DLM_Helper::DeviceSetCtrlPanel_CleanStatus_QNRB(clean, 2);
             },
             {Modbus({0x08, 0x06, 0x00, 0x0D, 0x00, 0x02})}, nullptr},
            {"PrintHeadMcuInfo_OldMode_Get", S | U, 4,
             [](SOutputs& o) {
                 return DLM_Helper::PrintHeadMcuInfo_OldMode_Get(0x00, 0x8F, o.Answer.data(), o.Request.data(), 0x00);
             },
             {Padded({0x51, 0x5A, 0x4E, 0x8F}, 16)},
             [](const SOutputs& o) {
                 EXPECT_EQ(o.Answer[0], 0xAE);
                 EXPECT_EQ(o.Answer[6], 1);
                 EXPECT_EQ(o.Answer[13], 8);
                 EXPECT_EQ(o.Request[3], 0x8F);
                 EXPECT_EQ(o.Request[15], 0);  // the request as built, before its sum
             }},
            {"DeviceGetFourHeadsVoltage_oldmode", U, 4,
             [](SOutputs& o) {
                 return DLM_Helper::DeviceGetFourHeadsVoltage_oldmode(o.Values[0], o.Values[1], o.Values[2], o.Values[3]);
             },
             {Padded({0x51, 0x5A, 0x4E, 0x00, 0x08}, 16)},
             [](const SOutputs& o) {
                 EXPECT_FLOAT_EQ(o.Values[0], 0.11f);
                 EXPECT_FLOAT_EQ(o.Values[3], 0.44f);
             }},
            {"DeviceGetFourHeadsTemperature_oldmode", U, 4,
             [](SOutputs& o) {
                 return DLM_Helper::DeviceGetFourHeadsTemperature_oldmode(0, o.Values[0], o.Values[1], o.Values[2],
                                                                          o.Values[3]);
             },
             {Padded({0x51, 0x5A, 0x4E, 0x00, 0x03}, 16)},
             [](const SOutputs& o) {
                 EXPECT_FLOAT_EQ(o.Values[0], 40.0f);
                 EXPECT_FLOAT_EQ(o.Values[1], -0.9f);
                 EXPECT_FLOAT_EQ(o.Values[2], 6169.5f);
                 EXPECT_FLOAT_EQ(o.Values[3], -383.9f);
             }},
            {"PrintHeadTemperature_Richo_Mode0_Set", S | U, 4,
             [](SOutputs&) {
                 Frame data = data8;
                 return DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(2, data.data(), 0x04);
             },
             {Padded({0x51, 0x5A, 0x4E, 'G', 0x04, 0x33, 1, 2, 3, 4}, 16)}, nullptr},
            {"PrintHeadTemperature_Richo_Mode1_Set", S | U, 4,
             [](SOutputs&) {
                 Frame data = data8;
                 return DLM_Helper::PrintHeadTemperature_Richo_Mode1_Set(data.data(), 0x21);
             },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x10, 0x21, 1, 2, 3, 4, 5, 6, 7, 8}, 16)}, nullptr},
            {"PrintHeadMcuInfo_Mode1_Get", S | U, 4,
             [](SOutputs& o) { return DLM_Helper::PrintHeadMcuInfo_Mode1_Get(o.Answer.data(), nullptr, 0x10); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x10, 0x10}, 16)}, nullptr},
            {"GetMcuInfo_VersionNum_3200", S | U | R, 4,
             [](SOutputs& o) { return DLM_Helper::GetMcuInfo_VersionNum_3200(o.Answer.data()); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x08, 0x10, 0x00}, 8)},
             [](const SOutputs& o) { EXPECT_EQ(o.Answer[6], 1); }},
            {"DeviceGetHeadTemperature", S | U | R, 4,
             [](SOutputs& o) { return DLM_Helper::DeviceGetHeadTemperature(2, o.Value); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x08, 0x13, 0x02}, 8)},
             [](const SOutputs& o) { EXPECT_FLOAT_EQ(o.Value, 6169.5f); }},
            {"DeviceGetHeadTemperatureEx", S | U | R, 4,
             [](SOutputs& o) { return DLM_Helper::DeviceGetHeadTemperatureEx(1, o.Answer.data()); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x08, 0x13, 0x01}, 8)},
             [](const SOutputs& o) { EXPECT_EQ(o.Answer[7] | (o.Answer[8] << 8), 0xFFF6); }},
            {"DeviceGetHeadsVoltageEx", S | U | R, 4,
             [](SOutputs& o) { return DLM_Helper::DeviceGetHeadsVoltageEx(1, o.Answer.data()); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x08, 0x14, 0x01}, 8)},
             [](const SOutputs& o) { EXPECT_EQ(o.Answer[7] | (o.Answer[8] << 8), 2048); }},
            {"DeviceGetSingleHeadVoltage", S | U | R, 1,
             [](SOutputs& o) { return DLM_Helper::DeviceGetSingleHeadVoltage(0, o.Value); },
             {Padded({0x4E, 0x5A, 0x51, 0x01, 0x08, 0x14, 0x00}, 8)},
             [](const SOutputs& o) { EXPECT_FLOAT_EQ(o.Value, 0.11f); }},
            {"ToshibaHeadInfo_Get", S | U, 1, [](SOutputs& o) { return DLM_Helper::ToshibaHeadInfo_Get(6, o.Data.data()); },
             {Padded({0x51, 0x5A, 0x4E, 0x37, 0xA3, 0x77}, 16)},
             [](const SOutputs& o) { EXPECT_EQ(o.Data[0], 0xE8); }},
            {"ToshibaHeadInfo_Set", S | U, 1,
             [](SOutputs&) {
                 Frame data = data8;
                 return DLM_Helper::ToshibaHeadInfo_Set(2, data.data());
             },
             {Padded({0x51, 0x5A, 0x4E, 0x37, 0x04, 0x33, 1, 2, 3, 4, 5, 6, 7, 8}, 16)}, nullptr},
        };
    }
};

TEST_P(DevApiSerialTest, FramesAndAnswersOfTheEmulatedPeers)
{
    for (const SExchange& exchange : Exchanges())
    {
        SCOPED_TRACE(exchange.Name);
        Emu().Records_Clear();
        SOutputs out;
        EXPECT_TRUE(exchange.Call(out));
        EXPECT_EQ(SerialFrames_Get(), exchange.Frames);
        if (exchange.Check)
            exchange.Check(out);
    }
    EXPECT_EQ(m_panel->Text_Get(), (Frame{'A', 'B'}));
    EXPECT_EQ(m_panel->Language_Get(), 1);
    EXPECT_EQ(m_altPanel->Register_Get(0x01, 0x0004), 0x0A05);
    EXPECT_EQ(m_heads->RicohTargets_Get(0x04, false), (std::array<uint8_t, 8>{1, 2, 3, 4, 0, 0, 0, 0}));
    EXPECT_EQ(m_heads->RicohTargets_Get(0x21, true), (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_toshiba->Block_Get(0, 0x04), (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_P(DevApiSerialTest, ASilentLineGetsEachExchangesAttempts)
{
    Emu().Reset({GetParam(), EEmuRegisterMap::Default});  // no peers; the device must be opened again
    ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
    DLM_Helper::SetUsbLinkStatus(true);
    for (const SExchange& exchange : Exchanges())
    {
        SCOPED_TRACE(exchange.Name);
        Emu().Records_Clear();
        SOutputs out;
        const SOutputs before = out;
        EXPECT_FALSE(exchange.Call(out));
        EXPECT_EQ(SerialFrames_Get().size(), static_cast<size_t>(exchange.Attempts));
        EXPECT_EQ(out.Key, before.Key);
        EXPECT_EQ(out.Answer, before.Answer);
        EXPECT_EQ(out.Value, before.Value);
    }
}

TEST_P(DevApiSerialTest, GatesRefuseWithoutSending)
{
    // The machine is not ready: exchanges with gate R refuse, the others still exchange.
    DLM_Helper::MachReadyStatus_set(0);
    for (const SExchange& exchange : Exchanges())
    {
        SCOPED_TRACE(exchange.Name);
        Emu().Records_Clear();
        SOutputs out;
        EXPECT_EQ(exchange.Call(out), (exchange.Gates & R) == 0);
        EXPECT_EQ(SerialFrames_Get().empty(), (exchange.Gates & R) != 0);
    }
    // No device: every exchange refuses.
    Magr::unInitialize();
    for (const SExchange& exchange : Exchanges())
    {
        SOutputs out;
        EXPECT_FALSE(exchange.Call(out)) << exchange.Name;
    }
}

TEST_P(DevApiSerialTest, SimulationAnswersTrueWithoutSendingExceptTheFourHeadReads)
{
    DLM_Helper::unInitialize();
    Begin(true);
    for (const SExchange& exchange : Exchanges())
    {
        SCOPED_TRACE(exchange.Name);
        Emu().Records_Clear();
        SOutputs out;
        const SOutputs before = out;
        EXPECT_TRUE(exchange.Call(out));
        EXPECT_EQ(SerialFrames_Get().empty(), (exchange.Gates & S) != 0);
        if ((exchange.Gates & S) != 0)
        {
            EXPECT_EQ(out.Key, before.Key);
            EXPECT_EQ(out.Answer, before.Answer);
            EXPECT_EQ(out.Data, before.Data);
        }
    }
}

TEST_P(DevApiSerialTest, AReadWithAnotherLengthByteFailsAndIsTriedAgain)
{
    // A scripted head controller: the first answer reports 17 bytes for the 16 asked.
    auto scripted = std::make_shared<CEmuScriptedSerialPeer>(Frame{0x51, 0x5A, 0x4E, 0x8F});
    Emu().SerialPeer_Add(scripted);
    Frame answer(16, 0x33);
    scripted->Reply_Queue(answer, EEmuChecksum::Sum, 17);
    scripted->Reply_Queue(answer, EEmuChecksum::Sum);
    std::array<unsigned char, 16> got{};
    ASSERT_TRUE(DLM_Helper::PrintHeadMcuInfo_OldMode_Get(0x00, 0x8F, got.data(), nullptr, 0x00));
    EXPECT_EQ(scripted->Received_Get().size(), 2u);
    EXPECT_EQ(got[0], 0x33);  // the peer's answer, not the request's own bytes

    // An exchange of one attempt fails on it.
    auto toshiba = std::make_shared<CEmuScriptedSerialPeer>(Frame{0x51, 0x5A, 0x4E, 0x37, 0xA3});
    Emu().SerialPeer_Add(toshiba);
    toshiba->Reply_Queue(answer, EEmuChecksum::Sum, 15);
    std::array<unsigned char, 8> data{};
    EXPECT_FALSE(DLM_Helper::ToshibaHeadInfo_Get(6, data.data()));
    EXPECT_EQ(data, (std::array<unsigned char, 8>{}));

    // A garbled answer counts as no answer as well.
    Emu().Fault_Inject({EEmuFaultKind::GarbledReply, EEmuFaultTarget::Control, 0, 1});
    float t = -1;
    EXPECT_TRUE(DLM_Helper::DeviceGetHeadTemperature(0, t));
    EXPECT_FLOAT_EQ(t, 40.0f);
}

TEST_P(DevApiSerialTest, RefusedArgumentsSendNothing)
{
    const unsigned char text[65] = {};
    EXPECT_TRUE(DLM_Helper::DevLCD_ShowInfo(text, 64, 0, 0));
    EXPECT_EQ(SerialFrames_Get().at(0).size(), 74u);
    Emu().Records_Clear();
    EXPECT_FALSE(DLM_Helper::DevLCD_ShowInfo(text, 65, 0, 0));
    EXPECT_FALSE(DLM_Helper::DevLCD_ShowInfo(text, -1, 0, 0));
    EXPECT_FALSE(DLM_Helper::DevLCD_ShowInfo(nullptr, 4, 0, 0));
    EXPECT_FALSE(DLM_Helper::DeviceSetPanelLanguage(0, 122));  // a 129-byte frame
    EXPECT_FALSE(DLM_Helper::DeviceGetPanelKey_ser(nullptr));
    EXPECT_FALSE(DLM_Helper::DeviceSetCtrlPanelStatus_QNRB(nullptr, 1));
    EXPECT_FALSE(DLM_Helper::DeviceSetCtrlPanel_CleanStatus_QNRB(nullptr, 2));
    EXPECT_FALSE(DLM_Helper::PrintHeadMcuInfo_OldMode_Get(0, 0, nullptr, nullptr, 0));
    EXPECT_FALSE(DLM_Helper::PrintHeadTemperature_Richo_Mode0_Set(4, nullptr, 4));
    EXPECT_FALSE(DLM_Helper::GetMcuInfo_VersionNum_3200(nullptr));
    unsigned char data[8] = {};
    EXPECT_FALSE(DLM_Helper::ToshibaHeadInfo_Get(2, data));
    EXPECT_FALSE(DLM_Helper::ToshibaHeadInfo_Set(5, data));
    EXPECT_TRUE(SerialFrames_Get().empty());
    EXPECT_TRUE(DLM_Helper::DeviceSetPanelLanguage(0, 121));  // 128 bytes still go
    // The panel refuses a text: false.
    m_panel->TextStatus_Set(1);
    EXPECT_FALSE(DLM_Helper::DevLCD_ShowInfo(text, 3, 0, 0));
    // No key pressed: no acknowledge.
    m_altPanel->Key_Set(0xFF);
    Emu().Records_Clear();
    unsigned char key = 0;
    EXPECT_TRUE(DLM_Helper::DeviceGetPanelKey_ser(&key));
    EXPECT_EQ(key, 0xFF);
    EXPECT_EQ(SerialFrames_Get().size(), 1u);
}

TEST_P(DevApiSerialTest, FourTemperaturesBelowTheLimitAreReadFourTimes)
{
    for (uint8_t head = 0; head < 4; ++head)
        m_heads->Temperature_Set(head, 9);
    float t[4] = {-1, -1, -1, -1};
    EXPECT_FALSE(DLM_Helper::DeviceGetFourHeadsTemperature_oldmode(0, t[0], t[1], t[2], t[3]));
    EXPECT_EQ(SerialFrames_Get().size(), 4u);
    EXPECT_FLOAT_EQ(t[3], 0.9f);  // from the last answer
    // Below zero counts from 65535: 0xFFFF is 0.0.
    m_heads->Temperature_Set(5, 0xFFFF);
    float zero = -1;
    EXPECT_TRUE(DLM_Helper::DeviceGetHeadTemperature(5, zero));
    EXPECT_EQ(zero, 0.0f);
    // A single voltage is asked once; an answer to another command does not pass.
    auto scripted = std::make_shared<CEmuScriptedSerialPeer>(Frame{0x4E, 0x5A, 0x51, 0x01, 0x08, 0x14});
    Emu().SerialPeer_Add(scripted);
    scripted->Reply_Queue({0xB1, 0x5A, 0xAE, 0x01, 0x10, 0x13, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    Emu().Records_Clear();
    float v = -1;
    EXPECT_FALSE(DLM_Helper::DeviceGetSingleHeadVoltage(0, v));
    EXPECT_EQ(SerialFrames_Get().size(), 1u);
    EXPECT_EQ(v, -1);
}

INSTANTIATE_TEST_SUITE_P(Controllers, DevApiSerialTest, ::testing::Values(EEmuController::Usb2, EEmuController::Usb3),
                         [](const ::testing::TestParamInfo<EEmuController>& info) {
                             return std::string(info.param == EEmuController::Usb2 ? "Usb2" : "Usb3");
                         });
} // namespace
} // namespace devtest
