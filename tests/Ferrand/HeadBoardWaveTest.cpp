// Head boards: selection lists, wave selection per class, waveform upload into the emulated board's
// wave memory, offset voltages, the wave bank, and the Toshiba CE4 operations.
#include <algorithm>
#include <array>

#include "HeadBoardFixture.h"
#include "HeadBoard_G5i.h"
#include "HeadBoard_I3200.h"
#include "HeadBoard_Tx800.h"

using namespace hbtest;

namespace
{
using Op = std::function<bool(CHeadBoardDefault&)>;
using List = std::vector<int>;

// The list a selection operation fills, cut at its result; entries behind it must have stayed -1.
List List_Run(const std::function<int(int*)>& op)
{
    int list[16];
    std::fill(std::begin(list), std::end(list), -1);
    const int n = op(list);
    for (int i = std::max(n, 0); i < 16; ++i)
        EXPECT_EQ(list[i], -1) << "entry " << i;
    return List(list, list + std::max(n, 0));
}

// Waves 0-5, two points each: first level 100 + w, then 200 + w after four samples.
std::vector<uint8_t> SixWaves()
{
    std::vector<std::vector<SPoint>> waves;
    for (uint16_t w = 0; w < 6; ++w)
        waves.push_back({{static_cast<uint16_t>(100 + w), 0, 0}, {static_cast<uint16_t>(200 + w), 4, 0}});
    return WaveData(waves);
}

Writes Node_Writes(uint16_t select, uint8_t num, std::initializer_list<std::pair<uint16_t, uint32_t>> words)
{
    Writes out = {{select, num}};
    for (const auto& [address, value] : words)
        Bytes_Append(out, address, value, 4);
    return out;
}
} // namespace

// ---- selection lists -------------------------------------------------------------------------------------
// Nibbles 0-3 come from the first word, the rest from the second: its low half then its high half, or
// only its high half on head type 0x3000; nibbles that do not exist are not read. G5i reads the eight
// nibbles of the first word alone.
TEST(HeadBoardSelection, IndexListsPerClass)
{
    struct SRow
    {
        SBoardRow Board;
        List All;       // WaveSelToIndexListAll(0x3210, 0x7654)
        List Twelve;    // WaveSelToIndexList(0x3210, 0xBA987654, 12)
        List Sixteen;   // the same with count 16
    };
    const List zeroToSeven = {0, 1, 2, 3, 4, 5, 6, 7};
    const List zeroToEleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const SRow rows[] = {
        {{"default", 66}, zeroToSeven, zeroToEleven, zeroToEleven},
        {{"I3200", 117}, zeroToSeven, zeroToEleven, zeroToEleven},
        {{"Toshiba CE4", 209}, zeroToSeven, zeroToEleven, zeroToEleven},
        {{"Tx800", 18}, {0, 1, 2, 3}, {0, 1, 2, 3, 8, 9, 10, 11}, {0, 1, 2, 3, 8, 9, 10, 11}},
        {{"G5i", 193}, {0, 1, 2, 3}, zeroToEleven, zeroToEleven},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Board.Name);
        auto b = Board_New(row.Board.Type);
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexListAll(0x3210, 0x7654, l); }), row.All);
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x3210, 0xBA987654, l, 12); }), row.Twelve);
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x3210, 0xBA987654, l, 16); }), row.Sixteen);
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x3210, 0, l, 4); }), (List{0, 1, 2, 3}));
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x1111, 0, l, 4); }), (List{1}));
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x0123, 0, l, 4); }), (List{0, 1, 2, 3}));
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x3210, 0, l, 0); }), List{});
        EXPECT_EQ(List_Run([&](int* l) { return b->WaveSelToIndexList(0x3210, 0, l, -3); }), List{});
    }
    // The G5i list: the first word's groups 0, 0, 1, 1, 2, 2, 3, 3, whatever the second word.
    HeadBoard_G5i g5i;
    EXPECT_EQ(List_Run([&](int* l) { return g5i.WaveSelToIndexListAll(0x33221100, 0xFEDCBA98, l); }),
              (List{0, 1, 2, 3}));
}

// ---- wave selection --------------------------------------------------------------------------------------
class HeadBoardWaveTest : public HeadBoardTest
{
protected:
    void Run_Expect(bool result, const Writes& expected, const Op& op, const char* what)
    {
        Emu().Records_Clear();
        EXPECT_EQ(op(*m_board), result) << what;
        EXPECT_EQ(Writes_Get(), expected) << what;
    }
};

