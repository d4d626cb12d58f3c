#include "CSerialize_BasicConfig.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace pt = boost::property_tree;

CSerialize_BasicConfig& GC_Helper::BasicConfig()
{
    return GC_Settings_Instance<CSerialize_BasicConfig>();
}

namespace
{
constexpr int32_t AxisPosition_Last = 9;

void Tray_Write(pt::ptree& node, const PWCParam_Tray_Pos& tray)
{
    node.put("MoveStyle", int32_t(tray.m_moveStyle));
    node.put("TargetPos_pulse", tray.m_targetPos_pulse);
}

bool MoveStyle_Read(const pt::ptree& node, EAxisPosition& style)
{
    int32_t value = int32_t(style);
    BoostXmlValue::Get_Optional(node, "MoveStyle", value);
    if (value < 0 || value > AxisPosition_Last)
    {
        KLOG(Error) << "failure: move style " << value;
        return false;
    }
    style = EAxisPosition(value);
    return true;
}

// The RIP launch record: "SStelvarRipParam" with one element per field; texts as UTF-8.
void StelvarRipParam_Write(pt::ptree& node, const SStelvarRipParam& param)
{
    const auto utf8 = [](const std::wstring& text) { return StringUtils::wstring_2_string(text, CCharSetName::UTF_8); };
    node.put("enable", param.enable());
    node.put("driver_file_name", utf8(param.driver_file_name()));
    node.put("modeId", param.modeId());
    node.put("mirror", param.mirror());
    node.put("rotation", param.rotation());
    node.put("zolv_app_path", utf8(param.zolv_app_path()));
    node.put("auto_rip_image_path", utf8(param.auto_rip_image_path()));
    node.put("out_prn_path_Manual", param.out_prn_path_Manual());
    node.put("out_prn_path", utf8(param.out_prn_path()));
}

// Absent elements keep their field; an unreadable one throws, a mirror mode outside 0 to 2 fails.
bool StelvarRipParam_Read(const pt::ptree& node, SStelvarRipParam& param)
{
    const auto text = [&node](const char* name, const std::wstring& current) {
        std::string value;
        return BoostXmlValue::Get_Optional(node, name, value) ? StringUtils::string_2_wstring(value, CCharSetName::UTF_8)
                                                              : current;
    };
    bool flag = param.enable();
    BoostXmlValue::Get_Optional(node, "enable", flag);
    param.enable(flag);
    param.driver_file_name(text("driver_file_name", param.driver_file_name()));
    int32_t number = param.modeId();
    BoostXmlValue::Get_Optional(node, "modeId", number);
    param.modeId(number);
    number = param.mirror();
    BoostXmlValue::Get_Optional(node, "mirror", number);
    if (number < 0 || number > 2)
    {
        KLOG(Error) << "failure: RIP mirror mode " << number;
        return false;
    }
    param.mirror(number);
    number = param.rotation();
    BoostXmlValue::Get_Optional(node, "rotation", number);
    param.rotation(number);
    param.zolv_app_path(text("zolv_app_path", param.zolv_app_path()));
    param.auto_rip_image_path(text("auto_rip_image_path", param.auto_rip_image_path()));
    flag = param.out_prn_path_Manual();
    BoostXmlValue::Get_Optional(node, "out_prn_path_Manual", flag);
    param.out_prn_path_Manual(flag);
    param.out_prn_path(text("out_prn_path", param.out_prn_path()));
    return true;
}
} // namespace

#define BASICCONFIG_PRESTEP_FIELDS(X) \
    X(beforePrint_mode) X(beforePrint_forward_mm) X(beforePrint_back_mm) X(afterPrint_mode) \
    X(afterPrint_forward_mm) X(afterPrint_back_mm)

#define BASICCONFIG_FIELDS(X) \
    X(ScanModeFromJob) X(ScanMode) X(JumpWhite_X) X(JumpWhite_Y) X(HeadExtraLength_mm) X(TailExtraLength_mm) \
    X(Annotation_Enable) X(Annotation_FontSize) X(Annotation_Direction) X(Annotation_Gap_mm) \
    X(AfterPrint_CleanIndex) X(AfterPrint_CutPaperIndex) X(RepeatPrint_Enable) X(extraFlag) X(Decrypt) \
    X(FirstReady_ActionIndex) X(CutPaper_ManualIndex) X(CorrectionControls_Show) X(UseFileSetting)

