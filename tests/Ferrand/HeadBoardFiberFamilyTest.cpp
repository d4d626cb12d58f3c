// Three- and four-fibre head boards against the emulated head boards behind fibres 0-3: the fibre
// pattern over three and four blocks with the points in which these boards order or report their
// steps otherwise than the double-fibre board, pass start with its bound, bank selects and wave-byte
// routing per class, per-head nodes and selections, offset voltages, positions, head power and the
// upload into one fibre's wave memory.
#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <typeinfo>

#include "CUSBDevice2.h"
#include "HeadBoard3Fiber_I3200_24H.h"
#include "HeadBoard4Fiber_I3200.h"
#include "HeadBoardFixture.h"

using namespace hbtest;

namespace headboardfiberfamilytest
{
using Op = std::function<bool(CHeadBoardDefault&)>;

// One row per fibre-family class: its head-board type and its number of fibres.
struct SFiberRow
{
    const char* Name;
    int32_t Type;
    int Fibers;
};
const std::vector<SFiberRow>& FiberBoards()
{
    static const std::vector<SFiberRow> rows = {{"3F I3200 24H", 146, 3}, {"4F I3200", 144, 4}};
    return rows;
}

uint16_t At(uint16_t reg, int fibre)
{
    return static_cast<uint16_t>(reg + 0x100 * fibre);
}

Writes Concat(std::initializer_list<Writes> parts)
{
    Writes out;
    for (const Writes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The same value to fibres [from, to) of a register, fibre 0 first.
Writes Each(uint16_t reg, uint32_t value, int width, int to, int from = 0)
{
    Writes out;
    for (int f = from; f < to; ++f)
        Bytes_Append(out, At(reg, f), value, width);
    return out;
}

// Each fibre's own byte of a register, fibre 0 first.
Writes PerFibre(uint16_t reg, const std::vector<uint8_t>& values)
{
    Writes out;
    for (size_t f = 0; f < values.size(); ++f)
        out.emplace_back(At(reg, static_cast<int>(f)), values[f]);
    return out;
}

std::vector<uint8_t> Map(const std::vector<uint8_t>& values, const std::function<uint8_t(uint8_t)>& change)
{
    std::vector<uint8_t> out;
    for (uint8_t v : values)
        out.push_back(change(v));
    return out;
}

size_t Count(const std::string& text, const std::string& word)
{
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

class HeadBoardFiberFamilyTest : public HeadBoardTest
{
protected:
    // Each fibre's byte of a register preset.
    static void Preset(uint16_t reg, const std::vector<uint8_t>& values)
    {
        for (size_t f = 0; f < values.size(); ++f)
            Emu().Register_Set(At(reg, static_cast<int>(f)), values[f]);
    }
    // The action's result and the bytes written in order.
    void Expect(const char* what, const Op& action, const Writes& expected, bool result = true)
    {
        Emu().Records_Clear();
        EXPECT_EQ(action(*m_board), result) << what;
        EXPECT_EQ(Writes_Get(), expected) << what;
    }
    // Byte reads since the last clear, in order, of the registers named.
    static std::vector<uint16_t> ReadsOf(const std::set<uint16_t>& registers)
    {
        std::vector<uint16_t> out;
        for (const auto& a : Emu().RegisterAccess_Get())
            if (!a.Write && registers.count(a.Address))
                out.push_back(a.Address);
        return out;
    }
    // Accesses since the last clear as 'R' and 'W'.
    static std::string AccessKinds()
    {
        std::string out;
        for (const auto& a : Emu().RegisterAccess_Get())
            out += a.Write ? 'W' : 'R';
        return out;
    }
};

// Rows 144 and 146 of the creation table: class, head type, heads, four banks, extra dot mode 4.
TEST(HeadBoardFiberFamilyFactory, CreationRows)
{
    struct SRow
    {
        int32_t Type;
        const std::type_info& Class;
        uint32_t Heads;
    };
    const SRow rows[] = {{144, typeid(HeadBoard4Fiber_I3200), 16}, {146, typeid(HeadBoard3Fiber_I3200_24H), 24}};
    for (const SRow& row : rows)
        for (bool divide : {false, true})
        {
            SCOPED_TRACE("type " + std::to_string(row.Type));
            auto board = Board_New(row.Type, divide, true);
            ASSERT_TRUE(board);
            EXPECT_EQ(typeid(*board), row.Class);
            EXPECT_EQ(board->GetHeadTypeID(), 96u);
            EXPECT_EQ(board->GetHeadNums(), row.Heads);
            EXPECT_EQ(board->GetHeadBoardWaveDDrNums(), 4);
            EXPECT_EQ(board->GetExtraWaveDDrIndex(), 4);
            EXPECT_EQ(board->DivideWave_Get(), divide);
            EXPECT_TRUE(board->NewWaveNameMode_Get());
            EXPECT_EQ(board->VoltageIndex_Get(), 0);
            EXPECT_EQ(board->WaveInfo_Get(), nullptr);
        }
}

// The fibre pattern over three and four blocks: each fibre keeps its own unnamed bits, fibre 0 goes
// first, plain values register after register, batches list every fibre of one register together.
TEST_F(HeadBoardFiberFamilyTest, FibreOrderAndBatchShapes)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        const int n = row.Fibers;
        Board_Make(row.Type);
        const std::vector<uint8_t> ctrl3 = std::vector<uint8_t>{0xF1, 0x00, 0x0F, 0x80}; // only n used
        const std::vector<uint8_t> b(ctrl3.begin(), ctrl3.begin() + n);

        Preset(0x410B, b);
        Expect(
            "dpi 9", [](auto& x) { return x.DeviceSetDpi(9); },
            PerFibre(0x410B, Map(b, [](uint8_t v) { return uint8_t((v & ~0x0E) | 0x02); })));
        Expect(
            "data channel", [](auto& x) { return x.DeviceSetDataChannel(0); }, Each(0x4160, 0xFFFF, 2, n));
        Writes range;
        for (int f = 0; f < n; ++f)
            range = Concat({range, Bytes(At(0x412C, f), 0x1234, 2), Bytes(At(0x412E, f), 0x5678, 2)});
        Expect(
            "micro range", [](auto& x) { return x.DeviceSetMicroRange(0x1234, 0x5678); }, range);
        // Every start position before the fire counts, then the direction bit.
        Preset(0x410B, b);
        Expect(
            "data 17", [](auto& x) { return x.DeviceSetData(true, 0x11, 0x22); },
            Concat({Each(0x4130, 0x11, 4, n), Each(0x4134, 0x22, 4, n),
                    PerFibre(0x410B, Map(b, [](uint8_t v) { return uint8_t(v | 0x10); }))}));
        Preset(0x410B, b);
        m_device->Batches = 0;
        Expect(
            "data 16", [](auto& x) { return x.DeviceSetData(9, false, 5, 6); },
            Concat({PerFibre(0x410B, Map(b, [](uint8_t v) { return uint8_t((v & ~0x1E) | 0x02); })),
                    Each(0x4130, 5, 4, n), Each(0x4134, 6, 4, n)}));
        EXPECT_EQ(m_device->Batches, 1);
        Preset(0x410B, std::vector<uint8_t>(size_t(n), 0xFF));
        Expect(
            "data 16, index 2 forward", [](auto& x) { return x.DeviceSetData(2, true, 0, 0); },
            Concat({PerFibre(0x410B, std::vector<uint8_t>(size_t(n), 0xF5)), Each(0x4130, 0, 4, n),
                    Each(0x4134, 0, 4, n)}));

        // The closes: every copy of one control register read before the other's; three batches of
        // 2n elements, or one batch (with 0x440B zeroed on the three-fibre board only).
        const std::vector<uint8_t> ctrl0 = {0x00, 0x20, 0x01, 0x80};
        const std::vector<uint8_t> a(ctrl0.begin(), ctrl0.begin() + n);
        std::set<uint16_t> controls;
        std::vector<uint16_t> aRegs;
        std::vector<uint16_t> bRegs;
        for (int f = 0; f < n; ++f)
        {
            controls.insert({At(0x4108, f), At(0x410B, f)});
            aRegs.push_back(At(0x4108, f));
            bRegs.push_back(At(0x410B, f));
        }
        const auto b1 = Map(b, [](uint8_t v) { return uint8_t(v & 0x7E); });
        const auto b2 = Map(b1, [](uint8_t v) { return uint8_t(v | 0x4E); });
        const auto b3 = Map(b2, [](uint8_t v) { return uint8_t(v & 0xBF); });
        const auto aSet = Map(a, [](uint8_t v) { return uint8_t(v | 0x04); });
        const auto aClear = Map(a, [](uint8_t v) { return uint8_t(v & 0xFB); });
        Preset(0x4108, a);
        Preset(0x410B, b);
        m_device->Batches = 0;
        Expect(
            "close", [](auto& x) { return x.CloseMicroSpit(); },
            Concat({Each(0x4134, 0, 4, n), PerFibre(0x410B, b1), PerFibre(0x410B, b2), PerFibre(0x4108, aSet),
                    PerFibre(0x410B, b3), PerFibre(0x4108, aClear)}));
        EXPECT_EQ(m_device->Batches, 3);
        std::vector<uint16_t> order = aRegs;
        order.insert(order.end(), bRegs.begin(), bRegs.end());
        EXPECT_EQ(ReadsOf(controls), order);

        Preset(0x4108, a);
        Preset(0x410B, b);
        m_device->Batches = 0;
        const auto c = Map(b, [](uint8_t v) { return uint8_t((v & 0x30) | 0x4E); });
        const Writes extra = n == 3 ? Writes{{0x440B, 0}} : Writes{};
        Expect(
            "close ex", [](auto& x) { return x.CloseMicroSpitEx(); },
            Concat({Each(0x4134, 0, 4, n), PerFibre(0x410B, c), PerFibre(0x4108, aSet),
                    PerFibre(0x410B, Map(c, [](uint8_t v) { return uint8_t(v & 0xBF); })), extra,
                    PerFibre(0x4108, aClear)}));
        EXPECT_EQ(m_device->Batches, 1);
        order = bRegs;
        order.insert(order.end(), aRegs.begin(), aRegs.end());
        EXPECT_EQ(ReadsOf(controls), order);

        Preset(0x4108, std::vector<uint8_t>(size_t(n), 0x81));
        Expect(
            "data clear", [](auto& x) { return x.DataClear(); },
            Concat({PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x81)),
                    PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x01))}));
        Preset(0x4108, std::vector<uint8_t>(size_t(n), 0x40));
        Expect(
            "grating", [](auto& x) { return x.DeviceResetGrating(); },
            Concat({PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x40)),
                    PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x00))}));
        Preset(0x4108, std::vector<uint8_t>(size_t(n), 0x09));
        Expect(
            "auto run off", [](auto& x) { return x._MotoYSetAutoRun(false); },
            PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x08)));
        Expect(
            "auto run on", [](auto& x) { return x._MotoYSetAutoRun(true); },
            PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x09)));
        Preset(0x4175, b);
        Expect(
            "combine 5", [](auto& x) { return x.DeviceSetDataCombinDir(5); },
            PerFibre(0x4175, Map(b, [](uint8_t v) { return uint8_t(v | 0x01); })));
        Preset(0x4108, a);
        Expect(
            "border polarity", [](auto& x) { return x.DeviceSetPaperBorderSensorPolarity(true); },
            PerFibre(0x4108, Map(a, [](uint8_t v) { return uint8_t(v | 0x20); })));
        Expect(
            "unit length", [](auto& x) { return x.Posi_unit_len_set(0x12345); }, Each(0x416C, 0x2345, 2, n));
        Expect(
            "unit number", [](auto& x) { return x.Posi_unit_num_set(-1); }, Each(0x416E, 0xFFFF, 2, n));
        for (const auto& [channel, reg] : std::vector<std::pair<int, uint16_t>>{
                 {0, 0x4176}, {1, 0x4176}, {17, 0x4176}, {2, 0x4177}, {3, 0x4180}, {16, 0x418D}})
            Expect(
                "channel offset",
                [channel = channel](auto& x) { return x.DeviceSetChannelFireOffset(channel, 7, false); },
                Each(reg, 7, 1, n));

        Expect(
            "wave list",
            [](auto& x) {
                return x.DeviceSetWaveValue(std::vector<SWavInfo>{{0x10123, 1}, {2, 3}});
            },
            Concat({Each(0x41C0, 0x0123, 2, n), Each(0x41C2, 1, 1, n), Each(0x41C0, 2, 2, n), Each(0x41C2, 3, 1, n)}));
        __PRINT_WAVE_PARAM_NODE node{};
        node.byWaveNum = 0x22;
        node.dwWaveSel_0 = 0x3210;
        node.dwWaveSel_1 = 0x7654;
        node.dwWaveConfBits = 0xABCD;
        Expect(
            "node", [&](auto& x) { return x.SetWaveInfo(&node); },
            Concat({Each(0x4120, 0x22, 1, n), Each(0x4150, 0x3210, 4, n), Each(0x4154, 0x7654, 4, n),
                    Each(0x4158, 0xABCD, 4, n)}));

        // Into a caller's list, behind what it holds.
        std::vector<SAddrInfo> batch = {{0x4000, 1, 1}};
        EXPECT_TRUE(m_board->AddMicroRangeRegs(3, 4, batch));
        std::vector<uint16_t> expectedRange = {0x4000, 0x412C, 0x422C, 0x412E, 0x422E, 0x432C, 0x432E};
        if (n == 4)
            expectedRange.insert(expectedRange.end(), {0x442C, 0x442E});
        std::vector<uint16_t> got;
        for (const SAddrInfo& e : batch)
            got.push_back(e.wAddr);
        EXPECT_EQ(got, expectedRange);
        batch = {{0x4000, 1, 1}};
        EXPECT_TRUE(m_board->SetWaveInfo(&node, batch));
        ASSERT_EQ(batch.size(), size_t(1 + 4 * n));
        const SAddrInfo first = batch[1];
        const SAddrInfo last = batch.back();
        EXPECT_EQ(uint16_t{first.wAddr}, 0x4120);
        EXPECT_EQ(int32_t{first.nLen}, 1);
        EXPECT_EQ(uint16_t{last.wAddr}, At(0x4158, n - 1));
        EXPECT_EQ(uint32_t{last.dwValue}, 0xABCDu);
    }
    // The list form needs no device.
    auto board = Board_New(144);
    std::vector<SAddrInfo> batch;
    EXPECT_TRUE(board->AddMicroRangeRegs(1, 2, batch));
    EXPECT_EQ(batch.size(), 8u);
}

