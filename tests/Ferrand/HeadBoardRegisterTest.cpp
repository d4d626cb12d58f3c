// Head boards: the creation table, the one-register operations of every single-link class, refused
// accesses, a board without a device and the batch operations on a USB2 link.
#include <typeinfo>

#include "CUSBDevice2.h"
#include "HeadBoardFixture.h"
#include "HeadBoard_G5i.h"
#include "HeadBoard_I3200.h"
#include "HeadBoard_Toshiba_CE4.h"
#include "HeadBoard_Tx800.h"

using namespace hbtest;

namespace
{
using Op = std::function<bool(CHeadBoardDefault&)>;

// One row of a register table. Run loads Preset into the emulated board, calls Action, then
// compares the recorded writes with Expected as an ordered sequence, so a right byte written at
// the wrong moment also fails. Result is spelled out only where the operation must answer false,
// as in the "Ricoh 16" row.
struct SMapCase
{
    const char* Name;
    // Address and value pairs. Run does not reset registers between rows, so a row whose operation
    // keeps the other bits of a register has to preset that register itself.
    std::vector<std::pair<uint16_t, uint8_t>> Preset;
    Op Action;
    Writes Expected;
    bool Result = true;
};

} // namespace

// Every row of the creation table: class, head type ID, head count, and the two flags as given.
TEST(HeadBoardFactory, CreationTableRows)
{
    // Types that share class, head type and head count stand in one row; 136 has its own because
    // it is an I3200 board with 8 heads instead of 4.
    struct SRow
    {
        std::vector<int32_t> Types;
        const std::type_info& Class;
        uint32_t HeadType;
        uint32_t Heads;
    };
    // The last row holds the types that end in the base class, among them 0, -1 and 1000: an
    // unknown type still yields a usable board, not a null pointer.
    const SRow rows[] = {
        {{18, 20, 24, 34, 35, 36, 40}, typeid(HeadBoard_Tx800), 0x3000, 4},
        {{117, 130, 131, 132, 162, 163, 164, 165, 168}, typeid(HeadBoard_I3200), 96, 4},
        {{136}, typeid(HeadBoard_I3200), 96, 8},
        {{193, 194, 198, 202}, typeid(HeadBoard_G5i), 112, 8},
        {{209}, typeid(HeadBoard_Toshiba_CE4), 128, 4},
        {{66, 67, 68, 72, 82, 84, 88, 0, -1, 1000, 19, 143, 147}, typeid(CHeadBoardDefault), 4096, 4},
    };
    // The 35 types run with each of the four flag combinations, 140 boards in all. The expected
    // class, head type and head count stay the same within a row, so neither flag may influence
    // them.
    for (const SRow& row : rows)
        for (int32_t type : row.Types)
            for (bool divide : {false, true})
                for (bool g5i : {false, true})
                {
                    SCOPED_TRACE("type " + std::to_string(type));
                    auto board = Board_New(type, divide, g5i);
                    // ASSERT leaves the test here on a null board, because the lines below
                    // dereference it.
                    ASSERT_TRUE(board);
                    // typeid of the dereferenced board gives its dynamic type and needs an exact
                    // match. A class derived from the expected one would fail here, although a
                    // dynamic_cast would accept it.
                    EXPECT_EQ(typeid(*board), row.Class);
                    EXPECT_EQ(board->GetHeadTypeID(), row.HeadType);
                    EXPECT_EQ(board->GetHeadNums(), row.Heads);
                    EXPECT_EQ(board->GetHeadBoardWaveDDrNums(), static_cast<int>(row.Heads));
                    EXPECT_EQ(board->DivideWave_Get(), divide);
                    EXPECT_EQ(board->NewWaveNameMode_Get(), g5i);
                    EXPECT_EQ(board->VoltageIndex_Get(), 0);
                    EXPECT_EQ(board->WaveInfo_Get(), nullptr);
                }
    // The three- and four-fibre boards (144, 146) are in the fibre family's creation rows.
}

