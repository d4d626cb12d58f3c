// The main windows' entries for service staff and developers: the Debug and Test actions, the tests
// that no page owns, the debug command page, and the RIP-file generate and merge actions.
#include <QAction>
#include "Tolvar_RipFileMerge_Control.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CRipFileProducer_Data.h"
#include "Debug_Test_1_Control.h"
#include "GC_Helper.h"
#include "HalftoneMaskContainer.h"
#include "LumbrelText.h"
#include "MainWnd_Base_Commands.h"
#include "MapId_Control.h"
#include "PageRules.h"
#include "SMaskParam.h"
#include "TolvUIHelper.h"

namespace
{
const QSize MainWnd_Base_DebugTest_PageSize{800, 600};
// Band lines of the mask image are aligned to 16 bits.
constexpr int MainWnd_Base_DebugTest_MaskAlignBytes = 2;
constexpr const wchar_t* MainWnd_Base_DebugTest_RipFile = L"Y:/Test.prn";

std::wstring& MainWnd_Base_DebugTest_RipFileOverride()
{
    static std::wstring path;
    return path;
}

// The mask request of "Test_2": 180 nozzles, one pass, 2 x 6 resolution passes, 2 bits per pixel.
SMaskParam MainWnd_Base_DebugTest_MaskRequest()
{
    SMaskParam param;
    param.nozzleCount = 180;
    param.passNum = 1;
    param.xResPass = 2;
    param.yResPass = 6;
    param.colorIndex = 0;
    param.bitsPerPixel = 2;
    param.featherMode = EFeatherMode(1);
    param.featherValue = 100;
    param.featherNozzleType = EFeatherNozzleType(2);
    param.inkMultiple = 1;
    param.density = 100;
    param.densityExtra = 1;
    param.splitRes.splitRes_X = 1;
    param.maskOptionFlag = 1;
    return param;
}
} // namespace

void MainWnd_Base::GenerateRipFile_Path_Override(const std::wstring& path)
{
    MainWnd_Base_DebugTest_RipFileOverride() = path;
}

void MainWnd_Base::Initialize_Action_Debug()
{
    m_action_ConfigTool = Command_Make("m_action_ConfigTool", LumbrelText::Join({71, 425}), nullptr,
                                       &MainWnd_Base::m_action_ConfigTool_triggered);
    m_action_Register =
        Command_Make("m_action_Register", LumbrelText::Text(354), nullptr, &MainWnd_Base::m_action_Register_triggered);
    m_action_Debug_Test_1 = Command_Make("m_action_Debug_Test_1", QStringLiteral("Debug_Test_1"), nullptr,
                                         &MainWnd_Base::m_action_Debug_Test_1_triggered);
    // Service staff's table of which unit's data goes to which board channel; not localised.
    m_action_MapId =
        Command_Make("m_action_MapId", QStringLiteral("MapId"), nullptr, &MainWnd_Base::m_action_MapId_triggered);
}

bool MainWnd_Base::Initialize_Action_Test()
{
    if (!GC_Helper::Is_Emulate_Debug())
        return true;
    m_action_Test_1 =
        Command_Make("m_action_Test_1", QStringLiteral("Test_1"), nullptr, &MainWnd_Base::m_action_Test_1_triggered);
    m_action_Test_2 =
        Command_Make("m_action_Test_2", QStringLiteral("Test_2"), nullptr, &MainWnd_Base::m_action_Test_2_triggered);
    action_Marrowby_TestFunc = Command_Make("action_Marrowby_TestFunc", QStringLiteral("Marrowby_TestFunc"), nullptr,
                                            &MainWnd_Base::action_Marrowby_TestFunc_triggered);
    m_action_FWFileConvert = Command_Make("m_action_FWFileConvert", QStringLiteral("FWFileConvert"), nullptr,
                                          &MainWnd_Base::m_action_FWFileConvert_triggered);
    m_action_Waveform2Mif_Epson = Command_Make("m_action_Waveform2Mif_Epson", QStringLiteral("Waveform2Mif_Epson"),
                                               nullptr, &MainWnd_Base::m_action_Waveform2Mif_Epson_triggered);
    m_action_EEpromTool = Command_Make("m_action_EEpromTool", QStringLiteral("EEpromTool"), nullptr,
                                       &MainWnd_Base::m_action_EEpromTool_triggered);
    m_action_CopyConfigFile = Command_Make("m_action_CopyConfigFile", QStringLiteral("Copy Config File"), nullptr,
                                           &MainWnd_Base::m_action_CopyConfigFile_triggered);
    m_action_DeleteUTF8Flag = Command_Make("m_action_DeleteUTF8Flag", QStringLiteral("Delete UTF8 Flag"), nullptr,
                                           &MainWnd_Base::m_action_DeleteUTF8Flag_triggered);
    m_action_Verify_KeyBoard = Command_Make("m_action_Verify_KeyBoard", QStringLiteral("Verify - Key Board"), nullptr,
                                            &MainWnd_Base::m_action_Verify_KeyBoard_triggered);
    m_action_Verify_MotionBoard = Command_Make("m_action_Verify_MotionBoard", QStringLiteral("Verify - Motion Board"),
                                               nullptr, &MainWnd_Base::m_action_Verify_MotionBoard_triggered);
    m_action_ConfigFileVersion = Command_Make("m_action_ConfigFileVersion", QStringLiteral("Config File Version"),
                                              nullptr, &MainWnd_Base::m_action_ConfigFileVersion_triggered);
    m_action_generateRipFile = Command_Make("m_action_generateRipFile", QStringLiteral("Generate Rip File"), nullptr,
                                            &MainWnd_Base::m_action_generateRipFile_triggered);
    return true;
}

