// Start and release of the USB family's device stack: the objects of each link type, the arguments
// the USB device API is started with, the panel key thread, and a refused release.
#include <filesystem>
#include <fstream>

#include "AutoReportValue_Usb.h"
#include "BLW_Helper.h"
#include "CSerialize_PrinterProperty.h"
#include "Communication_Usb.h"
#include "DravikUsbFixture.h"
#include "LCDKey_UsbParser.h"
#include "StringUtils.h"

using namespace draviktest;
namespace fs = std::filesystem;

namespace
{
struct SDlmArguments
{
    int calls = 0;
    std::string headBoardName;
    ECommunicationType link = ECommunicationType::NetWork;
    EMainBoardType mainBoard = EMainBoardType::Default;
    EHeadBoardType headBoard{};
    bool divideWave = false;
    bool debugMode = false;
    bool newWaveName = false;
};
SDlmArguments g_dlm;
bool g_refuseDlmRelease = false;
bool g_parserGoneAtRelease = false;

class UsbStartupTest : public DravikUsbTest
{
protected:
    void SetUp() override
    {
        g_dlm = {};
        g_refuseDlmRelease = false;
        g_parserGoneAtRelease = false;
        Dravik_Global::Layers().DLM_Initialize = +[](const std::string& name, ECommunicationType link,
                                                     EMainBoardType main, EHeadBoardType head, bool divide,
                                                     bool debug, bool newName) {
            g_dlm = {g_dlm.calls + 1, name, link, main, head, divide, debug, newName};
            return DLM_Helper::Initialize(name, link, main, head, divide, debug, newName);
        };
        Dravik_Global::Layers().DLM_unInitialize = +[] {
            // The panel key thread is gone before the layer it reads is released.
            g_parserGoneAtRelease = Dravik_Global::LCDKeyParser_Get() == nullptr;
            return !g_refuseDlmRelease && DLM_Helper::unInitialize();
        };
    }
};
} // namespace

