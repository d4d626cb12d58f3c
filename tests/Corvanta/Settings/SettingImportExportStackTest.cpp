// The settings image on the boards through the import and export page: the current settings to the
// main board and back on the packet link (registers) and on USB (two flash copies), a setting changed
// in between and restored by the import; refused writes, an export file that cannot be made, and the
// temporary folder made when missing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "DravikFixture.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "ProgressUI_Custom.h"
#include "SettingImportExport_Control.h"
#include "SettingTransfer_Holder.h"
#include "SettingsDialogTest.h"
#include "SettingsImageWrites.h"
#include "SettingsImage_Reader.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;
using settingstest::CErrorLogMark;

float SettingStack_XInit()
{
    return GC_Helper::AxisParam().AxisCommon_x().xInitPos_mm;
}

void SettingStack_XInit_Set(float mm)
{
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xInitPos_mm = mm;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
}

std::u16string SettingStack_Text(const std::vector<int>& ids)
{
    return StringUtils::wstring_2_u16string(CC_LocalString().StringConnect(ids));
}

std::u16string SettingStack_ImportDone()
{
    return StringUtils::wstring_2_u16string(CC_LocalString().StringResource(432) + L" : " +
                                            CC_LocalString().StringConnect({325, 373, 19}));
}

std::vector<float> SettingStack_Progress(const UiTestKit::BusRecorder& bus)
{
    std::vector<float> values;
    for (const SBrannochMessage& message : bus.messages())
        if (message.id == EBrannochId::Progress_Value && message.payload.size() == sizeof(float))
        {
            float value = 0;
            std::memcpy(&value, message.payload.data(), sizeof(value));
            values.push_back(value);
        }
    return values;
}

bool SettingStack_Rising(const std::vector<float>& values)
{
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[i - 1])
            return false;
    return !values.empty() && values.back() == 100.0f;
}

// One page in a host window; the board buttons pressed as the operator does, each transfer waited for.
class SettingStackPage
{
public:
    SettingStackPage()
    {
        m_page = new SettingImportExport_Control(m_host.pmp());
        EXPECT_TRUE(m_page->Initialized());
        m_host.add(m_page);
        m_host.show();
    }
    ~SettingStackPage()
    {
        SettingTransfer_Holder::Join();
        m_host.close();
    }
    void press(int button)
    {
        const unsigned ended = SettingTransfer_Holder::Ended_Test_Count();
        ASSERT_TRUE(UiTestKit::click(m_page->Button_Get(button)));
        SettingTransfer_Holder::Join();
        ASSERT_EQ(SettingTransfer_Holder::Ended_Test_Count(), ended + 1);
    }
    SettingImportExport_Control* page() const { return m_page; }

private:
    UiTestKit::HostWindow m_host;
    SettingImportExport_Control* m_page = nullptr;
};

fs::path SettingStack_Temp()
{
    return FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp";
}

class SettingImagePacket : public draviktest::DravikStackTest
{
protected:
    void SetUp() override { ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork)); }
    void TearDown() override
    {
        SettingTransfer_Holder::Join();
        draviktest::DravikStackTest::TearDown();
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
};

class SettingImageUsb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        m_machine = std::make_unique<UiTestKit::UiMachine>("usb3-default", UiTestKit::UiMachine::ETier::Stack);
        ASSERT_TRUE(m_machine->stackUp());
    }
    void TearDown() override
    {
        SettingTransfer_Holder::Join();
        m_machine.reset();
    }
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
};
} // namespace

// The register form: the length, the data words and the CRC; progress to 100; the success text. The
// image read back restores a setting changed meanwhile, with the import-done text. The folder
// "Temp" is made on the way.
TEST_F(SettingImagePacket, TheSettingsGoToTheRegistersAndComeBack)
{
    ASSERT_FALSE(fs::exists(SettingStack_Temp()));
    SettingStack_XInit_Set(77.5f);
    SettingStackPage page;
    {
        const UiTestKit::BusRecorder bus;
        page.press(3);
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{SettingStack_Text({432})});
        EXPECT_TRUE(SettingStack_Rising(SettingStack_Progress(bus)));
    }
    EXPECT_TRUE(fs::is_regular_file(SettingStack_Temp() / "temp.dat"));
    const std::vector<SEmuPacketRegAccess> writes = SettingsImage_Writes();
    ASSERT_GE(writes.size(), 3u);
    const uint32_t length = writes.front().Value;
    EXPECT_EQ(writes.front().Register, SettingsImage_Reader::Register_Length);
    EXPECT_GT(length, 0u);
    EXPECT_LE(length, SettingsImage_Reader::Register_MaxLength);
    EXPECT_EQ(writes.size(), 2 + (length + 3) / 4) << "the length, the data words, the CRC";
    EXPECT_EQ(writes.back().Register, SettingsImage_Reader::Register_Length + 1 + (length + 3) / 4);

    SettingStack_XInit_Set(1.0f);
    {
        const UiTestKit::BusRecorder bus;
        page.press(4);
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{SettingStack_ImportDone()});
        EXPECT_TRUE(SettingStack_Rising(SettingStack_Progress(bus)));
    }
    EXPECT_EQ(SettingStack_XInit(), 77.5f);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(SettingStack_XInit(), 77.5f) << "saved, not only in memory";
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return page.page()->Progress_Get()->value() == 100.0f; }));
}