// The node count and selection words of a node; a dot mode past the 16 nodes has none.
TEST_F(HeadBoardWaveTest, SelectionInfoOfANode)
{
    CWaveFolder folder("SelInfo");
    const std::string nodes = "byWaveNum=0x22\ndwWaveSel_0=0x1234\ndwWaveSel_1=0x5678\nbyWaveNumBA=0x23\n"
                              "dwWaveSelBA=0x9ABC\n";
    for (int type : {4096, 0x3000})
        folder.Text_Write(type == 4096 ? "WaveForHead.wv" : "WaveForHead0.wv",
                          WaveIni(type, {{0, nodes}, {1, "byWaveNum=0x40\n"}, {15, "byWaveNum=0\n"}}));
    struct SRow
    {
        int32_t Type;
        bool Divide;
        int Count;
        int Sel0;
        int Sel1;
    };
    for (const SRow& row : {SRow{66, false, 4, 0x1234, 0x5678}, SRow{18, true, 5, 0x9ABC, 0x9ABC}})
    {
        auto& b = Board_Make(row.Type, row.Divide, false, folder.Name());
        int count = -1;
        int sel0 = 0;
        int sel1 = 0;
        ASSERT_TRUE(b.GetWaveSelInfo(0, 0, &count, &sel0, &sel1)) << row.Type;
        EXPECT_EQ(count, row.Count);
        EXPECT_EQ(sel0, row.Sel0);
        EXPECT_EQ(sel1, row.Sel1);
        EXPECT_FALSE(b.GetWaveSelInfo(0, 16, &count, &sel0, &sel1));
        EXPECT_FALSE(b.GetWaveSelInfo(0, -1, &count, &sel0, &sel1));
        // The plain kind reads its one file for every head; in divide mode head 1 has no file.
        EXPECT_EQ(b.GetWaveSelInfo(1, 0, &count, &sel0, &sel1), !row.Divide);
        if (row.Type == 66)
        {
            EXPECT_TRUE(b.GetWaveSelInfo(0, 1, &count, &sel0, &sel1));
            EXPECT_EQ(count, 4);
            EXPECT_TRUE(b.GetWaveSelInfo(0, 15, &count, &sel0, &sel1));
            EXPECT_EQ(count, 0);
        }
    }
}

// The whole-board selection: the node of head 0's dot mode, in each class's registers.
TEST_F(HeadBoardWaveTest, WholeBoardSelectionPerClass)
{
    CWaveFolder folder("Whole");
    const std::string keys = "byWaveNum=0x13\ndwWaveSel_0=0x11223344\ndwWaveSel_1=0x55667788\n"
                             "dwWaveConfBits=0x99AABBCC\nbyWaveNumBA=0x21\nbyWaveChmaskBA=0x0F\n"
                             "wWaveLevelA=0x0102\nwWaveLevelB=0x0304\ndwWaveSelBA=0x0A0B0C0D\n"
                             "dwWaveConfBitsBA=0x77777777\ndwWaveConfBitsA=0x01010101\ndwWaveConfBitsB=0x02020202\n";
    Writes tx800 = {{0x4120, 0x21}, {0x4121, 0x0F}};
    Bytes_Append(tx800, 0x4124, 0x0102, 2);
    Bytes_Append(tx800, 0x4126, 0x0304, 2);
    Bytes_Append(tx800, 0x4150, 0x0A0B0C0D, 4);
    Bytes_Append(tx800, 0x4154, 0x02020202, 4);
    Bytes_Append(tx800, 0x4158, 0x01010101, 4);
    const Writes plain = Node_Writes(0x4120, 0x13, {{0x4150, 0x11223344}, {0x4154, 0x55667788}, {0x4158, 0x99AABBCC}});
    struct SRow
    {
        SBoardRow Board;
        int HeadType;
        Writes Expected;
    };
    const SRow rows[] = {
        {{"default", 66}, 4096, plain},
        {{"I3200", 117}, 96, plain},
        {{"Tx800", 18}, 0x3000, tx800},
    };
    for (const SRow& row : rows)
    {
        folder.Text_Write("WaveForHead.wv", WaveIni(row.HeadType, {{2, keys}}));
        Board_Make(row.Board.Type, false, false, folder.Name());
        unsigned short modes[4] = {2, 9, 9, 9};
        Run_Expect(true, row.Expected, [&](auto& b) { return b.DeviceSetWave(modes); }, row.Board.Name);
        // A bad dot mode of head 0 is refused before any access; the others are not applied.
        modes[0] = 16;
        Refused_Expect([&](auto& b) { return b.DeviceSetWave(modes); }, row.Board.Name);
        // No record of the board's head type: the node is missing.
        folder.Text_Write("WaveForHead.wv", WaveIni(1, {{2, keys}}));
        Board_Make(row.Board.Type, false, false, folder.Name());
        modes[0] = 2;
        Refused_Expect([&](auto& b) { return b.DeviceSetWave(modes); }, row.Board.Name);
    }
}

