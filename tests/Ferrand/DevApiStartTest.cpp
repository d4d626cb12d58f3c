// Device API start-up: which classes Initialize builds, what a failed start-up leaves, the answers
// without objects and in simulation mode, the facade's own flag operations and the thermistor table.
#include <functional>
#include <thread>

#include "CHeadBoardDefault.h"
#include "CMainBoardDoubleFiber.h"
#include "CUSBDevice2.h"
#include "CUSBDevice3.h"
#include "DevApiFixture.h"
#include "HeadBoard_Toshiba_CE4.h"

namespace devtest
{
namespace
{
using Magr = CDevOperationMagr;

// One table row: the three numbers given to Init, then what start-up must have built from them.
// HeadTypeId is the head board's own id and Heads the head count, and neither follows from the
// other: id 96 stands in rows with 4, 8, 16 and 24 heads.
struct SChoice
{
    ECommunicationType Link;
    int MainType;
    int HeadType;
    bool Usb2;            // CUSBDevice2, else CUSBDevice3
    bool DoubleFiberMain; // CMainBoardDoubleFiber, else CMainBoardDefault
    uint32_t HeadTypeId;
    uint32_t Heads;
};

class DevApiStartTest : public DevApiTest
{
protected:
    // Starts nothing itself, so a test chooses its own kinds through Init or stays without
    // objects. The API is reached through static calls, so objects left by an earlier test would
    // still be there; unInitialize removes them after the emulator has been selected and reset.
    void SetUp() override
    {
        CTiberonClock::SpeedFactor_Set(1000.0);
        CyBackend_Select(ECyBackendKind::Emulator);
        Emu().Reset();
        DLM_Helper::unInitialize();
    }
    // The kinds are plain ints so that tables can also hold numbers start-up must refuse, such as
    // 2 and -1 for the main board. The flags on either side of simulate are fixed to false; a test
    // that needs them calls Initialize directly.
    static bool Init(ECommunicationType link, int mainType, int headType, bool simulate = false)
    {
        return DLM_Helper::Initialize("DevApiBoard", link, static_cast<EMainBoardType>(mainType),
                                      static_cast<EHeadBoardType>(headType), false, simulate, false);
    }
};

// Runs the rows one after another with no unInitialize in between, so it also shows that a new
// start-up replaces the classes of the previous one, for instance USB2 with USB3 between the first
// two rows.
TEST_F(DevApiStartTest, InitializeBuildsTheClassesOfTheConfiguredKinds)
{
    // Main types 3, 4 and 5 all expect the double-fiber class and 0 the default one. The row
    // {USB3, 3, 136}, for example, must give a CUSBDevice3, a CMainBoardDoubleFiber, head type id
    // 96 and 8 heads.
    const SChoice rows[] = {
        {ECommunicationType::USB2, 0, 209, true, false, 128, 4},
        {ECommunicationType::USB3, 4, 66, false, true, 4096, 4},
        {ECommunicationType::USB3, 3, 136, false, true, 96, 8},
        {ECommunicationType::USB2, 5, 193, true, true, 112, 8},
        {ECommunicationType::USB3, 0, 67, false, false, 4096, 4},
        {ECommunicationType::USB3, 0, 18, false, false, 0x3000, 4},
        {ECommunicationType::USB2, 0, 117, true, false, 96, 4},
        {ECommunicationType::USB3, 3, 458, false, true, 112, 12},
        {ECommunicationType::USB3, 3, 121, false, true, 96, 4},
        {ECommunicationType::USB3, 3, 137, false, true, 96, 8},
        {ECommunicationType::USB3, 3, 145, false, true, 96, 16},
        {ECommunicationType::USB3, 3, 144, false, true, 96, 16},
        {ECommunicationType::USB3, 3, 146, false, true, 96, 24},
    };
    for (const SChoice& row : rows)
    {
        // The head type differs in all rows, so it is enough to tell which row a failure belongs
        // to.
        SCOPED_TRACE(row.HeadType);
        ASSERT_TRUE(Init(row.Link, row.MainType, row.HeadType));
        // One of these two casts has to succeed, so a missing USB device fails the row without a
        // null check of its own.
        EXPECT_EQ(dynamic_cast<CUSBDevice2*>(Magr::Usb_Get()) != nullptr, row.Usb2);
        EXPECT_EQ(dynamic_cast<CUSBDevice3*>(Magr::Usb_Get()) != nullptr, !row.Usb2);
        // Needed before the cast: a dynamic_cast of a null pointer gives null too, so a missing
        // main board would pass as "not double fiber" in the rows that expect the default class.
        ASSERT_NE(Magr::MainBoard_Get(), nullptr);
        EXPECT_EQ(dynamic_cast<CMainBoardDoubleFiber*>(Magr::MainBoard_Get()) != nullptr, row.DoubleFiberMain);
        ASSERT_NE(Magr::HeadBoard_Get(), nullptr);
        EXPECT_EQ(Magr::HeadBoard_Get()->GetHeadTypeID(), row.HeadTypeId);
        EXPECT_EQ(DLM_Helper::GetHeadNums(), row.Heads);
        EXPECT_EQ(static_cast<int>(DLM_Helper::GetHeadBoardIndex()), row.HeadType);
    }
    // The rows compare ids and counts; the concrete head-board class is checked for 209 alone. A
    // fresh start-up is needed because the last row left the board of head type 146 in place.
    ASSERT_TRUE(Init(ECommunicationType::USB2, 0, 209));
    EXPECT_NE(dynamic_cast<HeadBoard_Toshiba_CE4*>(Magr::HeadBoard_Get()), nullptr);
    // Nothing was opened: the board saw no request.
    EXPECT_TRUE(Emu().Wire_Get().empty());
}

TEST_F(DevApiStartTest, TheNewWaveNameFlagIsTheHeadBoardsG5iFlag)
{
    // Called directly because Init passes false for the fifth and the seventh argument, and both
    // are true here. The sixth, simulation, stays off.
    ASSERT_TRUE(DLM_Helper::Initialize("DevApiBoard", ECommunicationType::USB3, EMainBoardType::Default,
                                       static_cast<EHeadBoardType>(66), true, false, true));
    EXPECT_TRUE(Magr::HeadBoard_Get()->NewWaveNameMode_Get());
    EXPECT_TRUE(Magr::HeadBoard_Get()->DivideWave_Get());
    EXPECT_TRUE(Magr::NewWaveNameMode_Get());
}

// Start-up goes USB device, main board, head board. A refused link leaves nothing behind, while a
// refused main type (2 or -1) leaves the USB device alone. Code that runs after a false answer
// therefore has to expect a partly built set of objects.
TEST_F(DevApiStartTest, AFailedStartUpKeepsWhatWasBuiltBeforeTheFailingStep)
{
    // Usb and Main tell which objects must exist after the failure. The head board has no column
    // because it must be missing in all rows.
    struct Row
    {
        ECommunicationType Link;
        int MainType;
        int HeadType;
        bool Usb;
        bool Main;
    };
    // Every head-board kind now has a class, so the head-board step itself cannot fail here.
    for (const Row& row : {Row{ECommunicationType::NetWork, 0, 66, false, false},
                           Row{ECommunicationType::USB_NetWork, 0, 66, false, false},
                           Row{ECommunicationType::USB3, 2, 66, true, false},
                           Row{ECommunicationType::USB2, -1, 66, true, false}})
    {
        // Joins link and main type into one number, since the rows share head type 66 and the link
        // alone does not tell all of them apart.
        SCOPED_TRACE(static_cast<int>(row.Link) * 1000 + row.MainType);
        // Gives the failing call something to discard: without these objects a null pointer below
        // would not show that the old ones were removed.
        ASSERT_TRUE(Init(ECommunicationType::USB3, 0, 209));  // objects of an earlier start-up go first
        // Taken after the good start-up, so the failure looked for below has to come from the
        // refused one.
        const std::string mark = ErrorLog_Mark();
        EXPECT_FALSE(Init(row.Link, row.MainType, row.HeadType));
        EXPECT_TRUE(ErrorLog_FailureAfter(mark));
        EXPECT_EQ(Magr::Usb_Get() != nullptr, row.Usb);
        EXPECT_EQ(Magr::MainBoard_Get() != nullptr, row.Main);
        EXPECT_EQ(Magr::HeadBoard_Get(), nullptr);
        // The kinds are stored even so.
        EXPECT_EQ(static_cast<int>(DLM_Helper::GetHeadBoardIndex()), row.HeadType);
        // Holds for the refused numbers too: after the last row the stored main type reads -1, so
        // a stored kind does not prove that a board exists.
        EXPECT_EQ(static_cast<int>(Magr::MainBoardType_Get()), row.MainType);
    }
}

// Each export without the object it needs: "failure" logged, false (0) answered.
void MissingObjects_Expect(const std::function<void()>& reset)
{
    // The value 7 is a marker: the rows that also compare it show that a failing call leaves the
    // caller's variable as it was.
    unsigned char byte = 7;
    unsigned int number = 7;
    int32_t first = 7;
    int32_t second = 7;
    unsigned char logic[16] = {};
    // A lambda returns true when the export gave its failing answer, whatever form that takes:
    // false for most, 0 for the counts and the base voltage, High for the tray limit polarity. A
    // new export belongs here with its own failing value.
    const std::vector<std::pair<const char*, std::function<bool()>>> rows = {
        {"IsMotorBusy_X", [] { return !DLM_Helper::IsMotorBusy_X(); }},
        {"Move_Stop_Tray", [] { return !DLM_Helper::Move_Stop_Tray(); }},
        {"MotorParam_Set_Z", [] { return !DLM_Helper::MotorParam_Set_Z(10, 100, 10); }},
        {"Cmd_Move_Start_Wiper", [] { return !DLM_Helper::Cmd_Move_Start_Wiper(1, 10, 100.0, 10.0); }},
        {"GetDevPowerUPIndex", [&] { return !DLM_Helper::GetDevPowerUPIndex(byte) && byte == 7; }},
        {"MotoYGetJetPosi", [&] { return !DLM_Helper::MotoYGetJetPosi(&first, &second) && first == 7; }},
        {"IsMachOrigenAtRight", [] { return !DLM_Helper::IsMachOrigenAtRight(); }},
        {"Flash_Read", [&] { return !DLM_Helper::Flash_Read(0, logic, 4); }},
        {"GetControlPanelKeyCode", [&] { return !DLM_Helper::GetControlPanelKeyCode(&byte, &byte); }},
        {"ControlPanelKeyCode_clear", [] { return !DLM_Helper::ControlPanelKeyCode_clear(); }},
        {"Cmd_Print_Data_Clear", [] { return !DLM_Helper::Cmd_Print_Data_Clear(); }},
        {"DeviceGetHBLogic", [&] { return !DLM_Helper::DeviceGetHBLogic(logic); }},
        {"DeviceGetFireColumnsCount", [&] { return !DLM_Helper::DeviceGetFireColumnsCount(&number) && number == 7; }},
        {"DeviceSetDpiEx", [] { return !DLM_Helper::DeviceSetDpiEx(1, 2, false, true); }},
        {"DeviceFireOffset_Set", [] { return !DLM_Helper::DeviceFireOffset_Set(); }},
        {"PrintHead_SetWave", [] { return !DLM_Helper::PrintHead_SetWave(nullptr); }},
        {"SetMicroSpit", [] { return !DLM_Helper::SetMicroSpit(5); }},
        {"ToshibaHeadSeleted", [] { return !DLM_Helper::ToshibaHeadSeleted(nullptr, 0); }},
        {"GetHeadNums", [] { return DLM_Helper::GetHeadNums() == 0; }},
        {"GetHeadBoradDDrNums", [] { return DLM_Helper::GetHeadBoradDDrNums() == 0; }},
        {"GetBaseVolaget_WaveForm", [] { return DLM_Helper::GetBaseVolaget_WaveForm(0) == 0; }},
        {"TrayLimit_polar_get", [] { return DLM_Helper::TrayLimit_polar_get() == ESensorTriggerType::High; }},
    };
    for (const auto& [name, check] : rows)
    {
        // Run before each row, so a row cannot profit from objects or state left by the one
        // before. The caller decides what is missing: one passes a reset that removes everything,
        // another a start-up that stops after the USB device.
        reset();
        // Must follow reset: when reset is a refused start-up it logs a failure of its own, and a
        // mark taken earlier would let that entry satisfy the check for any row.
        const std::string mark = ErrorLog_Mark();
        EXPECT_TRUE(check()) << name;
        EXPECT_TRUE(ErrorLog_FailureAfter(mark)) << name;
    }
}

TEST_F(DevApiStartTest, EveryExportWithoutItsObjectLogsFailureAndAnswersFalse)
{
    // This reset leaves no object at all, neither USB device nor boards.
    MissingObjects_Expect([] { Magr::unInitialize(); });
    // Before any start-up the link queries answer from the missing device.
    const std::string mark = ErrorLog_Mark();
    // These five calls share one mark, so the log check passes as soon as one of them has logged;
    // their answers are checked singly.
    EXPECT_FALSE(DLM_Helper::GetUsbLinkStatus());
    EXPECT_FALSE(DLM_Helper::ExistBoardPacket());
    EXPECT_FALSE(DLM_Helper::USB_CheckDeviceIsExist());
    EXPECT_EQ(DLM_Helper::USB_GetUsbInterfaceType(), 0);
    EXPECT_FALSE(DLM_Helper::OpenUsbDevice(0));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // With a USB3 device the same call gives 0x4000000, so 0 here means that there is no device to
    // ask.
    EXPECT_EQ(DLM_Helper::GetSingleDDrSize(), 0u);
    // Without a device the setters do nothing, and the ready byte is the stored one.
    DLM_Helper::SetUsbLinkStatus(true);
    // These calls return nothing, so getting past them without a device is the check. The ready
    // byte reads back as 0 although no device exists, which shows that it is kept apart from the
    // device object.
    DLM_Helper::SetUSBAutoReline(true);
    DLM_Helper::MachReadyStatus_set(0);
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 0);
}

TEST_F(DevApiStartTest, AfterAFailedStartUpTheMissingBoardsAreReportedToo)
{
    // The USB device exists, the boards do not: the USB3 initialisation query asks no board.
    ASSERT_FALSE(Init(ECommunicationType::USB3, 2, 66));
    // The device is opened and its link flag raised first, so that a closed link is not the state
    // under test when the next query answers false.
    ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
    DLM_Helper::SetUsbLinkStatus(true);
    std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::IsDevInitializeDone());
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // A fresh mark is needed, as the failure logged by IsDevInitializeDone would otherwise satisfy
    // the next log check.
    mark = ErrorLog_Mark();
    EXPECT_EQ(DLM_Helper::GetHeadNums(), 0u);
    EXPECT_EQ(DLM_Helper::TrayLimit_polar_get(), ESensorTriggerType::High);
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    // Repeats the whole table with a USB device present, so its rows now fail for want of a board.
    // The lambda returns void, which ASSERT_FALSE requires; a failure there leaves the lambda, not
    // the test.
    MissingObjects_Expect([] { ASSERT_FALSE(Init(ECommunicationType::USB3, 2, 66)); });
    // Without a USB device the replaced main board stays unbound.
    Magr::unInitialize();
    mark = ErrorLog_Mark();
    // The change builds the new main board before it fails for want of a USB device to bind it to.
    // False therefore does not mean that nothing changed: the board pointer is set afterwards.
    EXPECT_FALSE(DLM_Helper::MainBoardType_Change(1));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_NE(Magr::MainBoard_Get(), nullptr);
}