// Slots 0-2, 52, 53 and the waveform description work without a device; every register operation
// refuses with "failure".
TEST(HeadBoardBinding, WithoutDeviceRegisterOperationsFail)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        SCOPED_TRACE(row.Name);
        auto board = Board_New(row.Type);
        // Binding a null driver answers false and leaves the board unbound, which is the state the
        // rest of the loop relies on.
        EXPECT_FALSE(board->SetUsbDriver(nullptr));
        // The count set here is reported by both getters below, so the wave DDR count follows the
        // head count and is not fixed by the class.
        board->SetHeadNums(8);
        EXPECT_EQ(board->GetHeadNums(), 8u);
        EXPECT_EQ(board->GetHeadBoardWaveDDrNums(), 8);
        EXPECT_TRUE(board->SetHeadTypeID(77));
        EXPECT_EQ(board->GetHeadTypeID(), 77u);
        // A folder that does not exist still gives true, so the result does not tell a caller that
        // a waveform description was read.
        EXPECT_TRUE(board->LoadWaveInfo("no such folder"));
        EXPECT_EQ(board->GetBaseVolaget_WaveForm(32), 0);
        // The mark is taken after the calls that work without a device, so the check at the end
        // looks only at what the refused operations logged.
        const std::string mark = ErrorLog_Mark();
        unsigned char byte = 0;
        unsigned int word = 0;
        EXPECT_FALSE(board->DeviceGetFiberLinkStatus(&byte));
        EXPECT_FALSE(board->DeviceSetDpi(1));
        EXPECT_FALSE(board->DeviceGetJetoutTotal(&word));
        EXPECT_FALSE(board->DeviceSetStart(false, false));
        EXPECT_FALSE(board->DeviceSetMicroSpit(100));
        EXPECT_FALSE(board->ToshibaHeadSeleted(1));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    }
}

// Runs register tables against m_board. A test has to call Board_Make before Run, since Run
// dereferences the current board without creating one.
class HeadBoardRegisterTest : public HeadBoardTest
{
protected:
    void Run(const std::vector<SMapCase>& cases, const char* board)
    {
        for (const SMapCase& c : cases)
        {
            for (const auto& [address, value] : c.Preset)
                Emu().Register_Set(address, value);
            // Clearing comes after the presets and directly before the action, so that Expected
            // describes the action's own writes and nothing from the setup.
            Emu().Records_Clear();
            // EXPECT lets the remaining rows run after a mismatch; board and row name in the
            // message identify the failing one.
            EXPECT_EQ(c.Action(*m_board), c.Result) << board << ": " << c.Name;
            EXPECT_EQ(Writes_Get(), c.Expected) << board << ": " << c.Name;
        }
    }
};