// Selection head by head in divide mode (always on G5i): each head's node in its own registers; a head
// without a record is skipped, heads without registers do nothing.
TEST_F(HeadBoardWaveTest, PerHeadSelectionPerClass)
{
    CWaveFolder folder("PerHead");
    const auto keys = [](int h) {
        return "byWaveNum=" + std::to_string(0x10 + h) + "\ndwWaveSel_0=" + std::to_string(0x100 + h) +
               "\ndwWaveSel_1=" + std::to_string(0x200 + h) + "\ndwWaveConfBits=" + std::to_string(0x300 + h) +
               "\nbyWaveNumBA=" + std::to_string(0x20 + h) + "\ndwWaveSelBA=" + std::to_string(0x400 + h) +
               "\ndwWaveConfBitsA=" + std::to_string(0x500 + h) + "\ndwWaveConfBitsB=" + std::to_string(0x600 + h) +
               "\n";
    };
    const std::string gen5 = "[GENERAL_GEN5_PARAMS]\nGEN5_WAVE_NUM=8\n[PRINT_GEN5_WAVE_PARAM_3]\nBYTE_DOT_1=1\n"
                             "BYTE_DOT_2=2\nBYTE_DOT_3=3\nBYTE_DOT_4=4\nBYTE_DOT_5=5\nBYTE_DOT_6=6\nBYTE_DOT_7=7\n"
                             "BYTE_DOT_8=8\n";
    struct SRow
    {
        SBoardRow Board;
        int HeadType;
        std::function<Writes(int head)> Expected;  // of a head with a node
    };
    const SRow rows[] = {
        {{"default", 66}, 4096,
         [](int h) {
             static const uint16_t s[4][4] = {{0x4120, 0x4150, 0x4154, 0x4158}, {0x41A4, 0x41A8, 0x41AC, 0x41B0},
                                              {0x41A5, 0x41BC, 0x41C4, 0x41B4}, {0x41A6, 0x41C8, 0x41CC, 0x41B8}};
             return Node_Writes(s[h][0], static_cast<uint8_t>(0x10 + h),
                                {{s[h][1], 0x100u + h}, {s[h][2], 0x200u + h}, {s[h][3], 0x300u + h}});
         }},
        {{"I3200", 117}, 96,
         [](int h) {
             const auto& p = HeadBoard_I3200::PositionRegisters[h];
             return Node_Writes(p.Select, static_cast<uint8_t>(0x10 + h), {{p.Word, 0x100u + h}, {p.ConfBits, 0x300u + h}});
         }},
        {{"Tx800", 18}, 0x3000,
         [](int h) {
             const auto& r = HeadBoard_Tx800::HeadRegisters[h];
             return Node_Writes(r.Select, static_cast<uint8_t>(0x20 + h),
                                {{r.WaveSel, 0x400u + h}, {r.ConfBitsB, 0x600u + h}, {r.ConfBitsA, 0x500u + h}});
         }},
        {{"G5i", 193}, 112,
         [](int h) {
             if (h >= 6)
                 return Writes{};
             const auto& p = HeadBoard_G5i::PositionRegisters[h];
             Writes w = Node_Writes(p.Select, static_cast<uint8_t>(0x10 + h), {{p.Word, 0x100u + h}});
             for (int k = 0; k < 8; ++k)  // dot mode 3: entry 3 of the head's block
                 w.emplace_back(static_cast<uint16_t>(p.Dots + k), static_cast<uint8_t>(k + 1));
             return w;
         }},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.Board.Name);
        auto board = Board_New(row.Board.Type);
        const int heads = static_cast<int>(board->GetHeadNums());
        for (int h = 0; h < heads; ++h)  // head 2's file holds another head type
            folder.Text_Write("WaveForHead" + std::to_string(h) + ".wv",
                              WaveIni(h == 2 ? 1 : row.HeadType, {{3, keys(h)}}, gen5));
        Board_Make(row.Board.Type, true, false, folder.Name());
        std::vector<unsigned short> modes(static_cast<size_t>(heads), 3);
        Writes expected;
        for (int h = 0; h < heads; ++h)
        {
            if (h == 2)
                continue;  // no node: skipped (the G5i board logs it and goes on)
            const Writes w = row.Expected(h);
            expected.insert(expected.end(), w.begin(), w.end());
        }
        m_device->Batches = 0;
        Run_Expect(true, expected, [&](auto& x) { return x.DeviceSetWave(modes.data()); }, row.Board.Name);
        // A bad dot mode of any applied head: refused before any access.
        modes[3] = 16;
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(modes.data()); }, row.Board.Name);
        for (int h = 0; h < heads; ++h)
            std::filesystem::remove(std::filesystem::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" /
                                    "Variable" / folder.Name() / "Machine Data" / ("WaveForHead" + std::to_string(h) + ".wv"));
    }
}

// Selection needs the waveform description and the dot modes; the Toshiba board applies nothing.
TEST_F(HeadBoardWaveTest, SelectionWithoutDescription)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        unsigned short modes[8] = {};
        if (row.Type == 209)
        {
            EXPECT_TRUE(b.DeviceSetWave(modes));
            EXPECT_TRUE(b.DeviceSetWave(nullptr));
            EXPECT_TRUE(Board_New(209)->DeviceSetWave(modes));  // also without a device
            EXPECT_TRUE(Board_New(209)->LoadWaveInfo("any"));
            EXPECT_EQ(Accesses_Count(), 0u);
            continue;
        }
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(modes); }, row.Name);
        b.LoadWaveInfo("no such folder");
        Refused_Expect([&](auto& x) { return x.DeviceSetWave(nullptr); }, row.Name);
    }
}

