#include "PipelineSeed.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PreviewFilePath.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_PurgeInk.h"
#include "DLM_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "Pemberlin.h"
#include "PWC_Helper.h"
#include "PrintElementManager.h"
#include "PWCParam_Steps.h"
#include "PrintElement_Base.h"
#include "WriteWave_Processor.h"

namespace pipeline
{
namespace
{
// Bars of one ink or of several: bit p stands for plane p (C, M, Y, K).
constexpr int kSampleBars[] = {0b0001, 0b0010, 0b0100, 0b1000, 0b0011, 0b0110, 0b0101, 0b1111};
constexpr int kSampleWidth_in10 = 30;  // tenths of an inch
constexpr int kSampleHeight_in10 = 12;

int PipelineSeed_Pixels(int tenths, int dpi)
{
    return tenths * dpi / 10;
}

// The seeded cleaning list bears the string table's text of the toolbar's clean button.
constexpr EStringResourceId kSeedCleanName = 60;
// The purge runs this long before the pumps go off again.
constexpr int32_t kSeedPurge_ms = 2000;
// The wipe: from where the carriage stands to the start of the brush, then across it (mm, well inside
// the seeded X travel).
constexpr float kSeedWipePrepare_mm = 100.0f;
constexpr float kSeedWipe_mm = 150.0f;

// Purge through every purge unit, wait, switch their pumps off (a purge leaves them on), wipe.
bool PipelineSeed_Cleaning_Write(std::string& error)
{
    CPWCParam_PurgeInk purge;
    for (const SPurgeUnit& unit : GC_Helper::PurgeInk().PurgeUnit_list())
        purge.m_purgeUnitNames.push_back(unit.Name);
    PWCParam_DeviceDrive_Close pumpsOff;
    if (purge.m_purgeUnitNames.empty() ||
        !GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(purge.m_purgeUnitNames, pumpsOff.m_displayNames))
    {
        error = "the machine has no purge units with drive outputs";
        return false;
    }
    CPWCParam_Wait wait;
    wait.m_duration_ms = kSeedPurge_ms;
    CPWCParam_WipeInk wipe;
    wipe.m_headPrepare_mm = kSeedWipePrepare_mm;
    wipe.m_headWipe_mm = kSeedWipe_mm;

    CPWCConfigCleanData_Sub list;
    list.NameKey_Set(CC_LocalString().StringResource(kSeedCleanName));
    for (const PWCParam_Base* step : std::initializer_list<const PWCParam_Base*>{&purge, &wait, &pumpsOff, &wipe})
        list.Step_Add(*step);
    CPWCConfigCleanData operatorLists;
    operatorLists.m_cleanType = EPwcCleanType::Operator_2;
    operatorLists.m_programmes.push_back(list);
    CSerialize_PWCConfigTool& tool = GC_Helper::PWCConfigTool();
    if (!tool.CleanData_list_Set({operatorLists}, true) ||
        !tool.PwcConfigToolCommon_Set(SPwcConfigToolCommon{EPwcCleanType::Operator_2, true}))
    {
        error = "settings refused: cleaning list";
        return false;
    }
    return true;
}

// The calibration patterns print with the machine's first colour group.
bool PipelineSeed_PatternGroup_Write(std::string& error)
{
    SCaliConfig_Step config = GC_Helper::CaliConfig_Step().CaliConfig();
    config.Pattern_ColorGroupKey = GroupKey(0);
    if (!GC_Helper::CaliConfig_Step().CaliConfig_Set(config, true))
    {
        error = "settings refused: pattern colour group";
        return false;
    }
    return true;
}

// The carriage as the calibration pages place its units: one head per colour of a group, its units
// side by side, as the machine's colour groups hold them.
bool PipelineSeed_HeadLayout_Write(std::string& error)
{
    std::vector<SActualHeadUnit> layout;
    const std::vector<CColorGroupInfo>& groups = GC_Helper::ColorGroup().ItemInfo_list();
    for (size_t g = 0; g < groups.size(); ++g)
        for (const SColorGroupUnitInfo& item : groups[g].ItemInfo_list())
            layout.push_back({int32_t(g), item.colorIndex, item.unitIndex, item.unitId, {}});
    if (layout.empty() || !GC_Helper::ActualHeadLayout().ItemInfo_list_Set(layout, true))
    {
        error = "settings refused: head layout";
        return false;
    }
    return true;
}

// The converter at the machine's resolution in its own folder, switched off; the print hot folder is
// the converter's "Prns", so that what it converts is printed.
bool PipelineSeed_HotImages_Write(std::string& error)
{
    const SMachine machine = Seed_Machine();
    const std::filesystem::path folder(kHotImageFolder);
    std::error_code made;
    std::filesystem::create_directories(folder / "Prns", made);
    SPrinterProperty_HotFile converter = GC_Helper::PrinterProperty().HotFile();
    converter.Enable = false;
    converter.PrnDpi = std::to_wstring(machine.xResolution) + L"x" + std::to_wstring(machine.yResolution);
    converter.Path = FileHelper::wide_path_get(folder);
    if (made || !GC_Helper::PrinterProperty().HotFile_Set(converter, true) ||
        !GC_Helper::HotFolder().HotFolder_Set(SHotFolder{FileHelper::wide_path_get(folder / "Prns")}, true))
    {
        error = "settings refused: hot-folder converter" + (made ? ": " + made.message() : std::string());
        return false;
    }
    return true;
}
} // namespace

SMachine Seed_Machine()
{
    SMachine machine;
    machine.colours = 4;
    // 720 x 600 dpi: the heads fire at 720 and their two units of 300 rows interleave to 600.
    machine.xResolution = 720;
    machine.fireResolution = 720;
    machine.yResolution = 600;
    machine.unitResolution = 300;
    // A flatbed style through the USB face of the emulated default machine.
    machine.style = EPrinterStyle::Lo01;
    machine.kind = 11;
    machine.whole = true;
    return Print_Machine(machine);
}

bool Seed_Write(std::string& error)
{
    return Machine_Write(Seed_Machine(), error);
}

bool Seed_PrintDataPort_Write(int port, std::string& error)
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = port;
    if (!GC_Helper::DPOption().Common_Set(common, true))
    {
        error = "settings refused: print-data port " + std::to_string(port);
        return false;
    }
    return true;
}

