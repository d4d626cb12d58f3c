// Double-fibre head boards against the emulated head boards behind fibres 0 and 1: the fibre pattern
// (every copy read before any is written, fibre 0 first, register after register in batches), pass
// start, micro-spit, offset voltages, bank select and divide-mode wave routing per class, per-head
// nodes, head power, positions and the upload into both fibres' wave memory.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "CUSBDevice2.h"
#include "HeadBoardDoubleFiber_G5i.h"
#include "HeadBoardDoubleFiber_I1600.h"
#include "HeadBoardDoubleFiber_I3200.h"
#include "HeadBoardDoubleFiber_I3200_16H.h"
#include "HeadBoardFixture.h"

using namespace hbtest;

namespace
{
using Op = std::function<bool(CHeadBoardDefault&)>;

// One row per double-fibre class.
const std::vector<SBoardRow>& DoubleFiberBoards()
{
    static const std::vector<SBoardRow> rows = {
        {"DF G5i", 458}, {"DF I1600", 121}, {"DF I3200", 137}, {"DF I3200 16H", 145},
    };
    return rows;
}

// True when the text follows the marker in the Error channel.
bool ErrorLog_TextAfter(const std::string& marker, const std::string& text)
{
    // Removing the sinks flushes and closes the files; they are installed again afterwards.
    BLW_Helper::UnInitialize();
    bool found = false;
    std::error_code error;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string all = content.str();
        const size_t at = all.find(marker);
        found = found || (at != std::string::npos && all.find(text, at) != std::string::npos);
    }
    BLW_Helper::Initialize();
    return found;
}

// "failure" records that follow the marker in the Error channel.
size_t ErrorLog_FailuresAfter(const std::string& marker)
{
    BLW_Helper::UnInitialize();
    size_t count = 0;
    std::error_code error;
    const auto folder = std::filesystem::path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string all = content.str();
        const size_t at = all.find(marker);
        for (size_t next = at; at != std::string::npos && (next = all.find("failure", next)) != std::string::npos; ++next)
            ++count;
    }
    BLW_Helper::Initialize();
    return count;
}