// Refused arguments and a board without a device: "failure", false, no access; the caller's list is
// left as it was.
TEST_F(HeadBoardFiberFamilyTest, RefusalsBeforeAnyAccess)
{
    const std::vector<std::pair<const char*, Op>> ops = {
        {"link status",
         [](auto& x) {
             unsigned char s = 0;
             return x.DeviceGetFiberLinkStatus(&s);
         }},
        {"jet-out",
         [](auto& x) {
             unsigned int t = 0;
             return x.DeviceGetJetoutTotal(&t);
         }},
        {"close", [](auto& x) { return x.CloseMicroSpit(); }},
        {"close ex", [](auto& x) { return x.CloseMicroSpitEx(); }},
        {"micro-spit", [](auto& x) { return x.DeviceSetMicroSpit(100); }},
        {"dpi", [](auto& x) { return x.DeviceSetDpi(1); }},
        {"data 16", [](auto& x) { return x.DeviceSetData(1, true, 2, 3); }},
        {"data 17", [](auto& x) { return x.DeviceSetData(true, 2, 3); }},
        {"start", [](auto& x) { return x.DeviceSetStart(false, false); }},
        {"data channel", [](auto& x) { return x.DeviceSetDataChannel(1); }},
        {"micro range", [](auto& x) { return x.DeviceSetMicroRange(1, 2); }},
        {"monitor",
         [](auto& x) {
             char text[260];
             return x.DeviceGetRegRWMonitorInfo(text);
         }},
        {"wave byte", [](auto& x) { return x.DeviceSetWaveValue(1, 2); }},
        {"wave read",
         [](auto& x) {
             unsigned char v = 0;
             return x.DeviceGetWaveValue(1, &v);
         }},
        {"Ricoh", [](auto& x) { return x.DeviceSetFireOffsetRicoh(1, 2); }},
        {"test mode", [](auto& x) { return x.DeviceEnableTestMode(true, 0); }},
        {"positions",
         [](auto& x) {
             int p = 0;
             return x.MotoXGetJetcarPosi(&p, nullptr, nullptr, nullptr);
         }},
        {"auto run", [](auto& x) { return x._MotoYSetAutoRun(true); }},
        {"grating", [](auto& x) { return x.DeviceResetGrating(); }},
        {"data clear", [](auto& x) { return x.DataClear(); }},
        {"power", [](auto& x) { return x.DeviceInitOrFreePower(1, 1); }},
        {"unit number", [](auto& x) { return x.Posi_unit_num_set(1); }},
    };
    __PRINT_WAVE_PARAM_NODE node{};
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto unbound = Board_New(row.Type);
        for (const auto& [name, op] : ops)
        {
            const std::string mark = ErrorLog_Mark();
            EXPECT_FALSE(op(*unbound)) << name;
            EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << name;
        }
        Board_Make(row.Type);
        Refused_Expect([](auto& x) { return x.DeviceSetWaveValue(std::vector<SWavInfo>{}); }, "empty wave list");
        Refused_Expect([](auto& x) { return x.SetWaveInfo(static_cast<__PRINT_WAVE_PARAM_NODE*>(nullptr)); },
                       "null node");
        std::vector<SAddrInfo> batch = {{0x4000, 1, 1}};
        Refused_Expect([&](auto& x) { return x.SetWaveInfo(nullptr, batch); }, "null node into a list");
        EXPECT_EQ(batch.size(), 1u);
        EXPECT_TRUE(m_board->SetWaveInfo(&node, batch));
    }
}

