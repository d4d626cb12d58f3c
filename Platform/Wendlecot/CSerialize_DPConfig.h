#pragma once
// Data-processing configuration: printer style, double-Y switches, the first-direction rule of
// bidirectional prints, the print-data cache, the opposite-direction band of white colour groups, the
// duplicate parameter, the step mode, the loop mode of repeated jobs, the toolbar buttons' records and
// the main window's title (a custom text per language, or the generated one) and the ink bags' colour names.
// File "DPConfig.xml"; every value is optional (absent: the default stays).
#include <cstdint>
#include <string>
#include <vector>

#include "EJobTaskRemove.h"
#include "ELoopMode.h"
#include "EStepMode.h"
#include "GCSerialize_Base.h"
#include "SCurValueAndList.h"
#include "SToolbarButtonParam.h"
#include "StringResourceNode.h"

struct SDPConfig_Common
{
    int32_t PrinterStyle = 0; // EPrinterStyle of the data-processing library
    bool DoubleY_Enable = false;
    bool DoubleY_Print = false; // double-Y mode needs both flags and the Y axis' own double-Y flag
    // The print-data server variant (1 the plain stream, 2 the compressed one, else none).
    int32_t PrintDataServer_Variant = 1;
    // Who waits for the print-start signal before the first band: 1 the job sender, 2 the colour-group
    // thread of the data side (before each colour group's first band); any other value: nobody.
    int32_t PrintStartSignal_Mode = 0;
    // The flatbed senders search the X limit before the first band.
    bool XLimitSearch_Enable = false;
    bool dpFlagB = false; // a data-processing flag of the combined settings page
    // The job dialog offers each job a search of the global Y origin, and of the global Y limit,
    // before it prints.
    bool FindGlobalOriginY_Enable = false;
    bool FindGlobalLimitY_Enable = false;
    bool operator==(const SDPConfig_Common&) const = default;
};

struct SDPConfig_Common2
{
    int32_t BidirRule = 1; // first direction of a bidirectional print: 2 by carriage position, else by origin
    bool PrintDataCache = false;
    // Colour groups with white: after each pass a band for the opposite scan direction.
    bool EnableNegativeDirBand = false;
    // Line threads that map the lines of a board band (below 1 counts as 1).
    int32_t LineThreadCount = 1;
    // What becomes of a printed job that is not from the hot folder (hot-folder jobs always leave the
    // list with their file).
    EJobTaskRemove JobTaskRemove = EJobTaskRemove::Keep;
    bool dpFlagA = false; // a data-processing flag of the combined settings page
    // The hot-parameter bar's Debug item: the main windows then show their Debug menu.
    bool IsDebugMode = false;
    bool operator==(const SDPConfig_Common2&) const = default;
};

// Nozzles taken off a colour's pass height per repeated copy of the data.
struct SDuplicateParam
{
    bool Exist = true; // false: no duplicate parameter is configured
    int32_t Count = 1;
    int32_t Nozzle = 0;
    // EDuplicateMode: how many passes repeat the data (the hot-parameter bar's duplicate box).
    int32_t Mode = 0;
    bool operator==(const SDuplicateParam&) const = default;
};

// The duplicate modes the hot-parameter bar offers, named as it shows them.
enum class EDuplicateMode : int32_t
{
    None = 0,
    Pass_2 = 1,
    Pass_4 = 2,
};

struct SStepModeParam
{
    int32_t StepMode = 0; // EStepMode
    int32_t StayOffset_pixel = 0;
    // Extra medium-motor pulses per millimetre of a band step that carries the stay correction.
    float StepAdjust_pulsePerMM = 0.0f;
    // The modes the settings page offers beside the current one.
    std::vector<EStepMode> List{EStepMode::Mode_0, EStepMode::Mode_1, EStepMode::Mode_2};
    int32_t stepModeInfo() const { return StepMode; }
    int32_t stayOffset_pixel() const { return StayOffset_pixel; }
    float step_adjust_pulsePerMM() const { return StepAdjust_pulsePerMM; }
    bool operator==(const SStepModeParam&) const = default;
};

// The main window's title: the custom text of the current language, else (auto_generate) the title the
// caption bar builds from the machine's set-up. A fresh machine shows the generated title.
struct STitleInfo
{
    StringResourceNode m_customInfo{};
    bool m_autoGenerate = true;
    const StringResourceNode& customInfo() const { return m_customInfo; }
    bool auto_generate() const { return m_autoGenerate; }
    bool operator==(const STitleInfo&) const = default;
};

// The paper property of printer style 11: four lengths in millimetres, the board takes them from the
// settings ("SPaperProperty_Ve82": "Length1_mm" to "Length4_mm", each optional).
struct SPaperProperty_Ve82
{
    float Length1_mm = 0.0f;
    float Length2_mm = 0.0f;
    float Length3_mm = 0.0f;
    float Length4_mm = 0.0f;
    bool operator==(const SPaperProperty_Ve82&) const = default;
};