Writes Concat(std::initializer_list<Writes> parts)
{
    Writes out;
    for (const Writes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
} // namespace

class HeadBoardDoubleFiberTest : public HeadBoardTest
{
protected:
    // Presets, then the action's result and the bytes written in order.
    void Expect(const char* what, const std::vector<std::pair<uint16_t, uint8_t>>& preset, const Op& action,
                const Writes& expected, bool result = true)
    {
        for (const auto& [address, value] : preset)
            Emu().Register_Set(address, value);
        Emu().Records_Clear();
        EXPECT_EQ(action(*m_board), result) << what;
        EXPECT_EQ(Writes_Get(), expected) << what;
    }
};

// Creation rows of the four classes; they report four wave banks and their extra dot mode.
TEST(HeadBoardDoubleFiberFactory, CreationRows)
{
    struct SRow
    {
        int32_t Type;
        const std::type_info& Class;
        uint32_t HeadType;
        uint32_t Heads;
        int Extra;
    };
    const SRow rows[] = {
        {121, typeid(HeadBoardDoubleFiber_I1600), 96, 4, 4},
        {137, typeid(HeadBoardDoubleFiber_I3200), 96, 8, 4},
        {145, typeid(HeadBoardDoubleFiber_I3200_16H), 96, 16, 4},
        {458, typeid(HeadBoardDoubleFiber_G5i), 112, 12, 3},
    };
    for (const SRow& row : rows)
        for (bool divide : {false, true})
        {
            SCOPED_TRACE("type " + std::to_string(row.Type));
            auto board = Board_New(row.Type, divide, true);
            ASSERT_TRUE(board);
            EXPECT_EQ(typeid(*board), row.Class);
            EXPECT_EQ(board->GetHeadTypeID(), row.HeadType);
            EXPECT_EQ(board->GetHeadNums(), row.Heads);
            EXPECT_EQ(board->GetHeadBoardWaveDDrNums(), 4);
            EXPECT_EQ(board->GetExtraWaveDDrIndex(), row.Extra);
            EXPECT_EQ(board->DivideWave_Get(), divide);
            EXPECT_EQ(board->WaveInfo_Get(), nullptr);
        }
}

// The fibre pattern: each fibre keeps its own unnamed bits, fibre 0 goes first, batches list both
// fibres of one register together.
TEST_F(HeadBoardDoubleFiberTest, FibreOrderAndBatchShapes)
{
    for (const SBoardRow& row : DoubleFiberBoards())
    {
        SCOPED_TRACE(row.Name);
        Board_Make(row.Type);
        const std::vector<std::pair<uint16_t, uint8_t>> ctrl = {{0x4108, 0x00}, {0x410B, 0x81}, {0x4208, 0x20},
                                                                {0x420B, 0x91}};
        Expect("dpi 9", {{0x410B, 0xF1}, {0x420B, 0x00}}, [](auto& b) { return b.DeviceSetDpi(9); },
               {{0x410B, 0xF3}, {0x420B, 0x02}});
        Expect("data channel", {}, [](auto& b) { return b.DeviceSetDataChannel(0); },
               Concat({Bytes(0x4160, 0xFFFF, 2), Bytes(0x4260, 0xFFFF, 2)}));
        Expect("micro range", {}, [](auto& b) { return b.DeviceSetMicroRange(0x1234, 0x5678); },
               Concat({Bytes(0x412C, 0x1234, 2), Bytes(0x412E, 0x5678, 2), Bytes(0x422C, 0x1234, 2),
                       Bytes(0x422E, 0x5678, 2)}));
        Expect("data 17", {{0x410B, 0x00}, {0x420B, 0x11}}, [](auto& b) { return b.DeviceSetData(true, 0x11, 0x22); },
               Concat({Bytes(0x4130, 0x11, 4), Bytes(0x4134, 0x22, 4), Bytes(0x4230, 0x11, 4), Bytes(0x4234, 0x22, 4),
                       {{0x410B, 0x10}, {0x420B, 0x11}}}));
        Expect("data 16", {{0x410B, 0x01}, {0x420B, 0xE0}}, [](auto& b) { return b.DeviceSetData(9, false, 5, 6); },
               Concat({{{0x410B, 0x03}, {0x420B, 0xE2}}, Bytes(0x4130, 5, 4), Bytes(0x4230, 5, 4), Bytes(0x4134, 6, 4),
                       Bytes(0x4234, 6, 4)}));
        Expect("close", ctrl, [](auto& b) { return b.CloseMicroSpit(); },
               Concat({Bytes(0x4134, 0, 4), Bytes(0x4234, 0, 4),
                       {{0x410B, 0x00}, {0x420B, 0x10}, {0x410B, 0x4E}, {0x420B, 0x5E}, {0x4108, 0x04}, {0x4208, 0x24},
                        {0x410B, 0x0E}, {0x420B, 0x1E}, {0x4108, 0x00}, {0x4208, 0x20}}}));
        Expect("close ex", ctrl, [](auto& b) { return b.CloseMicroSpitEx(); },
               Concat({Bytes(0x4134, 0, 4), Bytes(0x4234, 0, 4),
                       {{0x410B, 0x4E}, {0x420B, 0x5E}, {0x4108, 0x04}, {0x4208, 0x24}, {0x410B, 0x0E}, {0x420B, 0x1E},
                        {0x4108, 0x00}, {0x4208, 0x20}}}));
        Expect("data clear", {{0x4108, 0x01}, {0x4208, 0x02}}, [](auto& b) { return b.DataClear(); },
               {{0x4108, 0x81}, {0x4208, 0x82}, {0x4108, 0x01}, {0x4208, 0x02}});
        Expect("grating", {{0x4108, 0x01}, {0x4208, 0x02}}, [](auto& b) { return b.DeviceResetGrating(); },
               {{0x4108, 0x41}, {0x4208, 0x42}, {0x4108, 0x01}, {0x4208, 0x02}});
        Expect("auto run", {{0x4108, 0x00}, {0x4208, 0x80}}, [](auto& b) { return b._MotoYSetAutoRun(true); },
               {{0x4108, 0x01}, {0x4208, 0x81}});
        Expect("test mode", {{0x4109, 0x04}, {0x4209, 0x05}}, [](auto& b) { return b.DeviceEnableTestMode(false, 0); },
               {{0x4109, 0x00}, {0x4209, 0x01}});
        Expect("border polarity", {{0x4108, 0x00}, {0x4208, 0x00}},
               [](auto& b) { return b.DeviceSetPaperBorderSensorPolarity(true); }, {{0x4108, 0x20}, {0x4208, 0x20}});
        Expect("position units", {}, [](auto& b) { return b.Posi_unit_len_set(0x12345); },
               Concat({Bytes(0x416C, 0x2345, 2), Bytes(0x426C, 0x2345, 2)}));
        Expect("channel 1", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(1, 7, false); },
               {{0x4176, 7}, {0x4276, 7}});
        Expect("channel 0", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(0, 7, false); },
               {{0x4176, 7}, {0x4276, 7}});
        Expect("channel 16", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(16, 7, false); },
               {{0x418D, 7}, {0x428D, 7}});
        Expect("Ricoh 15", {}, [](auto& b) { return b.DeviceSetFireOffsetRicoh(15, 9); }, {{0x419A, 9}, {0x429A, 9}});
        Expect("Ricoh 16", {}, [](auto& b) { return b.DeviceSetFireOffsetRicoh(16, 9); }, {}, false);
        Expect("wave list", {}, [](auto& b) { return b.DeviceSetWaveValue(std::vector<SWavInfo>{{0x10123, 1}, {2, 3}}); },
               Concat({Bytes(0x41C0, 0x0123, 2), Bytes(0x42C0, 0x0123, 2), {{0x41C2, 1}, {0x42C2, 1}},
                       Bytes(0x41C0, 2, 2), Bytes(0x42C0, 2, 2), {{0x41C2, 3}, {0x42C2, 3}}}));
        __PRINT_WAVE_PARAM_NODE node{};
        node.byWaveNum = 0x22;
        node.dwWaveSel_0 = 0x3210;
        node.dwWaveSel_1 = 0x7654;
        node.dwWaveConfBits = 0xABCD;
        Expect("node", {}, [&](auto& b) { return b.SetWaveInfo(&node); },
               Concat({{{0x4120, 0x22}, {0x4220, 0x22}}, Bytes(0x4150, 0x3210, 4), Bytes(0x4250, 0x3210, 4),
                       Bytes(0x4154, 0x7654, 4), Bytes(0x4254, 0x7654, 4), Bytes(0x4158, 0xABCD, 4),
                       Bytes(0x4258, 0xABCD, 4)}));

        std::vector<SAddrInfo> batch = {{0x4000, 1, 1}};
        EXPECT_TRUE(m_board->AddMicroRangeRegs(3, 4, batch));
        ASSERT_EQ(batch.size(), 5u);
        EXPECT_EQ((std::vector<uint16_t>{batch[1].wAddr, batch[2].wAddr, batch[3].wAddr, batch[4].wAddr}),
                  (std::vector<uint16_t>{0x412C, 0x422C, 0x412E, 0x422E}));
        batch.clear();
        EXPECT_TRUE(m_board->SetWaveInfo(&node, batch));
        ASSERT_EQ(batch.size(), 8u);
        EXPECT_EQ(batch[1].wAddr, 0x4220);
        EXPECT_EQ(batch[7].wAddr, 0x4258);

        // The jet-out counts are summed modulo 2^32.
        Value_Set(0x4144, 0xFFFFFFFF, 4);
        Value_Set(0x4244, 2, 4);
        unsigned int total = 0;
        EXPECT_TRUE(m_board->DeviceGetJetoutTotal(&total));
        EXPECT_EQ(total, 1u);
    }
}