// The one-register operations every single-link class inherits: which bytes reach which address.
TEST_F(HeadBoardRegisterTest, SimpleOperationsWriteTheirRegisters)
{
    // Multi-byte values go out low byte first, and "dpi ex" sends its second argument before its
    // first. Fire offset indices outside 1-16 fall back to the register of index 1. "unit length"
    // keeps 16 bits: 0x12345 goes out as 0x45, 0x23. "grating" and "data clear" are pulses: one
    // bit is set, then the old byte is restored. Power 1 and 2 set a bit to switch on (0x01
    // becomes 0x11 or 0x05), while power 3 clears bit 0 (0x15 becomes 0x14); power 4 writes the
    // byte back unchanged and still answers true.
    const std::vector<SMapCase> cases = {
        {"init reg", {{0x410B, 0x81}}, [](auto& b) { return b.DeviceSetInitReg(); }, {{0x410B, 0xCE}}},
        {"dpi 9", {{0x410B, 0xF1}}, [](auto& b) { return b.DeviceSetDpi(9); }, {{0x410B, 0xF3}}},
        {"dpi ex", {}, [](auto& b) { return b.DeviceSetDpiEx(0x1234, 0x5678); },
         {{0x41EC, 0x78}, {0x41ED, 0x56}, {0x41EE, 0x34}, {0x41EF, 0x12}}},
        {"border polarity", {{0x4108, 0x01}}, [](auto& b) { return b.DeviceSetPaperBorderSensorPolarity(true); },
         {{0x4108, 0x21}}},
        {"micro range", {}, [](auto& b) { return b.DeviceSetMicroRange(0x0102, 0x0304); },
         {{0x412C, 0x02}, {0x412D, 0x01}, {0x412E, 0x04}, {0x412F, 0x03}}},
        {"fire offset 1", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(1, 7, false); }, {{0x4176, 7}}},
        {"fire offset 2", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(2, 7, false); }, {{0x4177, 7}}},
        {"fire offset 16", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(16, 7, false); }, {{0x418D, 7}}},
        {"fire offset 0", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(0, 7, false); }, {{0x4176, 7}}},
        {"fire offset 17", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(17, 7, false); }, {{0x4176, 7}}},
        {"fire offset -1", {}, [](auto& b) { return b.DeviceSetChannelFireOffset(-1, 7, false); }, {{0x4176, 7}}},
        {"Ricoh 15", {}, [](auto& b) { return b.DeviceSetFireOffsetRicoh(15, 9); }, {{0x419A, 9}}},
        {"Ricoh 16", {}, [](auto& b) { return b.DeviceSetFireOffsetRicoh(16, 9); }, {}, false},
        {"test mode", {{0x4109, 0x03}}, [](auto& b) { return b.DeviceEnableTestMode(true, 0); }, {{0x4109, 0x07}}},
        {"Epson test mode", {{0x4109, 0x07}}, [](auto& b) { return b.DeviceEnableTestMode_Epson(false, 0); },
         {{0x4109, 0x03}}},
        {"white points", {}, [](auto& b) { return b.DeviceSetWhitePHPoints(0x4140, 3); }, {{0x4140, 3}}},
        {"exchange 1,1", {}, [](auto& b) { return b.HeadsExchang_HB(1, 1); }, {{0x4105, 1}}},
        {"exchange 3,0", {}, [](auto& b) { return b.HeadsExchang_HB(3, 0); }, {{0x4305, 2}}},
        {"exchange 5,0", {}, [](auto& b) { return b.HeadsExchang_HB(5, 0); }, {{0x4105, 2}}},
        {"auto run", {{0x4108, 0x80}}, [](auto& b) { return b._MotoYSetAutoRun(true); }, {{0x4108, 0x81}}},
        {"unit length", {}, [](auto& b) { return b.Posi_unit_len_set(0x12345); }, {{0x416C, 0x45}, {0x416D, 0x23}}},
        {"unit number", {}, [](auto& b) { return b.Posi_unit_num_set(7); }, {{0x416E, 7}, {0x416F, 0}}},
        {"Toshiba heads", {}, [](auto& b) { return b.ToshibaHeadSeleted(0x0F); }, {{0x41E0, 0x0F}, {0x41E1, 0}}},
        {"grating", {{0x4108, 0x01}}, [](auto& b) { return b.DeviceResetGrating(); }, {{0x4108, 0x41}, {0x4108, 0x01}}},
        {"data clear", {{0x4108, 0x01}}, [](auto& b) { return b.DataClear(); }, {{0x4108, 0x81}, {0x4108, 0x01}}},
        {"simulation", {{0x410B, 0x01}, {0x4108, 0x01}}, [](auto& b) { return b.SetHeadCtrlSimul(true, true); },
         {{0x410B, 0x21}, {0x4108, 0x03}}},
        {"power 3 on", {{0x4110, 0x15}}, [](auto& b) { return b.DeviceInitOrFreePower(3, 1); }, {{0x4110, 0x14}}},
        {"power 3 off", {{0x4110, 0x14}}, [](auto& b) { return b.DeviceInitOrFreePower(3, 0); }, {{0x4110, 0x15}}},
        {"power 1 on", {{0x4110, 0x01}}, [](auto& b) { return b.DeviceInitOrFreePower(1, 1); }, {{0x4110, 0x11}}},
        {"power 2 on", {{0x4110, 0x01}}, [](auto& b) { return b.DeviceInitOrFreePower(2, 1); }, {{0x4110, 0x05}}},
        {"power 4", {{0x4110, 0x01}}, [](auto& b) { return b.DeviceInitOrFreePower(4, 1); }, {{0x4110, 0x01}}},
    };
    // The same table runs on each class, so an override that changes one of these operations shows
    // up under that board's name.
    for (const SBoardRow& row : SingleLinkBoards())
    {
        Board_Make(row.Type);
        Run(cases, row.Name);
    }
}