// The Ricoh fire offsets and the test mode stay on fibres 0 and 1; a Ricoh number outside 0-15 makes
// no access.
TEST_F(HeadBoardFiberFamilyTest, RicohOffsetsAndTestModeOnFibresZeroAndOne)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        Board_Make(row.Type);
        Expect("Ricoh 15", [](auto& x) { return x.DeviceSetFireOffsetRicoh(15, 9); }, {{0x419A, 9}, {0x429A, 9}});
        Expect(
            "Ricoh 16", [](auto& x) { return x.DeviceSetFireOffsetRicoh(16, 9); }, {}, false);
        Expect(
            "Ricoh -1", [](auto& x) { return x.DeviceSetFireOffsetRicoh(-1, 9); }, {}, false);
        Preset(0x4109, {0x01, 0x00, 0x00, 0x00});
        Expect("test mode", [](auto& x) { return x.DeviceEnableTestMode(true, 0); }, {{0x4109, 0x05}, {0x4209, 0x04}});
        EXPECT_EQ(ReadsOf({0x4309, 0x4409}).size(), 0u);
        Expect("Epson test mode", [](auto& x) { return x.DeviceEnableTestMode_Epson(false, 0); },
               {{0x4109, 0x01}, {0x4209, 0x00}});
        // A refused write is reported as on the default family.
        m_device->RefusedWrites = {0x428B};
        const std::string mark = ErrorLog_Mark();
        Expect(
            "Ricoh refused", [](auto& x) { return x.DeviceSetFireOffsetRicoh(0, 3); }, {{0x418B, 3}}, false);
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        m_device->RefusedWrites.clear();
    }
}

// Jet-out counts summed modulo 2^32; a failed read leaves the total as it was.
TEST_F(HeadBoardFiberFamilyTest, JetOutTotals)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        const uint32_t counts[4] = {0xFFFFFFFF, 2, 3, 1};
        for (int f = 0; f < 4; ++f)
            Value_Set(At(0x4144, f), counts[f], 4);
        unsigned int total = 0;
        EXPECT_TRUE(b.DeviceGetJetoutTotal(&total));
        EXPECT_EQ(total, row.Fibers == 3 ? 4u : 5u);
        m_device->RefusedReads = {At(0x4144, row.Fibers - 1)};
        total = 77;
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceGetJetoutTotal(&total));
        EXPECT_EQ(total, 77u);
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        m_device->RefusedReads.clear();
    }
}

// Micro-spit at 0, 0x6000 and 0x6001 on every fibre, and the state either close leaves.
TEST_F(HeadBoardFiberFamilyTest, MicroSpitAndItsCloses)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        const std::pair<unsigned short, uint32_t> periods[] = {{0, 50000000}, {0x6000, 2034}, {0x6001, 12210}};
        for (const auto& [frequency, period] : periods)
        {
            Preset(0x410B, {0x10, 0x20, 0x00, 0x01});
            EXPECT_TRUE(b.DeviceSetMicroSpit(frequency));
            for (int f = 0; f < row.Fibers; ++f)
            {
                EXPECT_EQ(Value_Get(At(0x4128, f), 4), period) << frequency;
                EXPECT_EQ(Value_Get(At(0x4160, f), 2), 0xFFFFu);
                EXPECT_EQ(Value_Get(At(0x4134, f), 4), 1u);
                EXPECT_EQ(Emu().Register_Get(At(0x410B, f)) & 0xDE, 0xDE); // direction, resolution 7, bits 6 and 7
            }
        }
        for (const Op& close :
             {Op([](auto& x) { return x.CloseMicroSpit(); }), Op([](auto& x) { return x.CloseMicroSpitEx(); })})
        {
            EXPECT_TRUE(b.DeviceSetMicroSpit(100));
            EXPECT_TRUE(close(b));
            for (int f = 0; f < row.Fibers; ++f)
            {
                EXPECT_EQ(Value_Get(At(0x4134, f), 4), 0u);
                EXPECT_EQ(Emu().Register_Get(At(0x410B, f)) & 0xCF, 0x0E);
                EXPECT_EQ(Emu().Register_Get(At(0x4108, f)) & 0x04, 0);
            }
        }
    }
}