// Micro-spit at 0, 0x6000 and 0x6001 on both fibres, and the state either close leaves.
TEST_F(HeadBoardDoubleFiberTest, MicroSpitAndItsCloses)
{
    auto& b = Board_Make(137);
    const std::pair<unsigned short, uint32_t> periods[] = {{0, 50000000}, {0x6000, 2034}, {0x6001, 12210}};
    for (const auto& [frequency, period] : periods)
    {
        Emu().Register_Set(0x410B, 0x10);
        Emu().Register_Set(0x420B, 0x20);
        EXPECT_TRUE(b.DeviceSetMicroSpit(frequency));
        EXPECT_EQ(Value_Get(0x4128, 4), period) << frequency;
        EXPECT_EQ(Value_Get(0x4228, 4), period) << frequency;
        EXPECT_EQ(Value_Get(0x4160, 2), 0xFFFFu);
        EXPECT_EQ(Value_Get(0x4260, 2), 0xFFFFu);
        EXPECT_EQ(Value_Get(0x4134, 4), 1u);
        EXPECT_EQ(Emu().Register_Get(0x410B), 0xDE);  // direction set by the print data, resolution 7, enabled
        EXPECT_EQ(Emu().Register_Get(0x420B), 0xFE);
    }
    for (const Op& close : {Op([](auto& x) { return x.CloseMicroSpit(); }), Op([](auto& x) { return x.CloseMicroSpitEx(); })})
    {
        EXPECT_TRUE(b.DeviceSetMicroSpit(100));
        EXPECT_TRUE(close(b));
        for (uint16_t block : {0x4100, 0x4200})
        {
            EXPECT_EQ(Value_Get(block + 0x34, 4), 0u);
            EXPECT_EQ(Emu().Register_Get(block + 0x0B) & 0xCF, 0x0E);
            EXPECT_EQ(Emu().Register_Get(block + 0x08) & 0x04, 0);
        }
    }
}