TEST_F(DevApiStartTest, SimulationAnswersWithoutTouchingTheBoard)
{
    // The last argument turns simulation on; the device class is still built and opened as usual.
    ASSERT_TRUE(Init(ECommunicationType::USB3, 0, 209, true));
    ASSERT_TRUE(DLM_Helper::OpenUsbDevice(0));
    // Link flag and ready byte are set to the opposite of the expected answers. That
    // GetUsbLinkStatus gives true and MachReadyStatus_get gives 1 below must then come from
    // simulation mode and not from stored state.
    DLM_Helper::SetUsbLinkStatus(false);
    DLM_Helper::MachReadyStatus_set(0);
    // Drops what start-up and opening recorded, so that the empty register list checked after the
    // table speaks for the rows alone.
    Emu().Records_Clear();
    // Markers again, but with the opposite meaning: in simulation a getter answers true and still
    // leaves the 7 in place, so a true answer does not promise a filled value.
    unsigned char byte = 7;
    unsigned int number = 7;
    unsigned char cfg = 7;
    unsigned short word = 7;
    // A lambda returns true when the simulation answer is right. Motors are not busy, micro spit
    // counts as stopped and commands report success, so code that waits for the machine can go on.
    // Triggered_Emergency_clear differs from its neighbour: it answers false while
    // Triggered_Emergency_close answers true.
    const std::vector<std::pair<const char*, std::function<bool()>>> rows = {
        {"IsMotorBusy_X", [] { return !DLM_Helper::IsMotorBusy_X(); }},
        {"IsMotorBusy_Y", [] { return !DLM_Helper::IsMotorBusy_Y(); }},
        {"IsMotorBusy_Y2", [] { return !DLM_Helper::IsMotorBusy_Y2(); }},
        {"IsMotorBusy_Tray", [] { return !DLM_Helper::IsMotorBusy_Tray(); }},
        {"IsMotorBusy_Z", [] { return !DLM_Helper::IsMotorBusy_Z(); }},
        {"IsMotorBusy_Wiper", [] { return !DLM_Helper::IsMotorBusy_Wiper(); }},
        {"Triggered_Emergency_Get", [] { return !DLM_Helper::Triggered_Emergency_Get(); }},
        {"Triggered_Emergency_clear", [] { return !DLM_Helper::Triggered_Emergency_clear(); }},
        {"Triggered_Emergency_close", [] { return DLM_Helper::Triggered_Emergency_close(); }},
        {"IsMotoYHardwareCtrlStop", [] { return !DLM_Helper::IsMotoYHardwareCtrlStop(); }},
        {"IsMicroSpitOpen", [] { return !DLM_Helper::IsMicroSpitOpen(); }},
        {"IsMicroSpitStop", [] { return DLM_Helper::IsMicroSpitStop(); }},
        {"IsMacSimulatePrinting", [] { return !DLM_Helper::IsMacSimulatePrinting(); }},
        {"IsNeglectMacInitialing", [] { return !DLM_Helper::IsNeglectMacInitialing(); }},
        {"IsTheCheckHighSensorTriggerOn", [] { return !DLM_Helper::IsTheCheckHighSensorTriggerOn(); }},
        {"GetHeadBoradDDrNums", [] { return DLM_Helper::GetHeadBoradDDrNums() == 4; }},
        {"IsDevInitializeDone", [] { return DLM_Helper::IsDevInitializeDone(); }},
        {"GetUsbLinkStatus", [] { return DLM_Helper::GetUsbLinkStatus(); }},
        {"MachReadyStatus_get", [] { return DLM_Helper::MachReadyStatus_get() == 1; }},
        {"GetUSBAutoReline", [] { return !DLM_Helper::GetUSBAutoReline(); }},
        {"ExistBoardPacket", [] { return DLM_Helper::ExistBoardPacket(); }},
        {"TrayLimit_polar_get", [] { return DLM_Helper::TrayLimit_polar_get() == ESensorTriggerType::Low; }},
        {"ToshibaCheckPrintheadInfo", [] { return DLM_Helper::ToshibaCheckPrintheadInfo(); }},
        {"GetDevPowerUPIndex", [&] { return DLM_Helper::GetDevPowerUPIndex(byte) && byte == 7; }},
        {"MotoGetRunCount_X", [&] { return DLM_Helper::MotoGetRunCount_X(&number) && number == 7; }},
        {"MotolimitPolarity_Get_Z", [&] { return DLM_Helper::MotolimitPolarity_Get_Z(byte) && byte == 7; }},
        {"DeviceGetToshibaCfgNo", [&] { return DLM_Helper::DeviceGetToshibaCfgNo(&cfg, &word) && cfg == 7 && word == 7; }},
        {"Cmd_Print_Data_Clear", [] { return DLM_Helper::Cmd_Print_Data_Clear(); }},
        {"Move_Stop_Tray", [] { return DLM_Helper::Move_Stop_Tray(); }},
        {"MotorParam_Set_Y", [] { return DLM_Helper::MotorParam_Set_Y(100, 1000.0, 10.0); }},
        {"Cmd_Move_Start_Z", [] { return DLM_Helper::Cmd_Move_Start_Z(1); }},
        {"Cmd_Move_Start_Y2", [] { return DLM_Helper::Cmd_Move_Start_Y2(1, 10, 100.0, 10.0, true); }},
        {"Flash_Write", [&] { return DLM_Helper::Flash_Write(0, &byte, 1); }},
        {"SetMicroSpit", [] {
             // This is the overload that takes a wave array and a count; the missing-object table
             // uses the one with a single number.
             unsigned short waves[8] = {};
             return DLM_Helper::SetMicroSpit(waves, 3);
         }},
        {"UpdateFlashForOriginRevise", [] { return DLM_Helper::UpdateFlashForOriginRevise(5); }},
        {"DataTail_Send", [&] { return DLM_Helper::DataTail_Send(&byte); }},
        {"ReadToshibaTEMPInfo", [] {
             // Unlike the getters above, this one does write its output. The block of head 2
             // begins at entry (2 - 1) * 4 = 4, so the 9.0 put there must come back as 0.0.
             double values[16] = {};
             values[4] = 9.0;
             return DLM_Helper::ReadToshibaTEMPInfo(2, 6, values) && values[4] == 0.0;  // a zero block
         }},
    };
    for (const auto& [name, check] : rows)
        EXPECT_TRUE(check()) << name;
    // Checked once after the whole table, so a row that touched a register or sent bulk data fails
    // here without its name.
    EXPECT_TRUE(Emu().RegisterAccess_Get().empty());
    EXPECT_EQ(Emu().BulkSink_TransferCount(), 0u);
    // The operations without a shortcut still reach the board.
    unsigned char firmware[8] = {};
    EXPECT_TRUE(DLM_Helper::GetMBFirmwareVersion(firmware, 8));
    EXPECT_TRUE(Emu().Wire_Get().empty());
    // The link flag was still false up to here. Once it is raised, the firmware request shows up
    // on the wire even in simulation mode; its return value is not looked at, just the traffic.
    DLM_Helper::SetUsbLinkStatus(true);
    DLM_Helper::USB_GetMBFirmware(firmware, 8);
    EXPECT_FALSE(Emu().Wire_Get().empty());
    // Removing the objects does not end simulation mode. The next four calls need their object
    // even so and fail, while the last two still answer true with nothing built.
    Magr::unInitialize();
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(DLM_Helper::USB_GetMBFirmware(firmware, 8));
    EXPECT_FALSE(DLM_Helper::GetBaseVolaget_WaveForm(1));
    EXPECT_FALSE(DLM_Helper::PrintHead_WriteWaveData(0, 0, 0, false, false));
    EXPECT_FALSE(DLM_Helper::GetControlPanelKeyCode(&byte, &byte));
    EXPECT_TRUE(ErrorLog_FailureAfter(mark));
    EXPECT_TRUE(DLM_Helper::GetMBFirmwareVersion(firmware, 8));
    EXPECT_TRUE(DLM_Helper::IsDevInitializeDone());
}