bool Seeded_Make(const std::string& program, std::string& folder, std::string& error, const std::string& below)
{
    char pattern[] = "/tmp/seeded.XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
    {
        error = "no temporary folder";
        return false;
    }
    std::filesystem::path parent(pattern);
    if (!below.empty())
    {
        parent /= below;
        std::error_code made;
        std::filesystem::create_directories(parent, made);
        if (made)
        {
            error = parent.string() + ": " + made.message();
            return false;
        }
    }
    folder = (parent / "run").string();
    const std::string command = "'" + program + "' --print-data-port 0 '" + folder + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
    {
        error = "the seeding program does not start";
        return false;
    }
    std::string words;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        words += buffer;
    const int status = ::pclose(pipe);
    if (status != 0 || !std::filesystem::is_directory(folder))
    {
        error = "the seeding failed (status " + std::to_string(status) + "): " + words;
        return false;
    }
    return true;
}

void Seeded_Remove(const std::string& folder)
{
    // The temporary folder Seeded_Make made, whatever lies between it and the start folder.
    for (std::filesystem::path at = std::filesystem::path(folder).parent_path(); at.has_relative_path(); at = at.parent_path())
        if (at.parent_path() == "/tmp" && at.filename().string().starts_with("seeded."))
        {
            std::error_code error;
            std::filesystem::remove_all(at, error);
            return;
        }
}

int Seeded_RunAgainInside(const std::string& program, const char* variable, char** argv, std::string& error)
{
    std::string folder;
    if (!Seeded_Make(program, folder, error))
        return 4;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::setenv(variable, folder.c_str(), 1);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(4);
        ::execv("/proc/self/exe", argv);
        ::_exit(4);
    }
    int status = 0;
    const bool ran = child > 0 && ::waitpid(child, &status, 0) == child;
    Seeded_Remove(folder);
    if (!ran)
        error = "the run in the seeded folder does not start";
    return ran && WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

CFailureWatch::CFailureWatch()
{
    m_listening = CM_Helper::Callback_Add(this, &CFailureWatch::OnMessage);
    if (!m_listening)
        m_told = "the bus takes no listener";
}

CFailureWatch::~CFailureWatch()
{
    if (m_listening)
        CM_Helper::Callback_Remove(this, &CFailureWatch::OnMessage);
}

std::string CFailureWatch::Told() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_told;
}

bool CFailureWatch::WaveWritten() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_waveWritten;
}

bool CFailureWatch::OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    auto* self = static_cast<CFailureWatch*>(context);
    std::string told;
    if (id == EBrannochId::Text_Message)
    {
        // UTF-16 without terminator; the letters of the texts the stack posts are Latin.
        told = " text \"";
        for (unsigned int i = 0; i + 1 < length; i += 2)
        {
            const char16_t letter = char16_t(data[i] | (data[i + 1] << 8));
            told += letter < 0x80 ? char(letter) : '?';
        }
        told += "\";";
    }
    int32_t value = 0;
    if (id == EBrannochId::Waveform_Write_Progress && length >= sizeof value)
    {
        std::memcpy(&value, data, sizeof value);
        if (value == WriteWave_Processor::Progress_Failure)
            told = " a failed waveform write;";
        if (value == WriteWave_Processor::Progress_Success)
        {
            const std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_waveWritten = true;
        }
    }
    if (!told.empty())
    {
        const std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_told += told;
    }
    return true;
}