// Pass start: fibre 0's pass-done flag is polled, then fire start drops on both fibres.
TEST_F(HeadBoardDoubleFiberTest, PassStartAcknowledgedNeverAndLinkDown)
{
    // The deadline is real time here, so a slow machine never cuts the k reads short.
    CTiberonClock::SpeedFactor_Set(1.0);
    auto& b = Board_Make(137);
    for (uint32_t k : {0u, 3u})
    {
        Emu().HeadPass_AckReads_Set(0, k);
        Emu().Register_Set(0x410B, 0x40);
        Emu().Register_Set(0x420B, 0x80);
        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceSetStart(false, false)) << k;
        EXPECT_EQ(Reads(0x410E), k + 1);
        EXPECT_EQ(Reads(0x420E), 0u);
        EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x40}, {0x420B, 0x80}, {0x410B, 0x41}, {0x420B, 0x81}, {0x410B, 0x40},
                                        {0x420B, 0x80}}));
    }

    // A board that never takes the fire start: at the deadline both fibres drop it, then "failure".
    CTiberonClock::SpeedFactor_Set(1000.0);
    Emu().HeadPass_AckReads_Set(0, CEmuPrinter::HeadPass_Never);
    Emu().Records_Clear();
    std::string mark = ErrorLog_Mark();
    const int64_t start = CTiberonClock::Now_ms();
    EXPECT_FALSE(b.DeviceSetStart(false, false));
    EXPECT_GE(CTiberonClock::Now_ms() - start, static_cast<int64_t>(CHeadBoardDefault::PassStartDeadline_ms));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(Writes_Get(), (Writes{{0x410B, 0x40}, {0x420B, 0x80}, {0x410B, 0x41}, {0x420B, 0x81}, {0x410B, 0x40},
                                    {0x420B, 0x80}}));
    // Still "failure" when fibre 1 refuses the drop: fibre 0's fire start is down, fibre 1's stays up.
    m_device->BeforeRead = [&](uint16_t address) {
        if (address == 0x410E)
            m_device->RefusedWrites = {0x420B};
    };
    mark = ErrorLog_Mark();
    EXPECT_FALSE(b.DeviceSetStart(false, false));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(Emu().Register_Get(0x410B) & 0x01, 0);
    EXPECT_EQ(Emu().Register_Get(0x420B) & 0x01, 1);
    m_device->BeforeRead = nullptr;
    m_device->RefusedWrites.clear();

    // The link drops during the poll: the poll ends at once and the result is that of the last write.
    Emu().Register_Set(0x410B, 0x40);
    Emu().Register_Set(0x420B, 0x80);
    int polls = 0;
    m_device->BeforeRead = [&](uint16_t address) {
        if (address == 0x410E && ++polls == 3)
            m_device->USB_SetLinkStatus(false);
    };
    Emu().Records_Clear();
    EXPECT_FALSE(b.DeviceSetStart(false, false));
    EXPECT_EQ(Reads(0x410E), 2u);
    m_device->BeforeRead = nullptr;
    m_device->USB_SetLinkStatus(true);

    // Arm without waiting, and stop with a data-clear pulse on both fibres.
    Expect("arm", {{0x410B, 0x40}, {0x420B, 0x80}}, [](auto& x) { return x.DeviceSetStart(true, false); },
           {{0x410B, 0x40}, {0x420B, 0x80}, {0x410B, 0x41}, {0x420B, 0x81}});
    Expect("stop", {{0x410B, 0x41}, {0x420B, 0x81}, {0x4108, 0x00}, {0x4208, 0x01}},
           [](auto& x) { return x.DeviceSetStart(true, true); },
           {{0x410B, 0x40}, {0x420B, 0x80}, {0x4108, 0x80}, {0x4208, 0x81}, {0x4108, 0x00}, {0x4208, 0x01}});
    // The stop's last step is a write: its refusal is answered as it came, without a record of its own.
    Emu().Register_HookWrite_Set(0x4208, [this](uint16_t, uint8_t) { m_device->RefusedWrites = {0x4208}; });
    mark = ErrorLog_Mark();
    EXPECT_FALSE(b.DeviceSetStart(true, true));
    EXPECT_FALSE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(Emu().Register_Get(0x4108), 0x00);
    EXPECT_EQ(Emu().Register_Get(0x4208), 0x81);
    Emu().Register_HookWrite_Set(0x4208, nullptr);
    m_device->RefusedWrites.clear();
}

// A refused access at fibre 1 leaves fibre 0 written, logs exactly one "failure" and answers false; a
// refused read of any copy writes nothing.
TEST_F(HeadBoardDoubleFiberTest, RefusedAccessAtFibreOne)
{
    auto& b = Board_Make(137);
    struct SCase
    {
        const char* Name;
        std::set<uint16_t> RefusedReads;
        std::set<uint16_t> RefusedWrites;
        Op Action;
        Writes Expected;
    };
    const SCase cases[] = {
        {"data channel", {}, {0x4260}, [](auto& x) { return x.DeviceSetDataChannel(1); }, Bytes(0x4160, 0xFFFF, 2)},
        {"test mode", {}, {0x4209}, [](auto& x) { return x.DeviceEnableTestMode(true, 0); }, {{0x4109, 0x04}}},
        {"test mode read", {0x4209}, {}, [](auto& x) { return x.DeviceEnableTestMode(true, 0); }, {}},
        {"Ricoh", {}, {0x428B}, [](auto& x) { return x.DeviceSetFireOffsetRicoh(0, 3); }, {{0x418B, 3}}},
        {"data clear", {}, {0x4208}, [](auto& x) { return x.DataClear(); }, {{0x4108, 0x80}}},
        {"jet-out", {0x4244}, {}, [](auto& x) { unsigned int t = 0; return x.DeviceGetJetoutTotal(&t); }, {}},
        {"Ex voltage", {}, {0x4262}, [](auto& x) { int32_t v = 5; return x.SetPrintHeadOffsetVoltageEx(5, &v, 130, -1024); }, {}},
        {"voltage through Ex", {}, {0x4172}, [](auto& x) { int32_t v = 5; return x.SetPrintHeadOffsetVoltage(3, &v, 130, -1024); }, {}},
        {"voltage read", {0x4194}, {}, [](auto& x) { int32_t v = 0; return x.GetPrintHeadOffsetVoltage(3, &v); }, {}},
        {"Ex voltage read", {0x4270}, {}, [](auto& x) { int32_t v = 0; return x.GetPrintHeadOffsetVoltageEx(6, &v); }, {}},
    };
    for (const SCase& c : cases)
    {
        for (uint16_t a : {0x4109, 0x4209, 0x4108, 0x4208})
            Emu().Register_Set(a, 0);
        m_device->RefusedReads = c.RefusedReads;
        m_device->RefusedWrites = c.RefusedWrites;
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(c.Action(b)) << c.Name;
        EXPECT_EQ(Writes_Get(), c.Expected) << c.Name;
        EXPECT_EQ(ErrorLog_FailuresAfter(mark), 1u) << c.Name;
    }
    m_device->RefusedReads.clear();
    m_device->RefusedWrites.clear();
}