bool CSerialize_BasicConfig::Root_Write(pt::ptree& root) const
{
    pt::ptree& common = root.add("SBasicCommonParam", "");
#define BASICCONFIG_WRITE(name) common.put(#name, m_common.name);
    BASICCONFIG_FIELDS(BASICCONFIG_WRITE)
#undef BASICCONFIG_WRITE
    pt::ptree& node = root.add("BasicConfig", "");
    const PWCParam_Ready_SpitOpen& open = m_ready.m_spitOpen;
    node.put("PwcParam_Ready.SpitOpen.Spit.SpitPos_IsOrigin", open.m_spit.m_spitPos_IsOrigin);
    node.put("PwcParam_Ready.SpitOpen.Spit.SpitPosition_mm", open.m_spit.m_spitPosition_mm);
    pt::ptree& z = node.add("PwcParam_Ready.SpitOpen.Z_Pos", "");
    z.put("MoveStyle", int32_t(open.m_z.m_moveStyle));
    z.put("TargetPos_mm", open.m_z.m_targetPos_mm);
    Tray_Write(node.add("PwcParam_Ready.SpitOpen.Tray_Pos", ""), open.m_tray);
    const CPWCParam_SpitParam& spitParam = open.m_spit.m_spitParam;
    node.put("PwcParam_Ready.SpitOpen.Spit.Frequency_Hz", spitParam.frquency_Hz());
    node.put("PwcParam_Ready.SpitOpen.Spit.Interval_ms", spitParam.interval_ms());
    node.put("PwcParam_Ready.SpitOpen.Spit.SpitCount", spitParam.spitCount());
    node.put("PwcParam_Ready.SpitOpen.Spit.SpitRang_Min", spitParam.spitRang_Min());
    node.put("PwcParam_Ready.SpitOpen.Spit.SpitRang_Max", spitParam.spitRang_Max());
    node.put("PwcParam_Ready.Enable_Spit", m_ready.m_enable_spit);
    pt::ptree& closeZ = node.add("PwcParam_Ready.SpitClose.Z_Pos", "");
    closeZ.put("MoveStyle", int32_t(m_ready.m_spitClose.m_z.m_moveStyle));
    closeZ.put("TargetPos_mm", m_ready.m_spitClose.m_z.m_targetPos_mm);
    Tray_Write(node.add("PwcParam_Ready.SpitClose.Tray_Pos", ""), m_ready.m_spitClose.m_tray);
    const PWCParam_Ready_AbsorbInk& absorb = m_ready.m_absorbInk;
    node.put("PwcParam_Ready.AbsorbInk.Enable", absorb.m_enable);
    node.put("PwcParam_Ready.AbsorbInk.Interval_s", absorb.m_interval_s);
    node.put("PwcParam_Ready.AbsorbInk.Duration_ms", absorb.m_duration_ms);
    pt::ptree& units = node.add("PwcParam_Ready.AbsorbInk.PurgeUnitName_list", "");
    for (const std::string& unit : absorb.m_purge.m_purgeUnitNames)
        units.add("Item", unit);
    Tray_Write(node.add("PwcParam_Ready_Tray", ""), m_readyTray);
    node.put("SimulatePrint_Step", m_simulatePrintStep);
    StelvarRipParam_Write(root.add("SStelvarRipParam", ""), m_stelvarRipParam);
    pt::ptree& preStep = root.add("SPreStepParam", "");
#define BASICCONFIG_PRESTEP_WRITE(name) preStep.put(#name, m_preStepParam.name);
    BASICCONFIG_PRESTEP_FIELDS(BASICCONFIG_PRESTEP_WRITE)
#undef BASICCONFIG_PRESTEP_WRITE
    return true;
}