// Node writes by slot index, and the nodes a caller batches itself.
TEST_F(HeadBoardWaveTest, NodeByIndexAndIntoABatch)
{
    auto& b = Board_Make(66);
    __PRINT_WAVE_PARAM_NODE node{};
    node.byWaveNum = 0x12;
    node.dwWaveSel_0 = 0xA;
    node.dwWaveSel_1 = 0xB;
    node.dwWaveConfBits = 0xC;
    // Select byte, first, second and third word of each index; indices 4-7 have no register for the
    // second word.
    const uint16_t map[8][4] = {
        {0x4120, 0x4150, 0x4154, 0x4158}, {0x41A4, 0x41A8, 0x41AC, 0x41B0}, {0x41A5, 0x41BC, 0x41C4, 0x41B4},
        {0x41A6, 0x41C8, 0x41CC, 0x41B8}, {0x4174, 0x41D0, 0, 0x41BC},      {0x4175, 0x41D4, 0, 0x41C4},
        {0x4176, 0x41D8, 0, 0x41C8},      {0x4177, 0x41DC, 0, 0x41CC},
    };
    for (int index = 0; index < 8; ++index)
    {
        const auto& m = map[index];
        const Writes expected = m[2] != 0 ? Node_Writes(m[0], 0x12, {{m[1], 0xA}, {m[2], 0xB}, {m[3], 0xC}})
                                          : Node_Writes(m[0], 0x12, {{m[1], 0xA}, {m[3], 0xC}});
        Run_Expect(true, expected, [&](auto& x) { return x.SetWaveInfo(index, &node); },
                   ("index " + std::to_string(index)).c_str());
    }
    Run_Expect(false, {}, [&](auto& x) { return x.SetWaveInfo(8, &node); }, "index 8");
    Run_Expect(false, {}, [&](auto& x) { return x.SetWaveInfo(-1, &node); }, "index -1");
    Refused_Expect([&](auto& x) { return x.SetWaveInfo(0, nullptr); }, "null node");
    std::vector<SAddrInfo> batch;
    EXPECT_TRUE(b.SetWaveInfo(&node, batch));
    EXPECT_EQ(batch.size(), 4u);
    EXPECT_EQ(Accesses_Count(), 0u);
    EXPECT_FALSE(b.SetWaveInfo(nullptr, batch));
    // Per-head forms of the classes: heads past their registers give false without access.
    for (const auto& [type, head] : {std::pair{117, 8}, std::pair{117, -1}, std::pair{18, 4}})
    {
        Board_Make(type);
        Run_Expect(false, {}, [&](auto& x) { return x.SetWaveInfo(head, &node); }, "per-head range");
    }
    Board_Make(117);
    Run_Expect(true, Node_Writes(0x4177, 0x12, {{0x41DC, 0xA}, {0x41CC, 0xC}}),
               [&](auto& x) { return x.SetWaveInfo(7, &node); }, "I3200 head 7");
}