// On a USB2 link every operation that sends a batch answers false and writes nothing.
TEST(HeadBoardDoubleFiberUsb2, BatchOperationsFailAndWriteNothing)
{
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    CUSBDevice2 device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    device.USB_SetLinkStatus(true);
    const std::vector<std::pair<const char*, Op>> ops = {
        {"data 16", [](auto& b) { return b.DeviceSetData(1, true, 2, 3); }},
        {"close", [](auto& b) { return b.CloseMicroSpit(); }},
        {"close ex", [](auto& b) { return b.CloseMicroSpitEx(); }},
        {"wave list", [](auto& b) { return b.DeviceSetWaveValue(std::vector<SWavInfo>{{1, 2}}); }},
        {"wave byte", [](auto& b) { return b.DeviceSetWaveValue(1, 2); }},
    };
    for (const SBoardRow& row : DoubleFiberBoards())
    {
        auto board = Board_New(row.Type);
        ASSERT_TRUE(board->SetUsbDriver(&device));
        for (const auto& [name, op] : ops)
        {
            Emu().Records_Clear();
            EXPECT_FALSE(op(*board)) << row.Name << ": " << name;
            for (const auto& access : Emu().RegisterAccess_Get())
                EXPECT_FALSE(access.Write) << row.Name << ": " << name;
        }
    }
    Emu().Reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}

// Offset-voltage coding and the index-to-register maps N, G and E.
TEST_F(HeadBoardDoubleFiberTest, OffsetVoltageMaps)
{
    auto& b = Board_Make(137);
    const auto set = [&](int index, int32_t value, int upper, int lower) {
        Emu().Records_Clear();
        EXPECT_TRUE(b.SetPrintHeadOffsetVoltage(index, &value, upper, lower));
        return Writes_Get();
    };
    // Head type 96 hands over to the Ex map; others by map N, type 112 by map G.
    EXPECT_EQ(set(3, 200, 130, -1024), Bytes(0x4172, 130, 2));
    EXPECT_EQ(b.VoltageIndex_Get(), 3);
    b.SetHeadTypeID(4096);
    EXPECT_EQ(set(3, -5, 1023, -1023), Bytes(0x4194, 0x8005, 2));
    EXPECT_EQ(set(11, -2000, 1023, -1023), Bytes(0x4294, 0x83FF, 2));
    EXPECT_EQ(set(17, 3000, 1023, -1024), Bytes(0x4162, 0x03FF, 2));
    b.SetHeadTypeID(112);
    EXPECT_EQ(set(3, 1, 130, -1024), Bytes(0x4172, 1, 2));
    EXPECT_EQ(set(13, 1, 130, -1024), Bytes(0x42B8, 1, 2));
    b.SetHeadTypeID(96);
    for (const auto& [index, reg] : std::vector<std::pair<int, uint16_t>>{{5, 0x4262}, {0, 0x4162}, {9, 0x4162}, {8, 0x4274}})
    {
        int32_t value = 7;
        Emu().Records_Clear();
        EXPECT_TRUE(b.SetPrintHeadOffsetVoltageEx(index, &value, 130, -1024));
        EXPECT_EQ(Writes_Get(), Bytes(reg, 7, 2)) << index;
    }
    Value_Set(0x4296, 0x8005, 2);
    int32_t value = 0;
    EXPECT_TRUE(b.GetPrintHeadOffsetVoltage(12, &value));
    EXPECT_EQ(value, -5);
    Value_Set(0x4274, 0x0005, 2);
    EXPECT_TRUE(b.GetPrintHeadOffsetVoltageEx(8, &value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(b.VoltageIndex_Get(), 8);

    // The G5i board reads nothing back and writes fibre 1's G5i registers for 9-16, both fibres' 0x4162
    // for any other index.
    auto& g = Board_Make(458);
    value = 99;
    EXPECT_TRUE(g.GetPrintHeadOffsetVoltage(3, &value));
    EXPECT_EQ(value, 99);
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    value = 4;
    EXPECT_TRUE(g.SetPrintHeadOffsetVoltage(13, &value, 130, -1024));
    EXPECT_EQ(Writes_Get(), Bytes(0x42B8, 4, 2));
    for (int index : {0, 17})
    {
        Emu().Records_Clear();
        EXPECT_TRUE(g.SetPrintHeadOffsetVoltage(index, &value, 130, -1024));
        EXPECT_EQ(Writes_Get(), Concat({Bytes(0x4162, 4, 2), Bytes(0x4262, 4, 2)})) << index;
    }
    m_device->RefusedWrites = {0x4262};
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(g.SetPrintHeadOffsetVoltage(0, &value, 130, -1024));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    m_device->RefusedWrites.clear();
}

// Bank select per class: the fibre and bit written, the range, whether the bank is kept.
TEST_F(HeadBoardDoubleFiberTest, BankSelectPerClass)
{
    struct SCase
    {
        int32_t Type;
        int Bank;
        uint16_t Reg;   // 0: refused without access
        uint8_t Value;
        int32_t IndexAfter;
    };
    const SCase cases[] = {
        {137, 5, 0x42C3, 0x02, 5},  {137, 3, 0x41C3, 0x08, 3}, {137, 8, 0, 0, 8},   {137, -1, 0, 0, -1},
        {458, 11, 0x42C3, 0x20, 0}, {458, 5, 0x41C3, 0x20, 0}, {458, 12, 0, 0, 0},
        {121, 3, 0x42C3, 0x02, 3},  {121, 2, 0x42C3, 0x01, 2}, {121, 1, 0x41C3, 0x02, 1}, {121, 4, 0, 0, 4},
        {145, 9, 0x42C3, 0x02, 9},  {145, 7, 0x41C3, 0x80, 7}, {145, 16, 0, 0, 16}, {145, -1, 0, 0, -1},
    };
    for (const SCase& c : cases)
    {
        auto& b = Board_Make(c.Type);
        const bool result = b.JetSetEpsonVoltage_2Amplifier_HEAD(c.Bank);
        EXPECT_EQ(result, c.Reg != 0) << c.Type << " bank " << c.Bank;
        const Writes expected = c.Reg ? Writes{{c.Reg, c.Value}} : Writes{};
        EXPECT_EQ(Writes_Get(), expected) << c.Type << " bank " << c.Bank;
        if (c.Reg == 0)
        {
            EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
        }
        EXPECT_EQ(b.VoltageIndex_Get(), c.IndexAfter) << c.Type << " bank " << c.Bank;
    }
    // A read-back that differs is false without "failure".
    auto& b = Board_Make(137);
    Emu().Register_HookRead_Set(0x42C3, [](uint16_t, uint8_t) { return uint8_t{0}; });
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(b.JetSetEpsonVoltage_2Amplifier_HEAD(4));
    EXPECT_FALSE(ErrorLog_FailureAfter(mark));
}

// Divide mode sends waveform bytes to the fibre of the bank chosen last on the I3200 boards; the
// others, and every board without divide mode, write both fibres.
TEST_F(HeadBoardDoubleFiberTest, WaveByteRoutingPerClass)
{
    struct SCase
    {
        int32_t Type;
        bool Divide;
        int Bank;
        std::vector<uint16_t> Targets;  // wave address registers written, in order
    };
    const SCase cases[] = {
        {137, true, 4, {0x42C0}},          {137, true, 3, {0x41C0}},         {137, false, 4, {0x41C0, 0x42C0}},
        {145, true, 8, {0x42C0}},          {145, true, 7, {0x41C0}},         {145, false, 9, {0x41C0, 0x42C0}},
        {121, true, 3, {0x41C0, 0x42C0}},  {458, true, 7, {0x41C0, 0x42C0}},
    };
    for (const SCase& c : cases)
    {
        auto& b = Board_Make(c.Type, c.Divide);
        b.JetSetEpsonVoltage_2Amplifier_HEAD(c.Bank);
        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceSetWaveValue(0x0123, 0x45));
        Writes expected;
        for (uint16_t target : c.Targets)
            expected = Concat({expected, Bytes(target, 0x0123, 2), {{static_cast<uint16_t>(target + 2), 0x45}}});
        EXPECT_EQ(Writes_Get(), expected) << c.Type << " divide " << c.Divide << " bank " << c.Bank;
        unsigned char value = 0;
        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceGetWaveValue(0x0123, &value));
        EXPECT_EQ(value, 0x45);
        EXPECT_EQ(Reads(0x41C2) + Reads(0x42C2), c.Targets.size());
    }
    // Both fibres are read; a failed fibre-1 read is false though fibre 0's byte was read.
    auto& b = Board_Make(145);
    m_device->RefusedReads = {0x42C2};
    const std::string mark = ErrorLog_Mark();
    unsigned char value = 0;
    EXPECT_FALSE(b.DeviceGetWaveValue(1, &value));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_EQ(Reads(0x41C2), 1u);
    m_device->RefusedReads.clear();
}