class CSerialize_DPConfig : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SDPConfig_Common& CommonData() const { return m_common; }
    bool CommonData_Set(const SDPConfig_Common& value, bool save) { return Record_Set(m_common, value, save); }
    const SDPConfig_Common2& CommonData_2() const { return m_common2; }
    bool CommonData_2_Set(const SDPConfig_Common2& value, bool save) { return Record_Set(m_common2, value, save); }
    bool EnableNegativeDirBand_Get() const { return m_common2.EnableNegativeDirBand; }
    // False when none is configured.
    bool DuplicateParam_Get(SDuplicateParam& out) const;
    bool DuplicateParam_Set(const SDuplicateParam& value, bool save) { return Record_Set(m_duplicate, value, save); }
    // The record whatever Exist holds (the combined settings page edits its switch and pass offset).
    const SDuplicateParam& DuplicateParam_Store() const { return m_duplicate; }
    bool DuplicateParam_Store(const SDuplicateParam& value, bool save) { return Record_Set(m_duplicate, value, save); }
    const SStepModeParam& StepModeParam() const { return m_stepMode; }
    bool StepModeParam_Set(const SStepModeParam& value, bool save) { return Record_Set(m_stepMode, value, save); }
    // A step job moves the medium past the white below its last band (also every job of several colour
    // groups does).
    bool StepJobLastWhite() const { return m_stepJobLastWhite; }
    bool StepJobLastWhite_Set(bool value, bool save) { return Record_Set(m_stepJobLastWhite, value, save); }
    // The machine has a special axis: the Qt navigation column offers its button. Off by default.
    bool ShowSpecialAxis_Get() const { return m_showSpecialAxis; }
    bool ShowSpecialAxis_Set(bool value, bool save) { return Record_Set(m_showSpecialAxis, value, save); }
    // The hot-parameter bar offers the configuration type among its important settings. Off by default.
    bool MediaTypeOnImportantSetting() const { return m_mediaTypeOnImportantSetting; }
    bool MediaTypeOnImportantSetting_Set(bool value, bool save)
    {
        return Record_Set(m_mediaTypeOnImportantSetting, value, save);
    }
    // The loop mode of a job of several copies and the modes offered.
    const SCurValueAndList<ELoopMode>& LoopModeInfo() const { return m_loopMode; }
    bool LoopModeInfo_Set(const SCurValueAndList<ELoopMode>& value, bool save)
    {
        return Record_Set(m_loopMode, value, save);
    }
    // The folder received print jobs are written to: the hot folder of the hot-folder settings.
    std::wstring HotFolderPath() const;
    // The record of one toolbar button; false (record untouched) when the list holds none for it.
    bool ToolbarButtonParam_Get(EToolbarButton button, SToolbarButtonParam& record) const;
    // The records of every toolbar button that has one (the jog and spit buttons by default, each
    // shown, no labels).
    const std::vector<SToolbarButtonParam>& ToolbarButtonParam_list() const { return m_toolbarButtons; }
    bool ToolbarButtonParam_list_Set(const std::vector<SToolbarButtonParam>& value, bool save)
    {
        return Record_Set(m_toolbarButtons, value, save);
    }

    const SPaperProperty_Ve82& PaperProperty_Ve82() const { return m_paperProperty_Ve82; }
    bool PaperProperty_Ve82(const SPaperProperty_Ve82& value, bool save)
    {
        return Record_Set(m_paperProperty_Ve82, value, save);
    }

    const STitleInfo& titleInfo() const { return m_titleInfo; }
    bool titleInfo_Set(const STitleInfo& value, bool save) { return Record_Set(m_titleInfo, value, save); }

    // The colour names of the ink bags, in the order the status bar shows them (GBK); empty by
    // default, when the bar takes the carriage's colours.
    // The dealer's company name the status bar shows; empty by default.
    const std::wstring& OemCompanyName() const { return m_oemCompanyName; }
    bool OemCompanyName_Set(const std::wstring& value, bool save) { return Record_Set(m_oemCompanyName, value, save); }

    const std::vector<std::string>& GetInkBagColVect() const { return m_inkBagColors; }
    bool InkBagColVect_Set(const std::vector<std::string>& value, bool save) { return Record_Set(m_inkBagColors, value, save); }

protected:
    std::wstring XmlFileName() const override { return L"DPConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SPaperProperty_Ve82 m_paperProperty_Ve82;
    SDPConfig_Common m_common;
    SDPConfig_Common2 m_common2;
    SDuplicateParam m_duplicate;
    SStepModeParam m_stepMode;
    bool m_stepJobLastWhite = false;
    bool m_showSpecialAxis = false;
    bool m_mediaTypeOnImportantSetting = false;
    SCurValueAndList<ELoopMode> m_loopMode{ELoopMode::Mode_0, {ELoopMode::Mode_0, ELoopMode::Mode_1}};
    // Each performs its own motion.
    std::vector<SToolbarButtonParam> m_toolbarButtons{
        {.button = EToolbarButton::Left, .mappedButton = EToolbarButton::Left},
        {.button = EToolbarButton::Right, .mappedButton = EToolbarButton::Right},
        {.button = EToolbarButton::SpitPos_X, .mappedButton = EToolbarButton::SpitPos_X},
        {.button = EToolbarButton::Up, .mappedButton = EToolbarButton::Up},
        {.button = EToolbarButton::Down, .mappedButton = EToolbarButton::Down},
        {.button = EToolbarButton::Up_Z, .mappedButton = EToolbarButton::Up_Z},
        {.button = EToolbarButton::Down_Z, .mappedButton = EToolbarButton::Down_Z},
        {.button = EToolbarButton::SetAsOrigin_X, .mappedButton = EToolbarButton::SetAsOrigin_X},
        {.button = EToolbarButton::GotoOrigin_Y, .mappedButton = EToolbarButton::GotoOrigin_Y},
        {.button = EToolbarButton::GotoOrigin_Z, .mappedButton = EToolbarButton::GotoOrigin_Z},
        {.button = EToolbarButton::Up_Y2, .mappedButton = EToolbarButton::Up_Y2},
        {.button = EToolbarButton::Down_Y2, .mappedButton = EToolbarButton::Down_Y2}};
    STitleInfo m_titleInfo;
    std::vector<std::string> m_inkBagColors;
    std::wstring m_oemCompanyName;
};