SRaster Sample_Raster()
{
    const SMachine machine = Seed_Machine();
    const int width = PipelineSeed_Pixels(kSampleWidth_in10, machine.xResolution);
    const int height = PipelineSeed_Pixels(kSampleHeight_in10, machine.yResolution);
    SRaster raster = Raster_Make(machine, width, height);
    // The bars take the upper three quarters, the scale the rest below a gap.
    const int barsHeight = height * 3 / 4;
    const int barWidth = width / int(std::size(kSampleBars));
    for (int y = 0; y < barsHeight; ++y)
        for (int x = 0; x < barWidth * int(std::size(kSampleBars)); ++x)
        {
            // A gap of a twentieth of the bar between bars; the lower half of a bar is a chequer.
            const int inBar = x % barWidth;
            if (inBar >= barWidth - barWidth / 20)
                continue;
            if (y >= barsHeight / 2 && (x + y) % 2 != 0)
                continue;
            const int inks = kSampleBars[x / barWidth];
            for (int p = 0; p < machine.colours; ++p)
                if (inks & (1 << p))
                    raster.Pixel_Set(p, x, y, 1);
        }
    // The scale in black: a base line and a tick every millimetre, longer every 5 and 10 mm.
    const int black = 3;
    const double perMm = machine.xResolution / 25.4;
    const int lineY = height - 1 - height / 40;
    const int top = barsHeight + (height - barsHeight) / 4;
    for (int y = lineY - 3; y <= lineY; ++y)
        for (int x = 0; x < width; ++x)
            raster.Pixel_Set(black, x, y, 1);
    for (int mm = 0;; ++mm)
    {
        const int x0 = int(std::lround(mm * perMm));
        if (x0 + 2 >= width)
            break;
        const int length = mm % 10 == 0 ? lineY - top : mm % 5 == 0 ? (lineY - top) * 2 / 3 : (lineY - top) / 3;
        for (int y = lineY - length; y <= lineY; ++y)
            for (int x = x0; x < x0 + 3; ++x)
                raster.Pixel_Set(black, x, y, 1);
    }
    return raster;
}
} // namespace pipeline

namespace pipeline
{
bool Sample_Write(const std::wstring& path, std::string& error)
{
    const SRaster raster = Sample_Raster();
    if (!Raster_Write(raster, path, error))
        return false;
    // The preview stand-in's own drawing, as a queued job without a picture gets it.
    if (Pemberlin::Picture_Draw(path, path + L".png") != Pemberlin::EPicture::Drawn)
    {
        error = "the sample job's preview cannot be written";
        return false;
    }
    return true;
}
bool Seed_Operator_Write(const std::wstring& finalFolder, std::string& error)
{
    if (!PipelineSeed_Cleaning_Write(error) || !PipelineSeed_PatternGroup_Write(error) ||
        !PipelineSeed_HeadLayout_Write(error) || !PipelineSeed_HotImages_Write(error))
        return false;
    // The preview list names the sample job where the operator will choose it.
    const std::wstring sample = FileHelper::wide_path_get(FileHelper::fs_path(finalFolder) / kSampleFile);
    if (!GC_Helper::PreviewFilePath().PreviewFilePath_Add(sample, sample + L".png", true))
    {
        error = "settings refused: the sample job's preview";
        return false;
    }
    return true;
}

bool Printer_Idle()
{
    const bool usb = Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready || (usb && DLM_Helper::MachReadyStatus_get() != 1) ||
        PS_Helper::Fallowmere_IsPrinting() || !PWC_Helper::HeadProtect_IsRunning())
        return false;
    for (const auto& job : Osmiral::PrintElementManager_get().PrintElement_list())
        if (job->Status_Get() != EPrintElementStatus::Idle)
            return false;
    return true;
}
int RunAgain_Below(const std::string& below, const char* variable, const std::string& argument)
{
    const std::filesystem::path start = std::filesystem::current_path() / below / "run";
    std::error_code error;
    std::filesystem::create_directories(start, error);
    if (error)
        return 100;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::setenv(variable, "1", 1);
        if (::chdir(start.c_str()) != 0)
            ::_exit(101);
        char* argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(argument.c_str()), nullptr};
        ::execv("/proc/self/exe", argv);
        ::_exit(102);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 103;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace pipeline