// Per-head nodes: each class's fibre and position, and a head outside the board writes nothing.
TEST_F(HeadBoardDoubleFiberTest, PerHeadNodes)
{
    __PRINT_WAVE_PARAM_NODE node{};
    node.byWaveNum = 0x21;
    node.dwWaveSel_0 = 0x11223344;
    node.dwWaveConfBits = 0x55;
    const auto nodeWrites = [&](uint16_t select, uint16_t word, uint16_t conf) {
        return Concat({{{select, 0x21}}, Bytes(word, 0x11223344, 4), Bytes(conf, 0x55, 4)});
    };
    struct SCase
    {
        int32_t Type;
        int Head;
        Writes Expected;
        int Batches;  // transfers that carried it
    };
    const SCase cases[] = {
        {137, 5, nodeWrites(0x42A4, 0x4254, 0x42B0), 0}, {137, 0, nodeWrites(0x4120, 0x4150, 0x4158), 0},
        {121, 2, nodeWrites(0x4220, 0x4250, 0x4258), 0}, {121, 3, nodeWrites(0x42A4, 0x4254, 0x42B0), 0},
        {145, 12, nodeWrites(0x4274, 0x42D0, 0x42BC), 1}, {145, 7, nodeWrites(0x4177, 0x41DC, 0x41CC), 1},
    };
    for (const SCase& c : cases)
    {
        auto& b = Board_Make(c.Type);
        m_device->Batches = 0;
        EXPECT_TRUE(b.SetWaveInfo(c.Head, &node)) << c.Type << " head " << c.Head;
        EXPECT_EQ(Writes_Get(), c.Expected) << c.Type << " head " << c.Head;
        EXPECT_EQ(m_device->Batches, c.Batches) << c.Type << " head " << c.Head;
    }
    // Outside the board: false, no access, no record.
    for (const auto& [type, head] : std::vector<std::pair<int32_t, int>>{{137, 8}, {137, -1}, {121, 4}, {121, -1}, {145, 16}})
    {
        auto& b = Board_Make(type);
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(b.SetWaveInfo(head, &node)) << type << " head " << head;
        EXPECT_TRUE(Emu().RegisterAccess_Get().empty()) << type << " head " << head;
        EXPECT_FALSE(ErrorLog_FailureAfter(mark)) << type << " head " << head;
    }

    // G5i: six positions per fibre, the select byte, the word and eight dot bytes in one batch.
    auto& g = Board_Make(458);
    const uint8_t dots[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    auto& g5i = dynamic_cast<HeadBoardDoubleFiber_G5i&>(g);
    EXPECT_TRUE(g5i.SetWaveInfo(7, &node, dots));
    Writes expected = Concat({{{0x4221, 0x21}}, Bytes(0x4254, 0x11223344, 4)});
    for (int k = 0; k < 8; ++k)
        expected.emplace_back(static_cast<uint16_t>(0x42A8 + k), dots[k]);
    EXPECT_EQ(Writes_Get(), expected);
    Emu().Records_Clear();
    EXPECT_TRUE(g5i.SetWaveInfo(12, &node, dots));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
}

// Selections: per head in divide mode on the I-type boards, per head with dot bytes on the G5i board,
// whole-board otherwise; a dot mode outside the record or no description refuses before any access.
TEST_F(HeadBoardDoubleFiberTest, SelectionsPerClass)
{
    CWaveFolder folder("DoubleFiberSelect");
    const std::string node1 = "byWaveNum=0x11\ndwWaveSel_0=0x10\ndwWaveConfBits=0x99\n";
    folder.Text_Write("WaveForHead.wv", WaveIni(96, {{1, node1}}));
    for (int h = 0; h < 8; ++h)
        if (h != 2)
            folder.Text_Write("WaveForHead" + std::to_string(h) + ".wv", WaveIni(96, {{1, node1}}));
    folder.Text_Write("WaveForHead2.wv", WaveIni(4096, {{1, node1}}));

    unsigned short modes[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Divide mode on the DF I3200: heads 0-7 on positions 0-3 of each fibre; head 2 has no record of
    // type 96 and is skipped.
    auto& b = Board_Make(137, true, false, folder.Name());
    EXPECT_TRUE(b.DeviceSetWave(modes));
    std::vector<uint16_t> selects;
    for (const auto& [address, value] : Writes_Get())
        if (value == 0x11)
            selects.push_back(address);
    EXPECT_EQ(selects, (std::vector<uint16_t>{0x4120, 0x41A4, 0x41A6, 0x4220, 0x42A4, 0x42A5, 0x42A6}));

    // Whole board: both fibres' node registers.
    auto& whole = Board_Make(121, false, false, folder.Name());
    EXPECT_TRUE(whole.DeviceSetWave(modes));
    EXPECT_EQ(Writes_Get(0x4220), (Writes{{0x4220, 0x11}}));
    EXPECT_EQ(Writes_Get(0x4120), (Writes{{0x4120, 0x11}}));

    // Refusals before any access.
    unsigned short bad[16] = {1, 16, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const SBoardRow& row : DoubleFiberBoards())
    {
        Board_Make(row.Type, true, false, folder.Name()).SetHeadTypeID(96);  // the records' head type
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(bad); }, row.Name);
        Board_Make(row.Type, true);
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(modes); }, row.Name);
    }
}