TEST_F(DevApiStartTest, BoardPacketFlagCountsOnlyWhileTheLinkIsUp)
{
    ASSERT_TRUE(Init(ECommunicationType::USB3, 0, 66));
    // The flag is stored on its own and combined with the link state when it is read: it reads
    // false while the link is down and true again once the link is up, without being set a second
    // time.
    DLM_Helper::ExistBoardPacket_Set(true);
    DLM_Helper::SetUsbLinkStatus(false);
    EXPECT_FALSE(DLM_Helper::ExistBoardPacket());
    DLM_Helper::SetUsbLinkStatus(true);
    EXPECT_TRUE(DLM_Helper::ExistBoardPacket());
    EXPECT_TRUE(DLM_Helper::GetUsbLinkStatus());
    DLM_Helper::SetUSBAutoReline(true);
    EXPECT_TRUE(DLM_Helper::GetUSBAutoReline());
    // The ready status is a number and not a flag: 3 comes back as 3.
    DLM_Helper::MachReadyStatus_set(3);
    EXPECT_EQ(DLM_Helper::MachReadyStatus_get(), 3);
    EXPECT_EQ(DLM_Helper::GetSingleDDrSize(), 0x4000000u);
    unsigned char data[] = {0x01, 0x02, 0x03};
    // The facade must give the same checksum as the device class, since the origin-revise tests
    // check stored pages with the class's function.
    EXPECT_EQ(DLM_Helper::CRC(data, 3), CUSBDeviceVirtual::CRC(data, 3));
}