// ---- waveform upload -------------------------------------------------------------------------------------
class HeadBoardUploadTest : public HeadBoardWaveTest
{
protected:
    struct SUploadRow
    {
        SBoardRow Board;
        bool Divide;
        int HeadType;
        std::string InfoFile;
        std::string DataFile;
        std::string Keys;   // a node selecting waves 2 and 5
        int Extra;          // the class's extra dot mode
    };
    static std::vector<SUploadRow> Rows()
    {
        const std::string plain = "byWaveNum=2\ndwWaveSel_0=0x55555552\ndwWaveSel_1=0x5555\n";
        return {
            {{"default", 66}, false, 4096, "WaveForHead.wv", "WVData.bin", plain, 10},
            {{"default, divide", 66}, true, 4096, "WaveForHead0.wv", "WVData0.bin", plain, 10},
            {{"I3200", 117}, false, 96, "WaveForHead.wv", "WVData.bin", plain, 4},
            {{"Tx800", 18}, false, 0x3000, "WaveForHead.wv", "WVData.bin", "byWaveNumBA=2\ndwWaveSelBA=0x55555552\n", 4},
            {{"G5i", 193}, false, 112, "WaveForHead0.wv", "WVData_0_0.bin", "byWaveNum=2\ndwWaveSel_0=0x55555552\n", 3},
        };
    }
    // Writes the row's files (the extra dot mode selects wave 3) and makes the board.
    void Prepare(const SUploadRow& row, CWaveFolder& folder)
    {
        const std::string extraKeys = row.HeadType == 0x3000 ? "byWaveNumBA=1\ndwWaveSelBA=0x33333333\n"
                                                             : "byWaveNum=1\ndwWaveSel_0=0x33333333\ndwWaveSel_1=0x3333\n";
        folder.Text_Write(row.InfoFile, WaveIni(row.HeadType, {{0, row.Keys}, {row.Extra, extraKeys}}));
        folder.Bytes_Write(row.DataFile, SixWaves());
        folder.Bytes_Write("WVData_0_" + std::to_string(row.Extra) + ".bin", SixWaves());
        Board_Make(row.Board.Type, row.Divide, false, folder.Name());
        m_device->Batches = 0;
    }
    // The image the board's own description builds for head 0, dot mode 0, the offset and list.
    std::vector<uint8_t> Image_Expected(int offset, const List& list)
    {
        std::vector<uint8_t> image(WaveInfo::ImageSize, 0);
        int32_t l[16];
        std::fill(std::begin(l), std::end(l), -1);
        std::copy(list.begin(), list.end(), l);
        EXPECT_TRUE(m_board->WaveInfo_Get()->ReadBinFileInfo(0, 0, offset, l));
        m_board->WaveInfo_Get()->BuildWaveTable(image.data());
        return image;
    }
    static std::vector<uint16_t> Range(int from, int to)
    {
        std::vector<uint16_t> out;
        for (int a = from; a <= to; ++a)
            out.push_back(static_cast<uint16_t>(a));
        return out;
    }
    static std::vector<uint16_t> Concat(std::initializer_list<std::vector<uint16_t>> parts)
    {
        std::vector<uint16_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

// Headers 0-63 go again before every selected wave's data; the bytes land in the chosen bank, with
// the voltage offset applied, one batch per byte.
TEST_F(HeadBoardUploadTest, UploadWritesHeadersAndSelectedWavesIntoTheBank)
{
    // Six waves of four samples: wave w's data are bytes 64 + 8w to 71 + 8w.
    const auto expectedAddresses = Concat({Range(0, 63), Range(80, 87), Range(0, 63), Range(104, 111)});
    for (const SUploadRow& row : Rows())
    {
        SCOPED_TRACE(row.Board.Name);
        CWaveFolder folder("Upload");
        Prepare(row, folder);
        EXPECT_TRUE(m_board->JetSetEpsonVoltage_2Amplifier_HEAD(3));
        Emu().Records_Clear();
        EXPECT_TRUE(m_board->WriteWaveData(0, 0, 10, false, false));
        EXPECT_EQ(WaveAddresses_Get(), expectedAddresses);
        EXPECT_EQ(m_device->Batches, static_cast<int>(expectedAddresses.size()));
        EXPECT_EQ(m_board->GetBaseVolaget_WaveForm(0), 102);  // wave 2's first level, as read

        const std::vector<uint8_t> image = Image_Expected(10, {2, 5});
        std::vector<uint8_t> expected(WaveInfo::ImageSize, 0);
        for (uint16_t a : expectedAddresses)
            expected[a] = image[a];
        EXPECT_EQ(Emu().WaveMemory_Get(0, 3), expected);
        EXPECT_EQ(Emu().WaveMemory_Get(0, 0), std::vector<uint8_t>(WaveInfo::ImageSize, 0));
        EXPECT_NE(expected[80], 0);
    }
}

// The extra dot mode's waves follow from the same image; a failed first node is not covered by it.
TEST_F(HeadBoardUploadTest, ExtraDotModeFollowsOnlyASuccessfulUpload)
{
    for (const SUploadRow& row : Rows())
    {
        SCOPED_TRACE(row.Board.Name);
        CWaveFolder folder("Extra");
        Prepare(row, folder);
        EXPECT_TRUE(m_board->WriteWaveData(0, 0, 0, false, true));
        const auto first = Concat({Range(0, 63), Range(80, 87), Range(0, 63), Range(104, 111)});
        EXPECT_EQ(WaveAddresses_Get(), Concat({first, Range(0, 63), Range(88, 95)}));

        Emu().Records_Clear();
        m_device->Batches = 0;
        m_device->BatchLimit = 70;
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(m_board->WriteWaveData(0, 0, 0, false, true));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        EXPECT_EQ(m_device->Batches, 70);
        EXPECT_EQ(WaveAddresses_Get().size(), 70u);
        m_device->BatchLimit = -1;
    }
}

// Without verify the upload stops at the first failed write, with "failure"; with verify a byte that
// never reads back equal is tried three times, then the upload is false.
TEST_F(HeadBoardUploadTest, FailedWritesAndVerify)
{
    for (const SUploadRow& row : Rows())
    {
        SCOPED_TRACE(row.Board.Name);
        CWaveFolder folder("Verify");
        Prepare(row, folder);
        m_device->BatchLimit = 10;
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(m_board->WriteWaveData(0, 0, 0, false, false));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        EXPECT_EQ(WaveAddresses_Get(), Range(0, 9));
        m_device->BatchLimit = -1;

        // Verified: every byte read back once.
        Emu().Records_Clear();
        m_device->Batches = 0;
        EXPECT_TRUE(m_board->WriteWaveData(0, 0, 0, true, false));
        EXPECT_EQ(m_device->Batches, 144);
        EXPECT_EQ(Reads(0x41C2), 144u);

        // A byte that cannot be read back: three attempts at the first address.
        m_device->RefusedReads = {0x41C2};
        Emu().Records_Clear();
        m_device->Batches = 0;
        EXPECT_FALSE(m_board->WriteWaveData(0, 0, 0, true, false));
        EXPECT_EQ(WaveAddresses_Get(), (std::vector<uint16_t>{0, 0, 0}));
        EXPECT_EQ(m_device->Batches, 3);
        m_device->RefusedReads.clear();
    }
}

// An upload needs the description, the node and the wave data.
TEST_F(HeadBoardUploadTest, UploadRefusals)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto& b = Board_Make(row.Type);
        Refused_Expect([](auto& x) { return x.WriteWaveData(0, 0, 0, false, false); }, row.Name);
        std::vector<unsigned char> image(WaveInfo::ImageSize, 0);
        Refused_Expect([&](auto& x) { return x.WriteWaveDataToDev(image.data(), 0, 0, false); }, row.Name);
        EXPECT_EQ(b.GetBaseVolaget_WaveForm(0), 0);
    }
    CWaveFolder folder("NoData");
    folder.Text_Write("WaveForHead.wv", WaveIni(4096, {{0, "byWaveNum=1\n"}}));
    auto& b = Board_Make(66, false, false, folder.Name());
    Refused_Expect([](auto& x) { return x.WriteWaveData(0, 0, 0, false, false); }, "no wave data");
    Refused_Expect([](auto& x) { return x.WriteWaveData(0, 16, 0, false, false); }, "dot mode 16");
    Refused_Expect([](auto& x) { return x.WriteWaveDataToDev(nullptr, 0, 0, false); }, "no image");
    EXPECT_EQ(b.GetBaseVolaget_WaveForm(-1), 0);
    EXPECT_EQ(b.GetBaseVolaget_WaveForm(32), 0);
}