// A refused access at block k leaves the blocks before it written and the later ones untouched, logs
// exactly one "failure" and answers false; a refused read writes nothing. A failed last write is
// reported like any other.
TEST_F(HeadBoardFiberFamilyTest, RefusedAccessAtBlockK)
{
    __PRINT_WAVE_PARAM_NODE node{};
    node.byWaveNum = 0x21;
    for (const SFiberRow& row : FiberBoards())
    {
        const int n = row.Fibers;
        auto& b = Board_Make(row.Type);
        for (int k = 1; k < n; ++k)
        {
            struct SCase
            {
                const char* Name;
                std::set<uint16_t> RefusedReads;
                std::set<uint16_t> RefusedWrites;
                Op Action;
                Writes Expected;
            };
            const SCase cases[] = {
                {"data channel",
                 {},
                 {At(0x4160, k)},
                 [](auto& x) { return x.DeviceSetDataChannel(1); },
                 Each(0x4160, 0xFFFF, 2, k)},
                {"dpi", {}, {At(0x410B, k)}, [](auto& x) { return x.DeviceSetDpi(7); }, Each(0x410B, 0x0E, 1, k)},
                {"dpi read", {At(0x410B, k)}, {}, [](auto& x) { return x.DeviceSetDpi(7); }, {}},
                {"data clear", {}, {At(0x4108, k)}, [](auto& x) { return x.DataClear(); }, Each(0x4108, 0x80, 1, k)},
                {"channel offset",
                 {},
                 {At(0x4180, k)},
                 [](auto& x) { return x.DeviceSetChannelFireOffset(3, 5, false); },
                 Each(0x4180, 5, 1, k)},
                {"unit length",
                 {},
                 {At(0x416C, k)},
                 [](auto& x) { return x.Posi_unit_len_set(9); },
                 Each(0x416C, 9, 2, k)},
                {"node", {}, {At(0x4120, k)}, [&](auto& x) { return x.SetWaveInfo(&node); }, Each(0x4120, 0x21, 1, k)},
                {"power",
                 {},
                 {At(0x4110, k)},
                 [](auto& x) { return x.DeviceInitOrFreePower(1, 1); },
                 Each(0x4110, 0x10, 1, k)},
                {"arm",
                 {},
                 {At(0x410B, k)},
                 [](auto& x) { return x.DeviceSetStart(true, false); },
                 Each(0x410B, 0x00, 1, k)},
                {"data 17 count",
                 {},
                 {At(0x4134, k)},
                 [](auto& x) { return x.DeviceSetData(true, 1, 2); },
                 Concat({Each(0x4130, 1, 4, n), Each(0x4134, 2, 4, k)})},
            };
            for (const SCase& c : cases)
            {
                SCOPED_TRACE(std::string(row.Name) + ", block " + std::to_string(k) + ": " + c.Name);
                for (uint16_t reg : {0x4108, 0x410B, 0x4110})
                    Preset(reg, {0, 0, 0, 0});
                m_device->RefusedReads = c.RefusedReads;
                m_device->RefusedWrites = c.RefusedWrites;
                Emu().Records_Clear();
                const std::string mark = ErrorLog_Mark();
                EXPECT_FALSE(c.Action(b));
                EXPECT_EQ(Writes_Get(), c.Expected);
                EXPECT_EQ(Count(ErrorLog_Behind(mark), "failure"), 1u);
            }
        }
        m_device->RefusedReads.clear();
        m_device->RefusedWrites.clear();
    }
}

// Pass start: fibre 0's pass-done flag alone is polled; fire start rises and drops on every fibre; at
// the deadline every fibre drops it, even behind one that refuses, and the result is "failure".
TEST_F(HeadBoardFiberFamilyTest, PassStartBounded)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        const int n = row.Fibers;
        // The deadline is real time here, so a slow machine never cuts the k reads short.
        CTiberonClock::SpeedFactor_Set(1.0);
        auto& b = Board_Make(row.Type);
        const std::vector<uint8_t> ctrl(size_t(n), 0x40);
        const auto raised = std::vector<uint8_t>(size_t(n), 0x41);
        for (uint32_t k : {0u, 3u})
        {
            Emu().HeadPass_AckReads_Set(0, k);
            Preset(0x410B, ctrl);
            Expect(
                "pass", [](auto& x) { return x.DeviceSetStart(false, false); },
                Concat({PerFibre(0x410B, ctrl), PerFibre(0x410B, raised), PerFibre(0x410B, ctrl)}));
            EXPECT_EQ(Reads(0x410E), k + 1);
            for (int f = 1; f < n; ++f)
                EXPECT_EQ(Reads(At(0x410E, f)), 0u);
        }

        CTiberonClock::SpeedFactor_Set(1000.0);
        Emu().HeadPass_AckReads_Set(0, CEmuPrinter::HeadPass_Never);
        std::string mark = ErrorLog_Mark();
        const int64_t start = CTiberonClock::Now_ms();
        Expect(
            "never", [](auto& x) { return x.DeviceSetStart(false, false); },
            Concat({PerFibre(0x410B, ctrl), PerFibre(0x410B, raised), PerFibre(0x410B, ctrl)}), false);
        EXPECT_GE(CTiberonClock::Now_ms() - start, static_cast<int64_t>(CHeadBoardDefault::PassStartDeadline_ms));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        // Fibre 1 refuses the drop: the fibres behind it still drop their fire start.
        m_device->BeforeRead = [&](uint16_t address) {
            if (address == 0x410E)
                m_device->RefusedWrites = {0x420B};
        };
        mark = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceSetStart(false, false));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        for (int f = 0; f < n; ++f)
            EXPECT_EQ(Emu().Register_Get(At(0x410B, f)) & 0x01, f == 1 ? 1 : 0) << f;
        m_device->BeforeRead = nullptr;
        m_device->RefusedWrites.clear();
        Emu().HeadPass_AckReads_Set(0, 0);

        // The link drops during the poll: the poll ends with that read, and the final writes fail.
        Preset(0x410B, ctrl);
        Emu().HeadPass_AckReads_Set(0, CEmuPrinter::HeadPass_Never);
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
        Emu().HeadPass_AckReads_Set(0, 0);

        // Arming raises bit 0 on the bytes just written, without reading again.
        Preset(0x410B, raised);
        Expect(
            "arm", [](auto& x) { return x.DeviceSetStart(true, false); },
            Concat({PerFibre(0x410B, ctrl), PerFibre(0x410B, raised)}));
        EXPECT_EQ(AccessKinds(), std::string(size_t(n), 'R') + std::string(size_t(2 * n), 'W'));
        // Stop: fire start dropped, then a data-clear pulse on every fibre.
        Preset(0x4108, std::vector<uint8_t>(size_t(n), 0x01));
        Expect(
            "stop", [](auto& x) { return x.DeviceSetStart(true, true); },
            Concat({PerFibre(0x410B, ctrl), PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x81)),
                    PerFibre(0x4108, std::vector<uint8_t>(size_t(n), 0x01))}));
        EXPECT_EQ(AccessKinds(), std::string(size_t(n), 'R') + std::string(size_t(n), 'W') +
                                     std::string(size_t(n), 'R') + std::string(size_t(2 * n), 'W'));
    }
}