// A start-up stores the main type as given, even 2 or -1, but this call reduces it: 5 is stored as
// 3, and 0 stays 0. The board object is swapped at once, in both directions, without a new
// Initialize.
TEST_F(DevApiStartTest, MainBoardTypeChangeStoresThreeOrZero)
{
    ASSERT_TRUE(Init(ECommunicationType::USB3, 0, 66));
    ASSERT_TRUE(DLM_Helper::MainBoardType_Change(5));
    EXPECT_EQ(static_cast<int>(Magr::MainBoardType_Get()), 3);
    EXPECT_NE(dynamic_cast<CMainBoardDoubleFiber*>(Magr::MainBoard_Get()), nullptr);
    ASSERT_TRUE(DLM_Helper::MainBoardType_Change(0));
    EXPECT_EQ(static_cast<int>(Magr::MainBoardType_Get()), 0);
    EXPECT_EQ(dynamic_cast<CMainBoardDoubleFiber*>(Magr::MainBoard_Get()), nullptr);
}

// A plain TEST without fixture: the conversions need no start-up, device or emulator.
TEST(DevApiThermistor, ConversionsFollowTheTable)
{
    // Resistance goes in, and the temperature comes out in tenths of a degree, so 250 is 25.0.
    struct Row
    {
        uint32_t Resistance;
        short Tenths;
    };
    // Above the largest table value, 4397 at -40 degrees, the result stays at -400; below the
    // smallest, 2 at 125 degrees, it stays at 1250. Values in between are interpolated: 98 lies
    // just under the 100 of 25 degrees and gives 25.4.
    for (const Row& row : {Row{5000, -400}, Row{4398, -400}, Row{4397, -400}, Row{4300, -396}, Row{100, 250},
                           Row{98, 254}, Row{3, 1190}, Row{2, 1250}, Row{1, 1250}, Row{0, 1250}})
        EXPECT_EQ(DLM_Helper::THM_JET_ResToTmp(row.Resistance), row.Tenths) << row.Resistance;
    // The opposite direction takes whole degrees, not tenths, so a result of the first conversion
    // has to be divided by 10 before it is passed back.
    struct Back
    {
        short Degrees;
        short Resistance;
    };
    // Degrees outside -40 to 125 give 0, which cannot be mistaken for a table value because the
    // smallest one is 2. 63 and 64 share the value 19 and so form one of the runs handled below.
    for (const Back& row : {Back{-40, 4397}, Back{25, 100}, Back{125, 2}, Back{-41, 0}, Back{126, 0}, Back{63, 19},
                            Back{64, 19}})
        EXPECT_EQ(DLM_Helper::THM_JET_TmpToRes(row.Degrees), row.Resistance) << row.Degrees;
    // There and back: exact except within a run of equal resistances, which gives the run's last degree.
    for (short t = -40; t <= 125; ++t)
    {
        const short resistance = DLM_Helper::THM_JET_TmpToRes(t);
        short last = t;
        // Walks to the end of the run of equal resistances, stopping at 125 where the table ends.
        // From t = 63 it passes 64 at least, as both give 19, so 63 does not come back as 63.0.
        while (last < 125 && DLM_Helper::THM_JET_TmpToRes(static_cast<short>(last + 1)) == resistance)
            ++last;
        EXPECT_EQ(DLM_Helper::THM_JET_ResToTmp(static_cast<uint32_t>(resistance)), last * 10) << t;
    }
}
} // namespace
} // namespace devtest
