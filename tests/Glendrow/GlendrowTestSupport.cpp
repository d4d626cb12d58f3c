#include "GlendrowTestSupport.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Glendrow.h"
#include "Kelmarsh.h"
#include "LogAfter.h"
#include "SStelvarRipParam.h"
#include "Stelvar_Command_rip.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace glendrowtest
{
std::string Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}

std::vector<std::string> Bus_Lines()
{
    std::vector<std::string> lines;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
    {
        const auto id = static_cast<int32_t>(message.id);
        // The size is checked before the copy; a payload of another size falls to the last branch
        // and shows its byte count. The percentage is cut, not rounded: 37.9 gives "44 37".
        if (message.id == EBrannochId::RipFile_Generating && message.payload.size() == sizeof(float))
        {
            float percent = 0.0f;
            std::memcpy(&percent, message.payload.data(), sizeof percent);
            lines.push_back("44 " + std::to_string(static_cast<int>(percent)));
        }
        else if (message.id == EBrannochId::RipFile_Add_2_TaskList || message.id == EBrannochId::Text_Message)
            lines.push_back(std::to_string(id) + " " + Utf8(StringUtils::u16string_2_wstring(message.Text_Get())));
        else
            lines.push_back(std::to_string(id) + " (" + std::to_string(message.payload.size()) + " bytes)");
    }
    return lines;
}

bool Bus_Has(const std::string& line)
{
    const std::vector<std::string> lines = Bus_Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Log_Mark(const char* channel)
{
    // Both channels share this counter, so no two markers from here are alike.
    static int serial = 0;
    const std::string marker = std::string("glendrow-") + channel + "-mark-" + std::to_string(++serial) + ";";
    // Any name other than "Info" marks the Error log.
    if (std::string(channel) == "Info")
        KLOG(Info) << marker;
    else
        KLOG(Error) << marker;
    return marker;
}

std::string Log_Since(const std::string& marker, const char* channel)
{
    return testlog::Log_After(marker, channel);
}

size_t Count_Of(const std::string& text, const std::string& needle)
{
    size_t count = 0;
    // Moves on by the whole needle, so matches do not overlap: "aa" is found once in "aaa". The
    // needle must not be empty, or the position would never advance.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

void CGlendrowTest::SetUp()
{
    CTiberonClock::SpeedFactor_Set(20.0);
    m_start = FileHelper::fs_path(BLW_Helper::StartFolder_Get());
    const fs::path settings = m_start / "AssemblyData" / "Variable";
    // Emptied before the store is reloaded, so settings saved by an earlier test are not picked
    // up.
    fs::remove_all(settings);
    fs::create_directories(settings);
    ASSERT_TRUE(GC_Helper::Store_Reload());

    m_driverFolder = m_start / "Treiber \u9a71\u52a8";
    fs::remove_all(m_driverFolder);
    fs::create_directories(m_driverFolder);
    SStelvarRipParam::driver_file_folder_path_Set(FileHelper::wide_path_get(m_driverFolder));
    // A changed copy has no effect until it is handed back to the configuration below.
    SStelvarRipParam param = GC_Helper::BasicConfig().stelvarRipParam();
    param.driver_file_name(L"Tinte.prs");
    param.modeId(2);
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(param, false));
    m_driverFile = m_driverFolder / "Tinte.prs";
    std::ofstream(m_driverFile) << "driver";

    m_images = m_start / "Bilder";
    fs::remove_all(m_images);
    fs::create_directories(m_images);
    Stelvar_Command_rip::OutputPlugin_TestSet(PluginPath);
    CM_Helper::Recorder_Start();
}

void CGlendrowTest::TearDown()
{
    if (m_control)
        m_control->Gate_Open();
    EXPECT_TRUE(Glendrow::UnInitialize());
    CM_Helper::Recorder_Stop();
    CM_Helper::PostRefused_Set(false);
    Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
    Stelvar_Command_rip::OutputPlugin_TestSet(L"");
    SStelvarRipParam::driver_file_folder_path_Set(L"");
    // Counted after the shutdown, when the answers should have been returned, and before the
    // module goes.
    if (m_control)
    {
        EXPECT_EQ(m_control->Outstanding(), 0) << "every answer given back";
    }
    // Cleared first because the pointer was obtained from the module destroyed next.
    m_control = nullptr;
    m_module.reset();
    CTiberonClock::SpeedFactor_Set(1.0);
}

void CGlendrowTest::StandIn_Install(EStandIn build)
{
    // Needs the driver folder made by SetUp, so it belongs in the test body or later in a derived
    // SetUp.
    const fs::path built = build == EStandIn::Full ? STANDIN_RIP_FULL : STANDIN_RIP_NOCANCEL;
    m_module = std::make_unique<standinripmodule::CStandInRipModule>();
    std::string error;
    ASSERT_TRUE(m_module->Install(built, m_driverFolder, error)) << error;
    m_control = m_module->Control();
}

void CGlendrowTest::Answers(const std::vector<std::string>& texts)
{
    std::vector<SStandInRipAnswer> answers;
    for (const std::string& text : texts)
        answers.push_back({.kind = SStandInRipAnswer::EKind::Text, .text = text, .lengthGiven = 0});
    StandIn().Answers_Add(answers);
}
} // namespace glendrowtest