// Bank selects: the 24-head board's banks 0-23, eight per fibre; the four-fibre board in divide mode
// one head's bank on its fibre alone, otherwise one bank on every fibre keeping bits 4-7. The index
// given stays behind in every case.
TEST_F(HeadBoardFiberFamilyTest, BankSelects)
{
    struct SCase
    {
        int32_t Type;
        bool Divide;
        int Bank;
        Writes Expected; // empty: refused without access
    };
    const Writes allBank0 = {{0x41C3, 0xA1}, {0x42C3, 0xB1}, {0x43C3, 0x01}, {0x44C3, 0xF1}};
    const SCase cases[] = {
        {146, false, 0, {{0x41C3, 0x01}}},
        {146, true, 9, {{0x42C3, 0x02}}},
        {146, false, 23, {{0x43C3, 0x80}}},
        {146, false, 24, {}},
        {146, true, -1, {}},
        {144, true, 6, {{0x42C3, 0x04}}},
        {144, true, 15, {{0x44C3, 0x08}}},
        {144, true, 0, {{0x41C3, 0x01}}},
        {144, true, 16, {}},
        {144, true, -1, {}},
        {144, false, 2, {{0x41C3, 0xA4}, {0x42C3, 0xB4}, {0x43C3, 0x04}, {0x44C3, 0xF4}}},
        {144, false, 0, allBank0},
        {144, false, 9, allBank0},
        {144, false, -1, allBank0},
        {144, false, 3, {{0x41C3, 0xA8}, {0x42C3, 0xB8}, {0x43C3, 0x08}, {0x44C3, 0xF8}}},
    };
    for (const SCase& c : cases)
    {
        const std::string name =
            std::to_string(c.Type) + (c.Divide ? " divide" : "") + " bank " + std::to_string(c.Bank);
        auto& b = Board_Make(c.Type, c.Divide);
        Preset(0x41C3, {0xA1, 0xB2, 0x00, 0xFF});
        Emu().Records_Clear();
        EXPECT_EQ(b.JetSetEpsonVoltage_2Amplifier_HEAD(c.Bank), !c.Expected.empty()) << name;
        EXPECT_EQ(Writes_Get(), c.Expected) << name;
        if (c.Expected.empty())
        {
            EXPECT_TRUE(Emu().RegisterAccess_Get().empty()) << name;
        }
        EXPECT_EQ(b.VoltageIndex_Get(), c.Bank) << name;
    }
    // Every fibre read, then written, in turn.
    auto& b = Board_Make(144);
    EXPECT_TRUE(b.JetSetEpsonVoltage_2Amplifier_HEAD(1));
    EXPECT_EQ(AccessKinds(), "RWRWRWRW");

    // The all-fibre select checks its accesses: a refused read at block k ends it there with
    // "failure", that block unwritten; a refused write ends it before the next block is read.
    for (int k = 1; k < 4; ++k)
    {
        m_device->RefusedReads = {At(0x41C3, k)};
        Emu().Records_Clear();
        std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(b.JetSetEpsonVoltage_2Amplifier_HEAD(2)) << k;
        EXPECT_EQ(Writes_Get().size(), size_t(k)) << k;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << k;
        m_device->RefusedReads.clear();
        m_device->RefusedWrites = {At(0x41C3, k)};
        Emu().Records_Clear();
        mark = ErrorLog_Mark();
        EXPECT_FALSE(b.JetSetEpsonVoltage_2Amplifier_HEAD(2)) << k;
        EXPECT_EQ(Emu().RegisterAccess_Get().size(), size_t(2 * k + 1)) << k;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << k;
        m_device->RefusedWrites.clear();
    }
    // A read-back that differs in divide mode is false without "failure".
    auto& d = Board_Make(144, true);
    Emu().Register_HookRead_Set(0x43C3, [](uint16_t, uint8_t) { return uint8_t{0}; });
    std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(d.JetSetEpsonVoltage_2Amplifier_HEAD(9));
    EXPECT_FALSE(ErrorLog_FailureAfter(mark));
    Emu().Register_HookRead_Set(0x43C3, nullptr);
    // Without a device: the index is kept, "failure", false, in either mode.
    for (int32_t type : {144, 146})
        for (bool divide : {false, true})
        {
            auto board = Board_New(type, divide);
            mark = ErrorLog_Mark();
            EXPECT_FALSE(board->JetSetEpsonVoltage_2Amplifier_HEAD(2));
            EXPECT_TRUE(ErrorLog_FailureAfter(mark));
            EXPECT_EQ(board->VoltageIndex_Get(), 2);
        }
}

// Waveform bytes in divide mode go to the fibre of the index chosen last (a rejected one included),
// otherwise to every fibre in one batch; reads follow the same routing. The four-fibre board's read
// back must agree on every fibre; the 24-head board returns fibre 0's.
TEST_F(HeadBoardFiberFamilyTest, WaveByteRouting)
{
    struct SCase
    {
        int32_t Type;
        bool Divide;
        int Bank;
        std::vector<int> Fibres;
    };
    const SCase cases[] = {
        {146, true, 12, {1}}, {146, true, 16, {2}},        {146, true, 30, {2}}, {146, true, 3, {0}},
        {146, true, -1, {0}}, {146, false, 12, {0, 1, 2}}, {144, true, 5, {1}},  {144, true, 12, {3}},
        {144, true, -1, {0}}, {144, true, 16, {0}},        {144, true, 99, {0}}, {144, false, 5, {0, 1, 2, 3}},
    };
    for (const SCase& c : cases)
    {
        const std::string name =
            std::to_string(c.Type) + (c.Divide ? " divide" : "") + " index " + std::to_string(c.Bank);
        auto& b = Board_Make(c.Type, c.Divide);
        b.JetSetEpsonVoltage_2Amplifier_HEAD(c.Bank);
        Emu().Records_Clear();
        m_device->Batches = 0;
        EXPECT_TRUE(b.DeviceSetWaveValue(0x0123, 0x45)) << name;
        Writes expected;
        for (int f : c.Fibres)
            expected = Concat({expected, Bytes(At(0x41C0, f), 0x0123, 2), {{At(0x41C2, f), 0x45}}});
        EXPECT_EQ(Writes_Get(), expected) << name;
        EXPECT_EQ(m_device->Batches, 1) << name;
        unsigned char value = 0;
        Emu().Records_Clear();
        EXPECT_TRUE(b.DeviceGetWaveValue(0x0123, &value)) << name;
        EXPECT_EQ(value, 0x45) << name;
        std::vector<uint16_t> read;
        for (int f : c.Fibres)
            read.push_back(At(0x41C2, f));
        EXPECT_EQ(ReadsOf({0x41C2, 0x42C2, 0x43C2, 0x44C2}), read) << name;
    }

    // Outside divide mode one fibre's byte differing: the four-fibre board answers false without
    // "failure" and leaves the caller's byte; the 24-head board answers fibre 0's.
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        EXPECT_TRUE(b.DeviceSetWaveValue(0x0010, 0x45));
        Emu().Register_HookRead_Set(0x43C2, [](uint16_t, uint8_t) { return uint8_t{0x99}; });
        unsigned char value = 0x77;
        const std::string mark = ErrorLog_Mark();
        EXPECT_EQ(b.DeviceGetWaveValue(0x0010, &value), row.Fibers == 3);
        EXPECT_EQ(value, row.Fibers == 3 ? 0x45 : 0x77);
        EXPECT_FALSE(ErrorLog_FailureAfter(mark));
        Emu().Register_HookRead_Set(0x43C2, nullptr);
        // A failed read of the last fibre is false with "failure" though fibre 0's byte was read.
        m_device->RefusedReads = {At(0x41C2, row.Fibers - 1)};
        const std::string refused = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceGetWaveValue(0x0010, &value));
        EXPECT_TRUE(ErrorLog_FailureAfter(refused));
        m_device->RefusedReads.clear();
        // A failed byte batch is false without "failure".
        m_device->BatchLimit = m_device->Batches;
        const std::string unlogged = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceSetWaveValue(0x0010, 0x45));
        EXPECT_FALSE(ErrorLog_FailureAfter(unlogged));
        m_device->BatchLimit = -1;
    }
}