// The operations the classes override: data channels and the combine direction.
TEST_F(HeadBoardRegisterTest, DataChannelAndCombineDirectionPerClass)
{
    struct SRow
    {
        SBoardRow Board;
        std::vector<SMapCase> Cases;
    };
    // The base operation opens all 16 channel bits whatever count it is given; the rows with 0 and
    // 8 expect the same two bytes.
    const Writes allChannels = {{0x4160, 0xFF}, {0x4161, 0xFF}};
    const Writes firstWord = Bytes(0x4190, 0xFFFFFFFF, 4);
    // I3200 depends on the count: 4 channels write only the four bytes from 0x4190, 8 channels add
    // the four from 0x4124. The append order matters because the comparison is ordered.
    Writes bothWords = firstWord;
    Bytes_Append(bothWords, 0x4124, 0xFFFFFFFF, 4);
    const std::vector<SMapCase> defaultCases = {
        {"channels 0", {}, [](auto& b) { return b.DeviceSetDataChannel(0); }, allChannels},
        {"channels 8", {}, [](auto& b) { return b.DeviceSetDataChannel(8); }, allChannels},
        {"combine 1", {{0x4175, 0x10}}, [](auto& b) { return b.DeviceSetDataCombinDir(1); }, {{0x4175, 0x11}}},
        {"combine 0", {{0x4175, 0x11}}, [](auto& b) { return b.DeviceSetDataCombinDir(0); }, {{0x4175, 0x10}}},
    };
    // On G5i the combine direction is bit 0 of 0x419B, on the other classes bit 0 of 0x4175. The
    // presets carry 0x10 to show that the neighbouring bits survive.
    const SRow rows[] = {
        {{"default", 66}, defaultCases},
        {{"Tx800", 18}, defaultCases},
        {{"Toshiba CE4", 209}, defaultCases},
        {{"I3200", 117},
         {{"channels 4", {}, [](auto& b) { return b.DeviceSetDataChannel(4); }, firstWord},
          {"channels 8", {}, [](auto& b) { return b.DeviceSetDataChannel(8); }, bothWords},
          {"combine 1", {{0x4175, 0x10}}, [](auto& b) { return b.DeviceSetDataCombinDir(1); }, {{0x4175, 0x11}}}}},
        {{"G5i", 193},
         {{"channels 8", {}, [](auto& b) { return b.DeviceSetDataChannel(8); }, allChannels},
          {"combine 1", {{0x419B, 0x10}}, [](auto& b) { return b.DeviceSetDataCombinDir(1); }, {{0x419B, 0x11}}},
          {"combine 0", {{0x419B, 0x11}}, [](auto& b) { return b.DeviceSetDataCombinDir(0); }, {{0x419B, 0x10}}}}},
    };
    for (const SRow& row : rows)
    {
        Board_Make(row.Board.Type);
        Run(row.Cases, row.Board.Name);
    }
}

// Reads: status bits and counters as the board answers them.
TEST_F(HeadBoardRegisterTest, ReadsReportTheirRegisters)
{
    for (const SBoardRow& row : SingleLinkBoards())
    {
        SCOPED_TRACE(row.Name);
        auto& b = Board_Make(row.Type);
        // Four different bytes in each counter make a swapped byte order or a short read visible.
        Value_Set(0x4144, 0x01020304, 4);
        Value_Set(0x4138, 0x0A0B0C0D, 4);
        Emu().Register_Set(0x410C, 0x5A);
        unsigned int total = 0;
        unsigned int columns = 0;
        unsigned char link = 0;
        EXPECT_TRUE(b.DeviceGetJetoutTotal(&total));
        EXPECT_TRUE(b.DeviceGetFireColumnsCount(&columns));
        EXPECT_TRUE(b.DeviceGetFiberLinkStatus(&link));
        EXPECT_EQ(total, 0x01020304u);
        EXPECT_EQ(columns, 0x0A0B0C0Du);
        EXPECT_EQ(link, 0x5A);
        // Covers the eight combinations of the two status registers. With passDone 1 and status
        // 0x08, for example, pass done is false, the micro spit counts as open, and border is
        // false.
        for (uint8_t passDone : {0, 1})
            for (uint8_t status : {0x00, 0x01, 0x08, 0x09})
            {
                Emu().Register_Set(0x410E, passDone);
                Emu().Register_Set(0x410F, status);
                bool border = false;
                // Two conditions must hold together: 0x410E reads 1 and bit 0 of 0x410F is set.
                // The next two queries look at that same bit 0 alone and are opposites.
                EXPECT_EQ(b.DeviceGetPassDone(), passDone == 1 && (status & 1));
                EXPECT_EQ(b.IsMicroSpitStop(), (status & 1) != 0);
                EXPECT_EQ(b.IsMicroSpitOpen(), (status & 1) == 0);
                EXPECT_TRUE(b.DeviceGetPaperBorder(&border));
                // The border bit is inverted: true is reported while bit 3 is clear.
                EXPECT_EQ(border, (status & 0x08) == 0);
            }
        for (int i = 0; i < 16; ++i)
            Emu().Register_Set(static_cast<uint16_t>(0x41F0 + i), static_cast<uint8_t>(0x30 + i));
        // The call takes no length, so the caller has to supply room for the 16 bytes from 0x41F0
        // to 0x41FF.
        unsigned char logic[16] = {};
        EXPECT_TRUE(b.DeviceGetHBLogic(logic));
        EXPECT_EQ(logic[0], 0x30);
        EXPECT_EQ(logic[15], 0x3F);
    }
}