bool MainWnd_Base::m_action_Test_1_triggered()
{
    return Test_1_Run();
}

bool MainWnd_Base::m_action_Test_2_triggered()
{
    KLOG_SCOPE();
    const SMaskParam param = MainWnd_Base_DebugTest_MaskRequest();
    SHalftoneMaskContainer* container = nullptr;
    if (!halfton_mask_container_create(&param, &container))
    {
        KLOG(Error) << "failure: no mask";
        return false;
    }
    int positionIndex = 0;
    const uint8_t* rows = halfton_mask_data(container, &positionIndex);
    const int width = halfton_mask_width(container);
    const int height = halfton_mask_height(container);
    const int lineBytes = halfton_mask_line_bytes(container);
    bool copied = false;
    {
        CBandData band;
        if (rows != nullptr && band.Create(width, height, param.bitsPerPixel, MainWnd_Base_DebugTest_MaskAlignBytes) &&
            lineBytes <= band.BytesPerLine())
        {
            for (int line = 0; line < height; ++line)
                std::memcpy(band.m_buffer + static_cast<size_t>(line) * band.BytesPerLine(),
                            rows + static_cast<size_t>(line) * lineBytes, static_cast<size_t>(lineBytes));
            band.WriteTiffFile_Custom_Debug("Mask");
            copied = true;
        }
    }
    if (!copied)
        KLOG(Error) << "failure: the mask does not fit a band";
    if (!halfton_mask_container_relase(container))
    {
        KLOG(Error) << "failure: the mask is not released";
        return false;
    }
    return copied;
}

void MainWnd_Base::action_Marrowby_TestFunc_triggered() {}

bool MainWnd_Base::m_action_Debug_Test_1_triggered()
{
    PageRules::Window_Open(new Debug_Test_1_Control(this), this, PageRules::EModality::Modal, MainWnd_Base_DebugTest_PageSize);
    return true;
}

void MainWnd_Base::m_action_MapId_triggered()
{
    PageRules::Window_Open(new MapId_Control(this), this);
}

bool MainWnd_Base::m_action_generateRipFile_triggered()
{
    KLOG_SCOPE();
    const std::wstring& test = MainWnd_Base_DebugTest_RipFileOverride();
    const std::wstring path = test.empty() ? std::wstring(MainWnd_Base_DebugTest_RipFile) : test;
    CRipFileProducer_Data producer;
    if (!producer.Create(path))
    {
        KLOG(Error) << "failure: the producer does not start";
        return false;
    }
    if (!producer.Wait_Exit(std::numeric_limits<uint32_t>::max()))
    {
        KLOG(Error) << "failure: the producer does not end";
        return false;
    }
    // An ended producer need not have written its file (the path may not be creatable).
    if (!producer.CustomSuccess_Get())
    {
        KLOG(Error) << "failure: the producer ended without writing the whole file";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

bool MainWnd_Base::m_action_mergeRipFile_triggered()
{
    PageRules::Window_Open(new Tolvar_RipFileMerge_Control(this), this, PageRules::EModality::Modeless);
    return true;
}