// The per-head node registers of both boards as one table; a head outside the board writes nothing,
// logs nothing and answers false.
TEST_F(HeadBoardFiberFamilyTest, PerHeadNodes)
{
    __PRINT_WAVE_PARAM_NODE node{};
    node.byWaveNum = 0x21;
    node.dwWaveSel_0 = 0x11223344;
    node.dwWaveSel_1 = 0x66;
    node.dwWaveConfBits = 0x55;
    struct SCase
    {
        int32_t Type;
        int Head;
        uint16_t Select;
        uint16_t Word;
        uint16_t Conf;
        int Batches; // 1: the three registers in one batch; 0: three single writes
    };
    const SCase cases[] = {
        {146, 0, 0x4120, 0x4150, 0x4158, 1},  {146, 7, 0x4177, 0x41DC, 0x41CC, 1},
        {146, 8, 0x4220, 0x4250, 0x4258, 1},  {146, 13, 0x4275, 0x42D4, 0x42C4, 1},
        {146, 18, 0x43A5, 0x43A8, 0x43B4, 1}, {146, 23, 0x4377, 0x43DC, 0x43CC, 1},
        {144, 0, 0x4120, 0x4150, 0x4158, 0},  {144, 1, 0x41A4, 0x4154, 0x41B0, 0},
        {144, 5, 0x42A4, 0x4254, 0x42B0, 0},  {144, 10, 0x43A5, 0x43A8, 0x43B4, 0},
        {144, 12, 0x4420, 0x4450, 0x4458, 0}, {144, 15, 0x44A6, 0x44AC, 0x44B8, 0},
    };
    for (const SCase& c : cases)
    {
        const std::string name = std::to_string(c.Type) + " head " + std::to_string(c.Head);
        auto& b = Board_Make(c.Type);
        m_device->Batches = 0;
        EXPECT_TRUE(b.SetWaveInfo(c.Head, &node)) << name;
        EXPECT_EQ(Writes_Get(), Concat({{{c.Select, 0x21}}, Bytes(c.Word, 0x11223344, 4), Bytes(c.Conf, 0x55, 4)}))
            << name;
        EXPECT_EQ(m_device->Batches, c.Batches) << name;
    }
    for (const auto& [type, head] :
         std::vector<std::pair<int32_t, int>>{{146, 24}, {146, -1}, {144, 16}, {144, -1}, {144, 1000}})
    {
        auto& b = Board_Make(type);
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(b.SetWaveInfo(head, &node)) << type << " head " << head;
        EXPECT_TRUE(Emu().RegisterAccess_Get().empty()) << type << " head " << head;
        EXPECT_FALSE(ErrorLog_FailureAfter(mark)) << type << " head " << head;
    }
    // Failures: a refused word leaves the select byte written and the configuration bits not; a refused
    // batch writes nothing; a null node is refused before any access; all with "failure".
    auto& four = Board_Make(144);
    m_device->RefusedWrites = {0x42A8};
    std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(four.SetWaveInfo(6, &node));
    EXPECT_EQ(Writes_Get(), (Writes{{0x42A5, 0x21}}));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    m_device->RefusedWrites.clear();
    Refused_Expect([](auto& x) { return x.SetWaveInfo(3, nullptr); }, "4F null node");
    auto& three = Board_Make(146);
    m_device->RefusedWrites = {0x42D4};
    mark = ErrorLog_Mark();
    EXPECT_FALSE(three.SetWaveInfo(13, &node));
    EXPECT_TRUE(Writes_Get().empty());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    m_device->RefusedWrites.clear();
    Refused_Expect([](auto& x) { return x.SetWaveInfo(3, nullptr); }, "3F null node");
}

// Selections: head by head in divide mode, skipping heads without a table or a record of the head
// type; as one node to every block otherwise; refused before any access without a description or with
// a dot mode outside the record.
TEST_F(HeadBoardFiberFamilyTest, Selections)
{
    CWaveFolder folder("FiberFamilySelect");
    std::vector<SNodeText> all;
    for (int d = 0; d < 4; ++d)
        all.push_back(
            {d, "byWaveNum=0x1" + std::to_string(d) + "\ndwWaveSel_0=0x10\ndwWaveSel_1=0x20\ndwWaveConfBits=0x99\n"});
    folder.Text_Write("WaveForHead.wv", WaveIni(96, all));
    // Four-fibre: ten tables (heads 10-15 have none); head 3's holds no record of type 96.
    for (int h = 0; h < 10; ++h)
        folder.Text_Write("WaveForHead" + std::to_string(h) + ".wv", WaveIni(h == 3 ? 4096 : 96, all));
    unsigned short modes[24];
    std::fill(std::begin(modes), std::end(modes), 1);
    modes[5] = 2;
    auto& four = Board_Make(144, true, false, folder.Name());
    EXPECT_TRUE(four.DeviceSetWave(modes));
    // The select registers of positions 0-3 on the four blocks that were written.
    std::set<uint16_t> selectRegisters;
    for (int f = 0; f < 4; ++f)
        selectRegisters.insert({At(0x4120, f), At(0x41A4, f), At(0x41A5, f), At(0x41A6, f)});
    std::vector<uint16_t> selects;
    for (const auto& [address, value] : Writes_Get())
        if (selectRegisters.count(address))
            selects.push_back(address);
    EXPECT_EQ(selects, (std::vector<uint16_t>{0x4120, 0x41A4, 0x41A5, 0x4220, 0x42A4, 0x42A5, 0x42A6, 0x4320, 0x43A4}));
    EXPECT_EQ(Writes_Get(0x42A4), (Writes{{0x42A4, 0x12}})); // head 5, dot mode 2

    // Whole board: the first dot mode's node into the four blocks' 0x20, 0x50, 0x54, 0x58.
    auto& whole = Board_Make(144, false, false, folder.Name());
    modes[0] = 3;
    EXPECT_TRUE(whole.DeviceSetWave(modes));
    EXPECT_EQ(Writes_Get(), Concat({Each(0x4120, 0x13, 1, 4), Each(0x4150, 0x10, 4, 4), Each(0x4154, 0x20, 4, 4),
                                    Each(0x4158, 0x99, 4, 4)}));

    // Twenty-four heads: set 20 holds no record, the other 23 are applied.
    CWaveFolder folder24("FiberFamilySelect24");
    for (int h = 0; h < 24; ++h)
        folder24.Text_Write("WaveForHead" + std::to_string(h) + ".wv",
                            h == 20 ? std::string("[GENERAL_PARAMS]\nnHeadTypeNums=0\n") : WaveIni(96, all));
    modes[0] = 1;
    auto& three = Board_Make(146, true, false, folder24.Name());
    m_device->Batches = 0;
    EXPECT_TRUE(three.DeviceSetWave(modes));
    EXPECT_EQ(m_device->Batches, 23);
    EXPECT_TRUE(Writes_Get(0x4374).empty());                 // head 20's select
    EXPECT_EQ(Writes_Get(0x4377), (Writes{{0x4377, 0x11}})); // head 23's

    // Refusals before any access: no description, or a dot mode of 16.
    unsigned short bad[24];
    std::fill(std::begin(bad), std::end(bad), 1);
    bad[1] = 16;
    for (const SFiberRow& row : FiberBoards())
    {
        Board_Make(row.Type, true, false, row.Type == 146 ? folder24.Name() : folder.Name());
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(bad); }, row.Name);
        Board_Make(row.Type, true);
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(modes); }, row.Name);
        Board_Make(row.Type, false);
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(modes); }, row.Name);
    }
}