// Power: true only when the byte reads back as written; a board that answers otherwise is false.
TEST_F(HeadBoardRegisterTest, PowerSwitchComparesTheReadBack)
{
    auto& b = Board_Make(66);
    Emu().Register_Set(0x4110, 0x00);
    // The hook flips bit 7 on reads only. The stored 0x00 is read as 0x80, switching power 1 on
    // adds bit 4 and writes 0x90, and the read-back then gives 0x10, which differs from 0x90, so
    // the operation answers false.
    Emu().Register_HookRead_Set(0x4110, [](uint16_t, uint8_t stored) { return static_cast<uint8_t>(stored ^ 0x80); });
    EXPECT_FALSE(b.DeviceInitOrFreePower(1, 1));
    // The stored byte, seen without the hook, is 0x90: a failed comparison does not undo the
    // write.
    EXPECT_EQ(Emu().Register_Get(0x4110), 0x90);
}

// A refused access stops the operation at that step: what came before stays written, nothing after,
// one "failure" record.
TEST_F(HeadBoardRegisterTest, RefusedAccessStopsAtItsStep)
{
    // Refusals are given per address and direction, and Before lists the writes that must already
    // have happened when the refused step is reached.
    struct SCase
    {
        const char* Name;
        std::set<uint16_t> RefusedReads;
        std::set<uint16_t> RefusedWrites;
        Op Action;
        Writes Before;
    };
    // The rows pin down the order inside each operation. DeviceSetData writes 0x4130, then 0x4134,
    // and only then reads 0x410B. The latched position first writes 0x4108 with bit 3 clear and
    // then set, before it reads 0x417C, so those two writes remain when the read is refused.
    const SCase cases[] = {
        {"data, fire count", {}, {0x4134}, [](auto& b) { return b.DeviceSetData(true, 5, 6); }, Bytes(0x4130, 5, 4)},
        {"data, control read", {0x410B}, {}, [](auto& b) { return b.DeviceSetData(true, 5, 6); },
         [] {
             Writes w = Bytes(0x4130, 5, 4);
             Bytes_Append(w, 0x4134, 6, 4);
             return w;
         }()},
        {"dpi ex, second", {}, {0x41EE}, [](auto& b) { return b.DeviceSetDpiEx(1, 2); }, Bytes(0x41EC, 2, 2)},
        {"micro range, start", {}, {0x412C}, [](auto& b) { return b.DeviceSetMicroRange(1, 2); }, {}},
        {"data channel", {}, {0x4160}, [](auto& b) { return b.DeviceSetDataChannel(0); }, {}},
        {"dump at 0x4105", {0x4105}, {}, [](auto& b) {
             unsigned char buffer[16];
             return b.DeviceGetHBRegGroupInfo(buffer, 16);
         }, {}},
        {"offset read", {0x4194}, {}, [](auto& b) {
             int32_t v = 0;
             return b.GetPrintHeadOffsetVoltage(3, &v);
         }, {}},
        {"offset write", {}, {0x4194}, [](auto& b) {
             int32_t v = 5;
             return b.SetPrintHeadOffsetVoltage(3, &v, 130, -1024);
         }, {}},
        {"offset Ex read", {0x4172}, {}, [](auto& b) {
             int32_t v = 0;
             return b.GetPrintHeadOffsetVoltageEx(3, &v);
         }, {}},
        {"offset Ex write", {}, {0x4172}, [](auto& b) {
             int32_t v = 5;
             return b.SetPrintHeadOffsetVoltageEx(3, &v, 130, -1024);
         }, {}},
        {"position", {0x413C}, {}, [](auto& b) {
             int p = 0;
             return b.MotoXGetJetcarPosi_Cur(&p, nullptr, nullptr, nullptr);
         }, {}},
        {"latched position", {0x417C}, {}, [](auto& b) {
             int p = 0;
             return b.MotoXGetJetcarPosi(&p, nullptr, nullptr, nullptr);
         }, {{0x4108, 0x00}, {0x4108, 0x08}}},
    };
    Board_Make(66);
    for (const SCase& c : cases)
    {
        // All cases share one board. The latched position case expects 0x00 then 0x08 in this
        // register, which holds only if it starts from zero.
        Emu().Register_Set(0x4108, 0x00);
        // Both sets are replaced for each case, so a refusal from the previous one cannot linger.
        m_device->RefusedReads = c.RefusedReads;
        m_device->RefusedWrites = c.RefusedWrites;
        Emu().Records_Clear();
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(c.Action(*m_board)) << c.Name;
        EXPECT_EQ(Writes_Get(), c.Before) << c.Name;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << c.Name;
    }
}