// ---- wave memory and bank --------------------------------------------------------------------------------
TEST_F(HeadBoardWaveTest, WaveBytesAndBankSelect)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        EXPECT_TRUE(b.JetSetEpsonVoltage_2Amplifier_HEAD(3));
        EXPECT_EQ(Writes_Get(), (Writes{{0x41C3, 0x08}}));
        EXPECT_EQ(b.VoltageIndex_Get(), 3);
        for (int bank : {8, -1})
        {
            Emu().Records_Clear();
            EXPECT_FALSE(b.JetSetEpsonVoltage_2Amplifier_HEAD(bank));
            EXPECT_EQ(Accesses_Count(), 0u);
            EXPECT_EQ(b.VoltageIndex_Get(), bank);
        }
        Emu().Records_Clear();
        m_device->Batches = 0;
        EXPECT_TRUE(b.DeviceSetWaveValue(std::vector<SWavInfo>{{0x10005, 0xAB}, {7, 0xCD}}));
        EXPECT_EQ(m_device->Batches, 1);
        EXPECT_TRUE(b.DeviceSetWaveValue(9, 0xEF));
        const auto memory = Emu().WaveMemory_Get(0, 3);
        EXPECT_EQ(memory[5], 0xAB);
        EXPECT_EQ(memory[7], 0xCD);
        EXPECT_EQ(memory[9], 0xEF);
        unsigned char value = 0;
        EXPECT_TRUE(b.DeviceGetWaveValue(7, &value));
        EXPECT_EQ(value, 0xCD);
        Refused_Expect([](auto& x) { return x.DeviceSetWaveValue(std::vector<SWavInfo>{}); }, row.Name);
    }
    // A bank that does not read back as selected.
    auto& b = Board_Make(66);
    Emu().Register_HookRead_Set(0x41C3, [](uint16_t, uint8_t) { return uint8_t{0}; });
    EXPECT_FALSE(b.JetSetEpsonVoltage_2Amplifier_HEAD(2));
}

// ---- offset voltages -------------------------------------------------------------------------------------
// Coding: v >= 0 as min(v, U); v <= L as 0x83FF; else sign and magnitude. Reading decodes the word.
TEST(HeadBoardOffsetVoltage, WordCoding)
{
    struct SVector
    {
        int32_t Value;
        int Upper;
        int Lower;
        uint16_t Word;
    };
    const SVector vectors[] = {
        {200, 130, -1024, 0x0082}, {130, 130, -1024, 0x0082}, {0, 130, -1024, 0x0000},   {-5, 130, -1024, 0x8005},
        {-5, 130, -1023, 0x8005},  {-2000, 130, -1024, 0x83FF}, {-1023, 130, -1023, 0x83FF}, {-1022, 130, -1023, 0x83FE},
        {3000, 1023, -1024, 0x03FF}, {1023, 1023, -1024, 0x03FF}, {1022, 1023, -1024, 0x03FE}, {-10, 130, -5, 0x83FF},
    };
    for (const SVector& v : vectors)
        EXPECT_EQ(CHeadBoardDefault::OffsetVoltage_Encode(v.Value, v.Upper, v.Lower), v.Word) << v.Value;
    EXPECT_EQ(CHeadBoardDefault::OffsetVoltage_Decode(0x8005), -5);
    EXPECT_EQ(CHeadBoardDefault::OffsetVoltage_Decode(0x0005), 5);
    EXPECT_EQ(CHeadBoardDefault::OffsetVoltage_Decode(0x7FFF), 32767);
    EXPECT_EQ(CHeadBoardDefault::OffsetVoltage_Decode(0x83FF), -1023);
}

// The register of each index, per class and slot.
TEST_F(HeadBoardWaveTest, OffsetVoltageRegistersPerClass)
{
    const uint16_t normal[] = {0x4162, 0x4162, 0x4170, 0x4194, 0x4196, 0x4198, 0x419A, 0x419C, 0x419E, 0x4162};
    const uint16_t g5i[] = {0x4162, 0x4162, 0x4170, 0x4172, 0x4174, 0x41B8, 0x41BA, 0x41BC, 0x41BE, 0x4162};
    const uint16_t ex[] = {0x4162, 0x4162, 0x4170, 0x4172, 0x4174, 0x4162, 0x4162, 0x4162, 0x4162, 0x4162};
    struct SRow
    {
        SBoardRow Board;
        const uint16_t* Set;   // slot 40, indices 0-9
        const uint16_t* Get;   // slot 39; null: true without a read
    };
    const SRow rows[] = {
        {{"default", 66}, normal, normal}, {{"I3200", 117}, normal, normal}, {{"Toshiba CE4", 209}, normal, normal},
        {{"Tx800", 18}, ex, normal},       {{"G5i", 193}, g5i, nullptr},
    };
    for (const SRow& row : rows)
        for (int index = 0; index < 10; ++index)
        {
            SCOPED_TRACE(std::string(row.Board.Name) + " index " + std::to_string(index));
            auto& b = Board_Make(row.Board.Type);
            int32_t value = -5;
            EXPECT_TRUE(b.SetPrintHeadOffsetVoltage(index, &value, 130, -1024));
            EXPECT_EQ(Writes_Get(), Bytes(row.Set[index], 0x8005, 2));
            Emu().Records_Clear();
            EXPECT_TRUE(b.SetPrintHeadOffsetVoltageEx(index, &value, 130, -1024));
            EXPECT_EQ(Writes_Get(), Bytes(ex[index], 0x8005, 2));
            EXPECT_EQ(b.VoltageIndex_Get(), index);

            for (int i = 0; i < 10; ++i)  // every candidate register reads its own value
            {
                Value_Set(normal[i], static_cast<uint32_t>(0x8000 | (normal[i] & 0xFF)), 2);
                Value_Set(g5i[i], static_cast<uint32_t>(0x8000 | (g5i[i] & 0xFF)), 2);
            }
            const auto decoded = [](uint16_t address) { return -static_cast<int32_t>(address & 0xFF); };
            int32_t read = 99;
            Emu().Records_Clear();
            EXPECT_TRUE(b.GetPrintHeadOffsetVoltage(index, &read));
            if (row.Get == nullptr)
            {
                EXPECT_EQ(read, 99);
                EXPECT_EQ(Accesses_Count(), 0u);
            }
            else
                EXPECT_EQ(read, decoded(row.Get[index]));
            EXPECT_TRUE(b.GetPrintHeadOffsetVoltageEx(index, &read));
            EXPECT_EQ(read, decoded(ex[index]));
        }
}