// A data register the board does not answer: the transfer fails and says nothing; the half-written
// image is then refused by the reader's CRC check, told with its text, and no setting changes.
TEST_F(SettingImagePacket, AWriteTheBoardRefusesLeavesAnImageTheImportRefuses)
{
    SettingStack_XInit_Set(5.0f);
    SettingStackPage page;
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegWriteUnanswered};
    fault.Register = SettingsImage_Reader::Register_Length + 3;
    draviktest::Emu().Fault_Inject(fault);
    {
        const UiTestKit::BusRecorder bus;
        const CErrorLogMark errors;
        page.press(3);
        EXPECT_TRUE(errors.Has("failure: the settings to the board"));
        EXPECT_TRUE(settingsdialogtest::Notices_Of(bus).empty());
    }
    SettingStack_XInit_Set(6.0f);
    {
        const UiTestKit::BusRecorder bus;
        page.press(4);
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{StringUtils::wstring_2_u16string(
                                                           CC_LocalString().StringConnect({94, 145}) + L" : CRC")});
    }
    EXPECT_EQ(SettingStack_XInit(), 6.0f);
}

// The export file cannot be made (a folder stands at the temporary file's path): nothing reaches the
// board and the operator is told nothing.
TEST_F(SettingImagePacket, AnExportFileThatCannotBeMadeWritesNothing)
{
    fs::create_directories(SettingStack_Temp() / "temp.dat");
    SettingStackPage page;
    const UiTestKit::BusRecorder bus;
    const CErrorLogMark errors;
    page.press(3);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_TRUE(SettingsImage_Writes().empty());
    EXPECT_TRUE(bus.messages().empty() || settingsdialogtest::Notices_Of(bus).empty());
}

// The flash form: the L + 12 bytes image in both copies, progress from 0 per page to 100, no register
// of the packet form; back again it restores the setting.
TEST_F(SettingImageUsb, TheSettingsGoToBothFlashCopiesAndComeBack)
{
    SettingStack_XInit_Set(77.5f);
    SettingStackPage page;
    std::vector<float> progress;
    {
        const UiTestKit::BusRecorder bus;
        page.press(3);
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{SettingStack_Text({432})});
        progress = SettingStack_Progress(bus);
    }
    const SSettingsImage_Flash flash = SettingsImage_Flash();
    ASSERT_GT(flash.length, 0u);
    ASSERT_LE(flash.length, SettingsImage_Reader::Flash_MaxLength);
    const uint32_t pages = flash.pages;
    EXPECT_EQ(flash.primary, flash.backup);
    ASSERT_EQ(progress.size(), pages + 2) << "0, one per page, 100";
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(SettingStack_Rising(progress));

    SettingStack_XInit_Set(1.0f);
    {
        const UiTestKit::BusRecorder bus;
        page.press(4);
        EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{SettingStack_ImportDone()});
    }
    EXPECT_EQ(SettingStack_XInit(), 77.5f);
}

// A page the board refuses is told with its copy's text. The link is taken down by the refusal, so
// each copy has a stack of its own.
void SettingStack_RefusedPage(uint32_t skip, const std::vector<int>& text)
{
    SettingStackPage page;
    // Every flash command from the one after skip fails on the link.
    CEmuPrinter::Instance().RegisterFault_Inject(
        {.Address = 0x40D0, .Write = true, .Count = SEmuRegisterFault::Forever, .Skip = skip});
    const UiTestKit::BusRecorder bus;
    const CErrorLogMark errors;
    page.press(3);
    EXPECT_TRUE(errors.Has("failure: the settings to the board"));
    EXPECT_EQ(settingsdialogtest::Notices_Of(bus), std::vector<std::u16string>{SettingStack_Text(text)});
    CEmuPrinter::Instance().RegisterFaults_Clear();
}

TEST_F(SettingImageUsb, ARefusedPrimaryPageIsTold)
{
    SettingStack_RefusedPage(0, {502, 94, 145});
}

TEST_F(SettingImageUsb, ARefusedBackupPageIsTold)
{
    SettingStack_RefusedPage(1, {502, 82, 94, 145});
}