// Offset voltages on head type 0x3000 hand over to the Ex slot, and report what it reports.
TEST_F(HeadBoardRegisterTest, Tx800OffsetVoltageReportsTheExWrite)
{
    auto& b = Board_Make(18);
    // 200 lies above the upper limit 130 passed below, so the word written is 130, sent as 0x82,
    // 0x00. It goes to 0x4172, where the default class uses 0x4194 for index 3.
    int32_t value = 200;
    EXPECT_TRUE(b.SetPrintHeadOffsetVoltage(3, &value, 130, -1024));
    EXPECT_EQ(Writes_Get(), Bytes(0x4172, 130, 2));
    // The index is stored by the Ex slot, so the value 3 confirms that the call was handed over.
    EXPECT_EQ(b.VoltageIndex_Get(), 3);
    m_device->RefusedWrites = {0x4172};
    Emu().Records_Clear();
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(b.SetPrintHeadOffsetVoltage(3, &value, 130, -1024));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
}

// On a USB2 link the batched forms write nothing and fail, on every class.
TEST(HeadBoardUsb2, BatchOperationsFailAndWriteNothing)
{
    // The speed factor is set through a static call and outlives this test, so it is put back to
    // 1.0 at the end.
    CTiberonClock::SpeedFactor_Set(1000.0);
    CyBackend_Select(ECyBackendKind::Emulator);
    Emu().Reset({EEmuController::Usb2, EEmuRegisterMap::Default});
    // The boards receive a pointer to this object; declared before them, it is destroyed after
    // them.
    CUSBDevice2 device;
    ASSERT_TRUE(device.USB_OpenDevice(0));
    device.USB_SetLinkStatus(true);
    const std::vector<std::pair<const char*, Op>> ops = {
        {"data 15", [](auto& b) { return b.DeviceSetData(1, true, 2, 3, 1); }},
        {"data 16", [](auto& b) { return b.DeviceSetData(1, true, 2, 3); }},
        {"close", [](auto& b) { return b.CloseMicroSpit(); }},
        {"close ex", [](auto& b) { return b.CloseMicroSpitEx(); }},
        {"wave list", [](auto& b) { return b.DeviceSetWaveValue(std::vector<SWavInfo>{{1, 2}}); }},
        {"wave byte", [](auto& b) { return b.DeviceSetWaveValue(1, 2); }},
        {"node by index", [](auto& b) {
             __PRINT_WAVE_PARAM_NODE node{};
             return b.SetWaveInfo(0, &node);
         }},
    };
    for (const SBoardRow& row : SingleLinkBoards())
    {
        auto board = Board_New(row.Type);
        // Binding must succeed here, otherwise the false results below could come from a missing
        // device instead of the link type.
        ASSERT_TRUE(board->SetUsbDriver(&device));
        for (const auto& [name, op] : ops)
        {
            Emu().Records_Clear();
            EXPECT_FALSE(op(*board)) << row.Name << ": " << name;
            size_t writes = 0;
            // Only writes are counted, so an operation may still read registers before it gives
            // up.
            for (const auto& a : Emu().RegisterAccess_Get())
                writes += a.Write ? 1 : 0;
            EXPECT_EQ(writes, 0u) << row.Name << ": " << name;
        }
    }
    // The Tx800 whole-board node is a batch too.
    auto tx800 = Board_New(18);
    ASSERT_TRUE(tx800->SetUsbDriver(&device));
    __PRINT_WAVE_PARAM_NODE node{};
    EXPECT_FALSE(tx800->SetWaveInfo(&node));
    Emu().Reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}