// Without a value to read into or write, or without a device, slots 39-42 answer "failure" and false
// and access nothing; a slot 40 that hands over to the Ex slot does so only when it can write, so the
// voltage index moves only through the Ex slots themselves.
TEST_F(HeadBoardWaveTest, OffsetVoltageRefusals)
{
    const SBoardRow rows[] = {{"default", 66}, {"Tx800", 18},       {"G5i", 193},          {"DF I1600", 121},
                              {"DF I3200", 137}, {"DF 16H", 145}, {"DF G5i", 458}};
    for (const SBoardRow& row : rows)
    {
        SCOPED_TRACE(row.Name);
        const bool g5i = row.Type == 193 || row.Type == 458;  // slot 39 reads nothing there
        Board_Make(row.Type);
        if (!g5i)
            Refused_Expect([](CHeadBoardDefault& b) { return b.GetPrintHeadOffsetVoltage(3, nullptr); }, "get");
        for (int index : {3, 0})
            Refused_Expect([index](CHeadBoardDefault& b) { return b.SetPrintHeadOffsetVoltage(index, nullptr, 130, -1024); },
                           "set");
        EXPECT_EQ(m_board->VoltageIndex_Get(), 0);
        Refused_Expect([](CHeadBoardDefault& b) { return b.GetPrintHeadOffsetVoltageEx(2, nullptr); }, "get Ex");
        EXPECT_EQ(m_board->VoltageIndex_Get(), 2);
        Refused_Expect([](CHeadBoardDefault& b) { return b.SetPrintHeadOffsetVoltageEx(4, nullptr, 130, -1024); },
                       "set Ex");
        EXPECT_EQ(m_board->VoltageIndex_Get(), 4);

        auto unbound = Board_New(row.Type);
        int32_t value = 5;
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(unbound->SetPrintHeadOffsetVoltage(3, &value, 130, -1024));
        EXPECT_EQ(unbound->VoltageIndex_Get(), 0);
        EXPECT_FALSE(unbound->SetPrintHeadOffsetVoltageEx(3, &value, 130, -1024));
        EXPECT_EQ(unbound->GetPrintHeadOffsetVoltage(3, &value), g5i);
        EXPECT_FALSE(unbound->GetPrintHeadOffsetVoltageEx(3, &value));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    }
}