// Offset voltages of the three-fibre bodies (the four-fibre board's too): map N or G over four blocks
// for slot 40, map N over fibres 0-1 for slot 39, map E over four blocks for the Ex slots, which leave
// the voltage index alone; a fourth block is written on the three-fibre board all the same.
TEST_F(HeadBoardFiberFamilyTest, OffsetVoltageMaps)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type, true);
        EXPECT_TRUE(b.JetSetEpsonVoltage_2Amplifier_HEAD(5));
        const auto set = [&](int index, int32_t value, int upper = 130, int lower = -1024) {
            Emu().Records_Clear();
            EXPECT_TRUE(b.SetPrintHeadOffsetVoltage(index, &value, upper, lower));
            return Writes_Get();
        };
        // Head type 96 goes through map E.
        EXPECT_EQ(set(6, 7), Bytes(0x4270, 7, 2));
        EXPECT_EQ(set(11, 7), Bytes(0x4372, 7, 2));
        EXPECT_EQ(set(12, 7), Bytes(0x4374, 7, 2));
        EXPECT_EQ(set(16, 7), Bytes(0x4474, 7, 2));
        EXPECT_EQ(set(0, 7), Bytes(0x4162, 7, 2));
        EXPECT_EQ(set(17, 7), Bytes(0x4162, 7, 2));
        EXPECT_EQ(set(3, -5), Bytes(0x4172, 0x8005, 2));
        EXPECT_EQ(set(3, -1024), Bytes(0x4172, 0x83FF, 2));
        EXPECT_EQ(set(3, 200), Bytes(0x4172, 0x0082, 2));
        int32_t value = 9;
        Emu().Records_Clear();
        EXPECT_TRUE(b.SetPrintHeadOffsetVoltageEx(13, &value, 130, -1024));
        EXPECT_EQ(Writes_Get(), Bytes(0x4462, 9, 2));
        EXPECT_EQ(b.VoltageIndex_Get(), 5);
        b.SetHeadTypeID(4096);
        EXPECT_EQ(set(6, 1), Bytes(0x419A, 1, 2));
        EXPECT_EQ(set(11, 1), Bytes(0x4294, 1, 2));
        EXPECT_EQ(set(25, 1), Bytes(0x4462, 1, 2));
        EXPECT_EQ(set(32, 1), Bytes(0x449E, 1, 2));
        EXPECT_EQ(set(33, 1), Bytes(0x4162, 1, 2));
        b.SetHeadTypeID(112);
        EXPECT_EQ(set(28, 1), Bytes(0x4474, 1, 2));
        EXPECT_EQ(set(32, 1), Bytes(0x44BE, 1, 2));
        b.SetHeadTypeID(96);
        // Reads: slot 39 by map N on fibres 0-1 only, slot 41 by map E on four blocks.
        Value_Set(0x429E, 0x8005, 2);
        value = 0;
        EXPECT_TRUE(b.GetPrintHeadOffsetVoltage(16, &value));
        EXPECT_EQ(value, -5);
        Value_Set(0x4162, 0x0003, 2);
        EXPECT_TRUE(b.GetPrintHeadOffsetVoltage(17, &value));
        EXPECT_EQ(value, 3);
        Value_Set(0x4474, 0x0005, 2);
        EXPECT_TRUE(b.GetPrintHeadOffsetVoltageEx(16, &value));
        EXPECT_EQ(value, 5);
        EXPECT_EQ(b.VoltageIndex_Get(), 5);

        // Accesses are reported; without a device every slot refuses with "failure".
        for (const auto& [name, refusedRead, refusedWrite, action] :
             std::vector<std::tuple<const char*, uint16_t, uint16_t, Op>>{
                 {"39", 0x4194, 0,
                  [](auto& x) {
                      int32_t v = 0;
                      return x.GetPrintHeadOffsetVoltage(3, &v);
                  }},
                 {"41", 0x4270, 0,
                  [](auto& x) {
                      int32_t v = 0;
                      return x.GetPrintHeadOffsetVoltageEx(6, &v);
                  }},
                 {"40", 0, 0x4172,
                  [](auto& x) {
                      int32_t v = 1;
                      return x.SetPrintHeadOffsetVoltage(3, &v, 130, -1024);
                  }},
                 {"42", 0, 0x4474, [](auto& x) {
                      int32_t v = 1;
                      return x.SetPrintHeadOffsetVoltageEx(16, &v, 130, -1024);
                  }}})
        {
            m_device->RefusedReads = {refusedRead};
            m_device->RefusedWrites = {refusedWrite};
            const std::string mark = ErrorLog_Mark();
            EXPECT_FALSE(action(b)) << name;
            EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << name;
            m_device->RefusedReads.clear();
            m_device->RefusedWrites.clear();
            auto unbound = Board_New(row.Type);
            const std::string unboundMark = ErrorLog_Mark();
            EXPECT_FALSE(action(*unbound)) << name;
            EXPECT_TRUE(ErrorLog_FailureAfter(unboundMark)) << name;
        }
    }
}

// Positions per block: outputs left null are skipped, the latch pulses every block all the same; a
// null first output is refused before any access.
TEST_F(HeadBoardFiberFamilyTest, JetCarPositions)
{
    auto& three = Board_Make(146);
    Preset(0x4108, {0x08, 0x08, 0x08});
    for (int f = 0; f < 3; ++f)
        Value_Set(At(0x413C, f), 1000u * (f + 1), 4);
    int p0 = 0;
    int p2 = 0;
    EXPECT_TRUE(three.MotoXGetJetcarPosi(&p0, nullptr, &p2, nullptr));
    EXPECT_EQ(p0, 1000);
    EXPECT_EQ(p2, 3000);
    EXPECT_EQ(Writes_Get(), Concat({Each(0x4108, 0x00, 1, 3), Each(0x4108, 0x08, 1, 3)}));
    EXPECT_EQ(ReadsOf({0x417C, 0x427C, 0x437C}), (std::vector<uint16_t>{0x417C, 0x437C}));

    auto& four = Board_Make(144);
    Preset(0x4108, {0x08, 0x08, 0x08, 0x08});
    Value_Set(0x413C, 0xFFFFFFFE, 4);
    EXPECT_TRUE(four.MotoXGetJetcarPosi(&p0, nullptr, nullptr, nullptr));
    EXPECT_EQ(p0, -2);
    EXPECT_EQ(Writes_Get(), Concat({Each(0x4108, 0x00, 1, 4), Each(0x4108, 0x08, 1, 4)}));
    EXPECT_EQ(ReadsOf({0x417C, 0x427C, 0x437C, 0x447C}), (std::vector<uint16_t>{0x417C}));
    for (int f = 1; f < 4; ++f)
        EXPECT_EQ(Value_Get(At(0x417C, f), 4), Value_Get(At(0x413C, f), 4)); // latched on every block

    // Running positions; a failed read of block 3 leaves the fourth output unread.
    for (int f = 0; f < 4; ++f)
        Value_Set(At(0x413C, f), 10u * (f + 1), 4);
    int p[4] = {0, 0, 0, 77};
    m_device->RefusedReads = {0x433C};
    Emu().Records_Clear();
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(four.MotoXGetJetcarPosi_Cur(&p[0], &p[1], &p[2], &p[3]));
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[3], 77);
    EXPECT_EQ(Reads(0x443C), 0u);
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    m_device->RefusedReads.clear();
    EXPECT_TRUE(four.MotoXGetJetcarPosi_Cur(&p[0], nullptr, nullptr, &p[3]));
    EXPECT_EQ(p[3], 40);

    for (const SFiberRow& row : FiberBoards())
    {
        Board_Make(row.Type);
        Refused_Expect(
            [](auto& x) {
                int second = 0;
                return x.MotoXGetJetcarPosi(nullptr, &second, nullptr, nullptr);
            },
            row.Name);
        Refused_Expect([](auto& x) { return x.MotoXGetJetcarPosi_Cur(nullptr, nullptr, nullptr, nullptr); }, row.Name);
    }
}