// Head power: true when one fibre reads back what was written; every fibre that does not is named.
TEST_F(HeadBoardDoubleFiberTest, HeadPowerPerFibre)
{
    auto& b = Board_Make(137);
    Emu().Register_Set(0x4110, 0x01);
    Emu().Register_Set(0x4210, 0x11);
    EXPECT_TRUE(b.DeviceInitOrFreePower(3, 1));
    EXPECT_EQ(Writes_Get(), (Writes{{0x4110, 0x00}, {0x4210, 0x10}}));

    Emu().Register_HookRead_Set(0x4210, [](uint16_t, uint8_t) { return uint8_t{0xEE}; });
    std::string mark = ErrorLog_Mark();
    EXPECT_TRUE(b.DeviceInitOrFreePower(1, 1));
    EXPECT_TRUE(ErrorLog_TextAfter(mark, "fibre 1"));
    EXPECT_FALSE(ErrorLog_TextAfter(mark, "fibre 0"));

    Emu().Register_HookRead_Set(0x4110, [](uint16_t, uint8_t) { return uint8_t{0xEE}; });
    mark = ErrorLog_Mark();
    EXPECT_FALSE(b.DeviceInitOrFreePower(2, 0));
    EXPECT_TRUE(ErrorLog_TextAfter(mark, "fibre 0"));
    EXPECT_TRUE(ErrorLog_TextAfter(mark, "fibre 1"));

    // A read-back that fails counts as differing; any other switch writes both bytes back unchanged.
    Emu().Register_HookRead_Set(0x4110, nullptr);
    Emu().Register_HookRead_Set(0x4210, nullptr);
    int reads = 0;
    m_device->BeforeRead = [&](uint16_t address) {
        if (address == 0x4210 && ++reads == 2)
            m_device->RefusedReads = {0x4210};
    };
    Emu().Records_Clear();
    mark = ErrorLog_Mark();
    EXPECT_TRUE(b.DeviceInitOrFreePower(4, 1));
    const Writes unchanged = {{0x4110, Emu().Register_Get(0x4110)}, {0x4210, Emu().Register_Get(0x4210)}};
    EXPECT_EQ(Writes_Get(), unchanged);
    EXPECT_TRUE(ErrorLog_TextAfter(mark, "fibre 1"));
    m_device->BeforeRead = nullptr;
    m_device->RefusedReads.clear();
}