// ---- Toshiba CE4 -----------------------------------------------------------------------------------------
TEST_F(HeadBoardWaveTest, ToshibaRegisterSteps)
{
    Board_Make(209);
    const uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Writes waveBytes = Bytes(0x41BE, 0x0012, 2);
    for (int i = 0; i < 8; ++i)
        waveBytes.emplace_back(static_cast<uint16_t>(0x41C0 + i), eight[i]);
    Writes table;
    for (int i = 0; i < 16; ++i)
        table.emplace_back(static_cast<uint16_t>(0x41D0 + i), static_cast<uint8_t>(15 - i));
    struct SCase
    {
        const char* Name;
        std::vector<std::pair<uint16_t, uint8_t>> Preset;
        Op Action;
        Writes Expected;
    };
    const SCase cases[] = {
        {"point mode 4", {{0x4109, 0x00}}, [](auto& b) { return b.SetToshibaPointMode(4); }, {{0x4109, 0x02}}},
        {"point mode 1", {{0x4109, 0xFF}}, [](auto& b) { return b.SetToshibaPointMode(1); }, {{0x4109, 0xFD}}},
        {"point mode 2", {{0x4109, 0x5A}}, [](auto& b) { return b.SetToshibaPointMode(2); }, {{0x4109, 0x5A}}},
        {"sequence 3", {{0x4109, 0x00}}, [](auto& b) { return b.SetToshibaDataSequent(3); }, {{0x4109, 0x02}}},
        {"sequence 1", {{0x4109, 0x00}}, [](auto& b) { return b.SetToshibaDataSequent(1); }, {{0x4109, 0x00}}},
        {"sequence 0 keeps", {{0x4109, 0x02}}, [](auto& b) { return b.SetToshibaDataSequent(0); }, {{0x4109, 0x02}}},
        {"head 2", {{0x411F, 0xFF}}, [](auto& b) { return b.SetToshibaHeadIndexForReadVoltOrTemp(2); }, {{0x411F, 0xFD}}},
        {"head 4", {{0x411F, 0xFF}}, [](auto& b) { return b.SetToshibaHeadIndexForReadVoltOrTemp(4); }, {{0x411F, 0xFF}}},
        {"head 5", {{0x411F, 0xFF}}, [](auto& b) { return b.SetToshibaHeadIndexForReadVoltOrTemp(5); }, {{0x411F, 0xFC}}},
        {"fire-wave time", {}, [](auto& b) { return b.DeviceSetToshibaFireWaveTime(300); }, {{0x411C, 44}}},
        {"dry run", {{0x411E, 0x01}}, [](auto& b) { return b.DeviceSetToshibaDryRun(true); }, {{0x411E, 0x11}}},
        {"wave select table", {}, [](auto& b) {
             uint8_t zeros[16] = {};
             return b.DeviceSetToshibaWaveSel(zeros);
         }, table},
        {"wave index only", {}, [](auto& b) { return b.DeviceSetToshiBaWaveValue(0x81FF, nullptr, false); },
         Bytes(0x41BE, 0x81FF, 2)},
        {"wave bytes", {}, [&](auto& b) { return b.DeviceSetToshiBaWaveValue(0x12, const_cast<uint8_t*>(eight), true); },
         waveBytes},
        {"white 1,2,3,4", {}, [](auto& b) {
             uint8_t v[4] = {1, 2, 3, 4};
             return b.ToshiBaWhitePointType_set(v, 4);
         }, {{0x4120, 0x21}, {0x4121, 0x43}}},
        {"white, odd count", {}, [](auto& b) {
             uint8_t v[3] = {1, 2, 3};
             return b.ToshiBaWhitePointType_set(v, 3);
         }, {{0x4120, 0x21}}},
        {"white, low nibble", {}, [](auto& b) {
             uint8_t v[2] = {0x1A, 0x2B};
             return b.ToshiBaWhitePointType_set(v, 2);
         }, {{0x4120, 0xBA}}},
        {"white, 16 values", {}, [](auto& b) {
             uint8_t v[16] = {};
             return b.ToshiBaWhitePointType_set(v, 16);
         }, Writes(8, Write{0, 0})},
    };
    for (const SCase& c : cases)
    {
        for (const auto& [address, value] : c.Preset)
            Emu().Register_Set(address, value);
        Emu().Records_Clear();
        EXPECT_TRUE(c.Action(*m_board)) << c.Name;
        Writes expected = c.Expected;
        if (std::string(c.Name) == "white, 16 values")
            for (int i = 0; i < 8; ++i)
                expected[static_cast<size_t>(i)] = {static_cast<uint16_t>(0x4120 + i), 0};
        EXPECT_EQ(Writes_Get(), expected) << c.Name;
    }
    // Reads: configuration byte then number; wave bytes back from 0x41C8.
    Emu().Register_Set(0x4174, 0x06);
    Value_Set(0x411A, 0xFFFF, 2);
    for (int i = 0; i < 8; ++i)
        Emu().Register_Set(static_cast<uint16_t>(0x41C8 + i), static_cast<uint8_t>(0x90 + i));
    unsigned char config = 0;
    unsigned short number = 0;
    EXPECT_TRUE(m_board->DeviceGetToshibaCfgNo(&config, &number));
    EXPECT_EQ(config, 0x06);
    EXPECT_EQ(number, 0xFFFF);
    uint8_t back[8] = {};
    Emu().Records_Clear();
    EXPECT_TRUE(m_board->DeviceGetToshiBaWaveValue(0x4012, back));
    EXPECT_EQ(back[7], 0x97);
    EXPECT_EQ(Writes_Get(), Bytes(0x41BE, 0x4012, 2));
    // More than 16 white point types do not fit the block.
    uint8_t many[17] = {};
    Refused_Expect([&](auto& b) { return b.ToshiBaWhitePointType_set(many, 17); }, "17 values");
    Refused_Expect([&](auto& b) { return b.ToshiBaWhitePointType_set(many, -1); }, "negative count");
    // A failed index write leaves the bytes unsent.
    m_device->RefusedWrites = {0x41BE};
    Refused_Expect([&](auto& b) { return b.DeviceSetToshiBaWaveValue(1, const_cast<uint8_t*>(eight), true); },
                   "index refused");
    // Every other class only answers true.
    for (const SBoardRow& row : SingleLinkBoards())
    {
        if (row.Type == 209)
            continue;
        auto& b = Board_Make(row.Type);
        uint8_t v[4] = {1, 2, 3, 4};
        EXPECT_TRUE(b.SetToshibaPointMode(4) && b.SetToshibaDataSequent(2) &&
                    b.SetToshibaHeadIndexForReadVoltOrTemp(2) && b.DeviceSetToshibaFireWaveTime(3) &&
                    b.DeviceSetToshibaWaveSel(v) && b.DeviceGetToshibaCfgNo(&config, &number) &&
                    b.DeviceSetToshibaDryRun(true) && b.DeviceSetToshiBaWaveValue(1, v, true) &&
                    b.DeviceGetToshiBaWaveValue(1, v) && b.ToshiBaWhitePointType_set(v, 4))
            << row.Name;
        EXPECT_EQ(Accesses_Count(), 0u) << row.Name;
    }
}