bool CSerialize_BasicConfig::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (const auto common = root.get_child_optional("SBasicCommonParam"))
    {
#define BASICCONFIG_READ(name) BoostXmlValue::Get_Optional(*common, #name, m_common.name);
        BASICCONFIG_FIELDS(BASICCONFIG_READ)
#undef BASICCONFIG_READ
    }
    if (root.get_child_optional("SPreStepParam"))
    {
        SPreStepParam preStep = m_preStepParam;
#define BASICCONFIG_PRESTEP_READ(name) BoostXmlValue::Get_Optional(root, "SPreStepParam." #name, preStep.name);
        BASICCONFIG_PRESTEP_FIELDS(BASICCONFIG_PRESTEP_READ)
#undef BASICCONFIG_PRESTEP_READ
        m_preStepParam = preStep;
    }
    if (const auto rip = root.get_child_optional("SStelvarRipParam"))
    {
        SStelvarRipParam param = m_stelvarRipParam;
        if (!StelvarRipParam_Read(*rip, param))
            return false;
        m_stelvarRipParam = param;
    }
    const auto node = root.get_child_optional("BasicConfig");
    if (!node)
        return true;
    CPWCParam_Ready ready = m_ready;
    PWCParam_Ready_SpitOpen& open = ready.m_spitOpen;
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.SpitPos_IsOrigin", open.m_spit.m_spitPos_IsOrigin);
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.SpitPosition_mm", open.m_spit.m_spitPosition_mm);
    if (const auto z = node->get_child_optional("PwcParam_Ready.SpitOpen.Z_Pos"))
    {
        if (!MoveStyle_Read(*z, open.m_z.m_moveStyle))
            return false;
        BoostXmlValue::Get_Optional(*z, "TargetPos_mm", open.m_z.m_targetPos_mm);
    }
    if (const auto tray = node->get_child_optional("PwcParam_Ready.SpitOpen.Tray_Pos"))
    {
        if (!MoveStyle_Read(*tray, open.m_tray.m_moveStyle))
            return false;
        BoostXmlValue::Get_Optional(*tray, "TargetPos_pulse", open.m_tray.m_targetPos_pulse);
    }
    CPWCParam_SpitParam& spitParam = open.m_spit.m_spitParam;
    int32_t number = spitParam.frquency_Hz();
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.Frequency_Hz", number);
    spitParam.frquency_Hz_Set(number);
    number = spitParam.interval_ms();
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.Interval_ms", number);
    spitParam.interval_ms_Set(number);
    number = spitParam.spitCount();
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.SpitCount", number);
    spitParam.spitCount_Set(number);
    // Files written before the range was kept have neither element: the record's 0 and 0 stay.
    number = spitParam.spitRang_Min();
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.SpitRang_Min", number);
    spitParam.spitRang_Min_Set(number);
    number = spitParam.spitRang_Max();
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.SpitOpen.Spit.SpitRang_Max", number);
    spitParam.spitRang_Max_Set(number);
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.Enable_Spit", ready.m_enable_spit);
    if (const auto z = node->get_child_optional("PwcParam_Ready.SpitClose.Z_Pos"))
    {
        if (!MoveStyle_Read(*z, ready.m_spitClose.m_z.m_moveStyle))
            return false;
        BoostXmlValue::Get_Optional(*z, "TargetPos_mm", ready.m_spitClose.m_z.m_targetPos_mm);
    }
    if (const auto tray = node->get_child_optional("PwcParam_Ready.SpitClose.Tray_Pos"))
    {
        if (!MoveStyle_Read(*tray, ready.m_spitClose.m_tray.m_moveStyle))
            return false;
        BoostXmlValue::Get_Optional(*tray, "TargetPos_pulse", ready.m_spitClose.m_tray.m_targetPos_pulse);
    }
    PWCParam_Ready_AbsorbInk& absorb = ready.m_absorbInk;
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.AbsorbInk.Enable", absorb.m_enable);
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.AbsorbInk.Interval_s", absorb.m_interval_s);
    BoostXmlValue::Get_Optional(*node, "PwcParam_Ready.AbsorbInk.Duration_ms", absorb.m_duration_ms);
    if (const auto units = node->get_child_optional("PwcParam_Ready.AbsorbInk.PurgeUnitName_list"))
    {
        absorb.m_purge.m_purgeUnitNames.clear();
        for (const auto& [key, item] : *units)
        {
            if (key == "Item")
                absorb.m_purge.m_purgeUnitNames.push_back(
                    BoostXmlValue::Of<std::string>(item, "PwcParam_Ready.AbsorbInk.PurgeUnitName_list.Item"));
        }
    }
    PWCParam_Tray_Pos readyTray = m_readyTray;
    if (const auto tray = node->get_child_optional("PwcParam_Ready_Tray"))
    {
        if (!MoveStyle_Read(*tray, readyTray.m_moveStyle))
            return false;
        BoostXmlValue::Get_Optional(*tray, "TargetPos_pulse", readyTray.m_targetPos_pulse);
    }
    BoostXmlValue::Get_Optional(*node, "SimulatePrint_Step", m_simulatePrintStep);
    m_ready = ready;
    m_readyTray = readyTray;
    return true;
}