TEST_F(UsbStartupTest, EachUsbLinkTypeStartsTheUsbObjectsOrNothing)
{
    const struct
    {
        ECommunicationType type;
        EEmuController controller;
        bool starts;
    } cases[] = {
        {ECommunicationType::USB2, EEmuController::Usb2, true},
        {ECommunicationType::USB3, EEmuController::Usb3, true},
        // The USB device API has no device object for this type: nothing is created.
        {ECommunicationType::USB_NetWork, EEmuController::Usb3, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        g_dlm = {};
        const std::string marker = Log_Mark();
        EXPECT_EQ(Usb_Start(c.type, ELcdMode::None, {c.controller, EEmuRegisterMap::Default}), c.starts);
        EXPECT_EQ(g_dlm.calls, 1);
        EXPECT_EQ(g_dlm.link, c.type);
        if (!c.starts)
        {
            EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
            EXPECT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
            EXPECT_EQ(Dravik_Global::LCDKeyParser_Get(), nullptr);
            EXPECT_FALSE(DCC_Helper::Initialize_UsbLCDConnecting());
            const std::string log = Log_After(marker);
            EXPECT_NE(log.find("Dravik_Global.cpp,Initialize,"), std::string::npos);
            continue;
        }
        EXPECT_NE(dynamic_cast<Communication_Usb*>(Dravik_Global::Communication_Get()), nullptr);
        EXPECT_NE(dynamic_cast<AutoReportValue_Usb*>(Dravik_Global::AutoReportValue_Get()), nullptr);
        ASSERT_NE(Dravik_Global::LCDKeyParser_Get(), nullptr);
        // No panel configured: the thread object exists, its switch works, no thread runs.
        EXPECT_FALSE(Dravik_Global::LCDKeyParser_Get()->joinable());
        EXPECT_TRUE(DCC_Helper::Initialize_UsbLCDConnecting());
        EXPECT_TRUE(Dravik_Global::LCDKeyParser_Get()->Connecting_Get());
        EXPECT_TRUE(DCC_Helper::UnInitialize_UsbLCDConnecting());
        EXPECT_FALSE(Dravik_Global::LCDKeyParser_Get()->Connecting_Get());
        Usb_Stop();
        EXPECT_TRUE(g_parserGoneAtRelease);
        EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
        EXPECT_EQ(Dravik_Global::AutoReportValue_Get(), nullptr);
        EXPECT_EQ(Dravik_Global::LCDKeyParser_Get(), nullptr);
        EXPECT_FALSE(DLM_Helper::USB_CheckDeviceIsExist());
        // Released: the packet-only switch is refused again.
        EXPECT_FALSE(DCC_Helper::Initialize_UsbLCDConnecting());
    }
}

TEST_F(UsbStartupTest, TheDeviceApiGetsTheHeadBoardNameInGbkAndTheBoardSettings)
{
    // A head-board folder with a Chinese name; the settings file names it in GB2312.
    const fs::path settings = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable";
    const fs::path folder = settings / fs::path(u8"\u55B7\u5934\u677F") / "PT_1";
    fs::create_directories(folder);
    fs::copy_file(fs::path(PRINTER_FIXTURES) / "fendrake" / "headboards" / "A" / "PT_A2" / "ActualHeadLayout.xml",
                  folder / "ActualHeadLayout.xml", fs::copy_options::overwrite_existing);
    const std::string gbkName = "\xC5\xE7\xCD\xB7\xB0\xE5";
    {
        std::ofstream out(settings / "HeadBoardName.xml", std::ios::binary | std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomSerializeNode><HBName_Current>" << gbkName
            << "</HBName_Current></CustomSerializeNode>\n";
    }
    Fendrake::UnInitialize();
    SPrinterProperty_Board board;
    board.MainBoardType = EMainBoardType::DoubleFiber;
    board.HeadBoardType = static_cast<EHeadBoardType>(137);
    board.DividWaveMode = true;
    board.NewWaveNameMode = true;
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(board, false));

    ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, ELcdMode::None,
                          {EEmuController::Usb3, EEmuRegisterMap::DoubleFiber}));
    EXPECT_EQ(g_dlm.headBoardName, gbkName);
    EXPECT_EQ(g_dlm.link, ECommunicationType::USB3);
    EXPECT_EQ(g_dlm.mainBoard, EMainBoardType::DoubleFiber);
    EXPECT_EQ(static_cast<int>(g_dlm.headBoard), 137);
    EXPECT_TRUE(g_dlm.divideWave);
    EXPECT_FALSE(g_dlm.debugMode);
    EXPECT_TRUE(g_dlm.newWaveName);
    Usb_Stop();
    fs::remove_all(settings / fs::path(u8"\u55B7\u5934\u677F"));
    fs::remove(settings / "HeadBoardName.xml");
    Fendrake::UnInitialize();
}

TEST_F(UsbStartupTest, RefusedDeviceApiReleaseKeepsTheObjectsButNotThePanelThread)
{
    ASSERT_TRUE(Usb_Start(ECommunicationType::USB3, ELcdMode::Panel_1));
    ASSERT_NE(Dravik_Global::LCDKeyParser_Get(), nullptr);
    EXPECT_TRUE(Dravik_Global::LCDKeyParser_Get()->joinable());
    g_refuseDlmRelease = true;
    const std::string marker = Log_Mark();
    EXPECT_FALSE(DCC_Helper::UnInitialize());
    EXPECT_TRUE(g_parserGoneAtRelease);
    EXPECT_EQ(Dravik_Global::LCDKeyParser_Get(), nullptr);
    EXPECT_NE(Dravik_Global::Communication_Get(), nullptr);
    EXPECT_NE(Dravik_Global::AutoReportValue_Get(), nullptr);
    const std::string log = Log_After(marker);
    EXPECT_NE(log.find("Dravik_Global.cpp,UnInitialize,"), std::string::npos);
    g_refuseDlmRelease = false;
    Usb_Stop();
    EXPECT_EQ(Dravik_Global::Communication_Get(), nullptr);
}