// Positions come back per fibre; a null first position is refused, a null second reads fibre 0 only.
TEST_F(HeadBoardDoubleFiberTest, JetCarPositions)
{
    auto& b = Board_Make(145);
    Value_Set(0x413C, 1000, 4);
    Value_Set(0x423C, 2000, 4);
    int p0 = 0;
    int p1 = 0;
    EXPECT_TRUE(b.MotoXGetJetcarPosi(&p0, &p1, nullptr, nullptr));
    EXPECT_EQ(p0, 1000);
    EXPECT_EQ(p1, 2000);
    EXPECT_EQ(Value_Get(0x427C, 4), 2000u);

    Value_Set(0x413C, 1111, 4);
    Value_Set(0x423C, 2222, 4);
    Emu().Records_Clear();
    EXPECT_TRUE(b.MotoXGetJetcarPosi_Cur(&p0, nullptr, nullptr, nullptr));
    EXPECT_EQ(p0, 1111);
    EXPECT_EQ(Reads(0x423C), 0u);
    EXPECT_TRUE(b.MotoXGetJetcarPosi(&p0, nullptr, nullptr, nullptr));
    EXPECT_EQ(Reads(0x427C), 0u);
    EXPECT_EQ(Value_Get(0x427C, 4), 2222u);  // latched on both fibres all the same

    Refused_Expect([](auto& x) { return x.MotoXGetJetcarPosi(nullptr, nullptr, nullptr, nullptr); }, "latch");
    Refused_Expect([](auto& x) { return x.MotoXGetJetcarPosi_Cur(nullptr, nullptr, nullptr, nullptr); }, "current");
}

// The register monitor shows fibres 0 and 1 in 260 bytes; a null buffer makes no access.
TEST_F(HeadBoardDoubleFiberTest, RegisterMonitor)
{
    auto& b = Board_Make(121);
    for (int i = 0; i < 16; ++i)
    {
        Emu().Register_Set(static_cast<uint16_t>(0x4180 + i), static_cast<uint8_t>(i));
        Emu().Register_Set(static_cast<uint16_t>(0x4280 + i), static_cast<uint8_t>(0xF0 + i));
    }
    char text[300];
    std::memset(text, 'x', sizeof(text));
    EXPECT_TRUE(b.DeviceGetRegRWMonitorInfo(text));
    const std::string expected = "RegRWMonitor:0x4180-0x418f:00 01 02 03   04 05 06 07   08 09 0A 0B   0C 0D 0E 0F \n"
                                 " 0x4280 - 0x428f: F0 F1 F2 F3  F4 F5 F6 F7  F8 F9 FA FB  FC FD FE FF";
    EXPECT_EQ(std::string(text), expected);
    EXPECT_EQ(expected.size(), 150u);
    EXPECT_EQ(text[259], '\0');
    EXPECT_EQ(text[260], 'x');
    Emu().Records_Clear();
    EXPECT_FALSE(b.DeviceGetRegRWMonitorInfo(nullptr));
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
}

// An upload in divide mode on the DF I3200 lands in the wave memory of the selected bank's fibre.
TEST_F(HeadBoardDoubleFiberTest, UploadIntoTheSelectedFibresBank)
{
    CWaveFolder folder("DoubleFiberUpload");
    // Dot mode 0 of head 5 selects waves 0 and 1.
    folder.Text_Write("WaveForHead5.wv", WaveIni(96, {{0, "byWaveNum=0x02\ndwWaveSel_0=0x10\n"}}));
    for (int h = 0; h < 5; ++h)
        folder.Text_Write("WaveForHead" + std::to_string(h) + ".wv", WaveIni(96, {}));
    folder.Bytes_Write("WVData5.bin", WaveData({{{0, 0, 0}, {100, 4, 0}}, {{40, 0, 0}, {80, 2, 0}}}));
    auto& b = Board_Make(137, true, false, folder.Name());
    EXPECT_TRUE(b.JetSetEpsonVoltage_2Amplifier_HEAD(5));  // fibre 1, bank 1
    Emu().Records_Clear();
    EXPECT_TRUE(b.WriteWaveData(5, 0, 0, true, false));
    const std::vector<uint8_t> memory = Emu().WaveMemory_Get(1, 1);
    const std::vector<uint8_t> head = {0x20, 0, 0x23, 0, 0x24, 0, 0x25, 0};
    EXPECT_EQ(std::vector<uint8_t>(memory.begin(), memory.begin() + 8), head);
    const std::vector<uint8_t> samples = {25, 0, 50, 0, 75, 0, 100, 0, 60, 0, 80, 0};
    EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 64, memory.begin() + 76), samples);
    EXPECT_EQ(Emu().WaveMemory_Get(0, 1), std::vector<uint8_t>(WaveInfo::ImageSize, 0));
    EXPECT_TRUE(Writes_Get(0x41C2).empty());
}