// Head power: every block written before any is read back; true when one block reads back what was
// written; each other block is named in the log with its number.
TEST_F(HeadBoardFiberFamilyTest, HeadPowerStaging)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        const int n = row.Fibers;
        auto& b = Board_Make(row.Type);
        const std::vector<uint8_t> start = std::vector<uint8_t>{0x01, 0x11, 0x05, 0x15};
        const std::vector<uint8_t> p(start.begin(), start.begin() + n);
        Preset(0x4110, p);
        Expect(
            "step 3 on", [](auto& x) { return x.DeviceInitOrFreePower(3, 1); },
            PerFibre(0x4110, Map(p, [](uint8_t v) { return uint8_t(v & ~0x01); })));
        EXPECT_EQ(AccessKinds(),
                  std::string(size_t(n), 'R') + std::string(size_t(n), 'W') + std::string(size_t(n), 'R'));
        Expect(
            "step 3 off", [](auto& x) { return x.DeviceInitOrFreePower(3, 0); },
            PerFibre(0x4110, Map(p, [](uint8_t v) { return uint8_t(v | 0x01); })));
        Expect(
            "step 1 on", [](auto& x) { return x.DeviceInitOrFreePower(1, 1); },
            PerFibre(0x4110, Map(p, [](uint8_t v) { return uint8_t(v | 0x11); })));
        Expect(
            "step 2 off", [](auto& x) { return x.DeviceInitOrFreePower(2, 0); },
            PerFibre(0x4110, Map(p, [](uint8_t v) { return uint8_t((v | 0x11) & ~0x04); })));
        std::vector<uint8_t> now;
        for (int f = 0; f < n; ++f)
            now.push_back(Emu().Register_Get(At(0x4110, f)));
        Expect(
            "step 7", [](auto& x) { return x.DeviceInitOrFreePower(7, 1); }, PerFibre(0x4110, now));

        // Only the last block reads back what was written: true, every other block named.
        for (int f = 0; f < n - 1; ++f)
            Emu().Register_HookRead_Set(At(0x4110, f), [](uint16_t, uint8_t) { return uint8_t{0xEE}; });
        std::string mark = ErrorLog_Mark();
        EXPECT_TRUE(b.DeviceInitOrFreePower(1, 1));
        std::string log = ErrorLog_Behind(mark);
        for (int f = 0; f < n - 1; ++f)
            EXPECT_NE(log.find("fibre " + std::to_string(f)), std::string::npos) << f;
        EXPECT_EQ(log.find("fibre " + std::to_string(n - 1)), std::string::npos);
        // None does: false, each block named.
        Emu().Register_HookRead_Set(At(0x4110, n - 1), [](uint16_t, uint8_t) { return uint8_t{0xEE}; });
        mark = ErrorLog_Mark();
        EXPECT_FALSE(b.DeviceInitOrFreePower(1, 1));
        log = ErrorLog_Behind(mark);
        for (int f = 0; f < n; ++f)
            EXPECT_NE(log.find("fibre " + std::to_string(f)), std::string::npos) << f;
        for (int f = 0; f < n; ++f)
            Emu().Register_HookRead_Set(At(0x4110, f), nullptr);
        // A failed read-back counts as differing and is named too.
        int reads = 0;
        m_device->BeforeRead = [&](uint16_t address) {
            if (address == 0x4210 && ++reads == 2)
                m_device->RefusedReads = {0x4210};
        };
        mark = ErrorLog_Mark();
        EXPECT_TRUE(b.DeviceInitOrFreePower(2, 1));
        log = ErrorLog_Behind(mark);
        EXPECT_NE(log.find("fibre 1"), std::string::npos);
        EXPECT_EQ(log.find("fibre 0"), std::string::npos);
        m_device->BeforeRead = nullptr;
        m_device->RefusedReads.clear();
    }
}

// The register monitor shows fibres 0 and 1 only; a null buffer makes no access.
TEST_F(HeadBoardFiberFamilyTest, RegisterMonitor)
{
    for (const SFiberRow& row : FiberBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        for (int i = 0; i < 16; ++i)
        {
            Emu().Register_Set(static_cast<uint16_t>(0x4180 + i), static_cast<uint8_t>(i));
            Emu().Register_Set(static_cast<uint16_t>(0x4280 + i), static_cast<uint8_t>(0xF0 + i));
        }
        char text[300];
        std::memset(text, 'x', sizeof(text));
        EXPECT_TRUE(b.DeviceGetRegRWMonitorInfo(text));
        EXPECT_EQ(std::string(text),
                  "RegRWMonitor:0x4180-0x418f:00 01 02 03   04 05 06 07   08 09 0A 0B   0C 0D 0E 0F \n"
                  " 0x4280 - 0x428f: F0 F1 F2 F3  F4 F5 F6 F7  F8 F9 FA FB  FC FD FE FF");
        EXPECT_EQ(text[260], 'x');
        EXPECT_EQ(Emu().RegisterAccess_Get().size(), 32u);
        for (const auto& a : Emu().RegisterAccess_Get())
            EXPECT_LT(a.Address, 0x4300);
        Emu().Records_Clear();
        EXPECT_FALSE(b.DeviceGetRegRWMonitorInfo(nullptr));
        EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    }
}

// An upload lands in the wave memory of the selected bank: on one fibre for one head in divide mode,
// on all four fibres alike (verified against every fibre) otherwise.
TEST_F(HeadBoardFiberFamilyTest, UploadIntoTheSelectedBank)
{
    const std::vector<uint8_t> head = {0x20, 0, 0x23, 0, 0x24, 0, 0x25, 0};
    const std::vector<uint8_t> samples = {25, 0, 50, 0, 75, 0, 100, 0, 60, 0, 80, 0};
    const auto waves = WaveData({{{0, 0, 0}, {100, 4, 0}}, {{40, 0, 0}, {80, 2, 0}}});
    const std::string node = "byWaveNum=0x02\ndwWaveSel_0=0x10\n";

    CWaveFolder divided("FiberFamilyUpload");
    for (int h = 0; h < 13; ++h)
        divided.Text_Write("WaveForHead" + std::to_string(h) + ".wv", WaveIni(96, {}));
    divided.Text_Write("WaveForHead13.wv", WaveIni(96, {{0, node}}));
    divided.Bytes_Write("WVData13.bin", waves);
    auto& b = Board_Make(144, true, false, divided.Name());
    EXPECT_TRUE(b.JetSetEpsonVoltage_2Amplifier_HEAD(13)); // fibre 3, bank 1
    EXPECT_TRUE(b.WriteWaveData(13, 0, 0, true, false));
    std::vector<uint8_t> memory = Emu().WaveMemory_Get(3, 1);
    EXPECT_EQ(std::vector<uint8_t>(memory.begin(), memory.begin() + 8), head);
    EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 64, memory.begin() + 76), samples);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(Emu().WaveMemory_Get(f, 1), std::vector<uint8_t>(WaveInfo::ImageSize, 0)) << f;

    CWaveFolder shared("FiberFamilyUploadShared");
    shared.Text_Write("WaveForHead.wv", WaveIni(96, {{0, node}}));
    shared.Bytes_Write("WVData.bin", waves);
    auto& all = Board_Make(144, false, false, shared.Name());
    EXPECT_TRUE(all.JetSetEpsonVoltage_2Amplifier_HEAD(2));
    EXPECT_TRUE(all.WriteWaveData(0, 0, 0, true, false));
    for (int f = 0; f < 4; ++f)
    {
        memory = Emu().WaveMemory_Get(f, 2);
        EXPECT_EQ(std::vector<uint8_t>(memory.begin(), memory.begin() + 8), head) << f;
        EXPECT_EQ(std::vector<uint8_t>(memory.begin() + 64, memory.begin() + 76), samples) << f;
    }
}

// On a USB2 link every operation that sends a batch answers false and writes nothing.
TEST(HeadBoardFiberFamilyUsb2, BatchOperationsFailAndWriteNothing)
{
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    CUSBDevice2 device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    device.USB_SetLinkStatus(true);
    __PRINT_WAVE_PARAM_NODE node{};
    const std::vector<std::pair<const char*, Op>> ops = {
        {"data 16", [](auto& b) { return b.DeviceSetData(1, true, 2, 3); }},
        {"close", [](auto& b) { return b.CloseMicroSpit(); }},
        {"close ex", [](auto& b) { return b.CloseMicroSpitEx(); }},
        {"wave list",
         [](auto& b) {
             return b.DeviceSetWaveValue(std::vector<SWavInfo>{{1, 2}});
         }},
        {"wave byte", [](auto& b) { return b.DeviceSetWaveValue(1, 2); }},
    };
    for (const SFiberRow& row : FiberBoards())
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
    auto three = Board_New(146);
    ASSERT_TRUE(three->SetUsbDriver(&device));
    EXPECT_FALSE(three->SetWaveInfo(13, &node));
    Emu().Reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}

} // namespace headboardfiberfamilytest
