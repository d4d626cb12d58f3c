#include "CleanSimpleConfig_Control.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CTiberonClock.h"
#include "CleanSimpleConfig_tray_Control.h"
#include "CleanSimple_Kit.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "PageWorkers.h"
#include "TarnovelHelper.h"

namespace
{
// The pause of a verify between its moves (interruptible on the clock; nothing interrupts it).
constexpr uint32_t CleanSimple_Pause_ms = 2000;

// " -name" for a named step, nothing for an unnamed one.
std::wstring cleanSimple_nameSuffix(const CPWCParam_WipeInk& step)
{
    return step.name().empty() ? std::wstring() : L"-" + step.name();
}
} // namespace

CleanSimpleConfig_Control::CleanSimpleConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

CleanSimpleConfig_Control::~CleanSimpleConfig_Control()
{
    Notifier_Remove();
}

bool CleanSimpleConfig_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the simple cleaning settings page";
        return false;
    }
    Notifier_Add();
    return true;
}

std::vector<CPWCParam_WipeInk> CleanSimpleConfig_Control::WipeSteps_Distinct()
{
    std::vector<CPWCParam_WipeInk> distinct;
    for (const PWCParam_Base* step : CleanSimple_Kit::Steps_Active(EPwcOperationType::WipeInk))
    {
        const auto* wipe = dynamic_cast<const CPWCParam_WipeInk*>(step);
        if (!wipe)
            continue;
        const std::wstring title = wipe->to_string_Title();
        bool known = false;
        for (const CPWCParam_WipeInk& kept : distinct)
            known = known || kept.to_string_Title() == title;
        if (!known)
            distinct.push_back(*wipe);
    }
    return distinct;
}

bool CleanSimpleConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_x() || !Initialize_Control_wiper())
        return false;
    if (GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
        m_tray = new CleanSimpleConfig_tray_Control(m_pm);
    // Filled once the rows are made: the rows' lists no longer move.
    for (SItemParam_X& row : m_rows_x)
    {
        m_killFocus.push_back(&row.headPrepare);
        m_killFocus.push_back(&row.headWipe);
    }
    m_killFocus.push_back(&m_speed_x);
    for (SItemParam_Wiper& row : m_rows_wiper)
        m_killFocus.push_back(&row.brushPosition);
    m_killFocus.push_back(&m_speed_wiper);
    return true;
}

bool CleanSimpleConfig_Control::Initialize_Control_x()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const auto label = [this](const std::wstring& text) { return CleanSimple_Kit::Label_Make(m_pm, text); };
    m_rows_x.clear();
    for (const CPWCParam_WipeInk& step : WipeSteps_Distinct())
    {
        SItemParam_X row;
        row.record = step;
        row.headPrepare_label = label(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({336, 114}) + cleanSimple_nameSuffix(step)));
        row.headPrepare_edit = EditUI_Custom::create_instance(m_pm);
        row.headWipe_label = label(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({500, 208, 114}) + cleanSimple_nameSuffix(step)));
        row.headWipe_edit = EditUI_Custom::create_instance(m_pm);
        row.verify = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(442));
        if (!row.headPrepare_label || !row.headPrepare_edit || !row.headWipe_label || !row.headWipe_edit || !row.verify)
        {
            KLOG(Error) << "failure: an X row's controls";
            return false;
        }
        row.headPrepare = EditShownValue(row.headPrepare_edit, EditShownValue::Form_Length(2));
        row.headWipe = EditShownValue(row.headWipe_edit, EditShownValue::Form_Length(2));
        row.headPrepare.show_float(step.headPrepare_mm());
        row.headWipe.show_float(step.headWipe_mm());
        m_rows_x.push_back(std::move(row));
    }
    SMotorParam speed;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Clean, speed))
    {
        KLOG(Error) << "failure: no X cleaning motor record";
        return false;
    }
    m_speed_x_label = label(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({std::wstring(L"X"), texts.StringResource(411)}), EGeneralUnit::Pulse));
    m_speed_x_edit = EditUI_Custom::create_instance(m_pm);
    m_group_x = GroupBoxUI_Custom::create_instance(m_pm, L"X");
    if (!m_speed_x_label || !m_speed_x_edit || !m_group_x)
    {
        KLOG(Error) << "failure: the X group's controls";
        return false;
    }
    m_speed_x = EditShownValue(m_speed_x_edit, EditShownValue::Form_Plain(0));
    m_speed_x.show_int32(speed.maxFreq);

    m_grid_x = new GridLayoutUI(5);
    m_grid_x->Spacing(4, 4);
    m_grid_x->Margins(8, 8, 8, 8);
    const auto cell = [this](DuiLib::CControlUI* control, bool grab) {
        m_grid_x->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, grab, true);
    };
    for (const SItemParam_X& row : m_rows_x)
    {
        cell(row.headPrepare_label, false);
        cell(row.headPrepare_edit, true);
        cell(row.headWipe_label, false);
        cell(row.headWipe_edit, true);
        cell(row.verify, true);
    }
    cell(m_speed_x_label, false);
    cell(m_speed_x_edit, true);
    CleanSimple_Kit::Group_Fill(m_group_x, m_grid_x);
    return true;
}

bool CleanSimpleConfig_Control::Initialize_Control_wiper()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const auto label = [this](const std::wstring& text) { return CleanSimple_Kit::Label_Make(m_pm, text); };
    m_rows_wiper.clear();
    for (const CPWCParam_WipeInk& step : WipeSteps_Distinct())
    {
        SItemParam_Wiper row;
        row.record = step;
        row.brushPosition_label =
            label(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({501, 278, 114}) + cleanSimple_nameSuffix(step), EGeneralUnit::Pulse));
        row.brushPosition_edit = EditUI_Custom::create_instance(m_pm);
        row.verify = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(442));
        if (!row.brushPosition_label || !row.brushPosition_edit || !row.verify)
        {
            KLOG(Error) << "failure: a wiper row's controls";
            return false;
        }
        row.brushPosition = EditShownValue(row.brushPosition_edit, EditShownValue::Form_Plain(0));
        row.brushPosition.show_int32(step.brushPosition_pulse());
        m_rows_wiper.push_back(std::move(row));
    }
    SMotorParam speed;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Wiper_Origin, speed))
    {
        KLOG(Error) << "failure: no wiper motor record";
        return false;
    }
    m_speed_wiper_label =
        label(GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({texts.StringResource(501), texts.StringResource(411)}), EGeneralUnit::Pulse));
    m_speed_wiper_edit = EditUI_Custom::create_instance(m_pm);
    m_group_wiper = GroupBoxUI_Custom::create_instance(m_pm, texts.StringResource(501));
    if (!m_speed_wiper_label || !m_speed_wiper_edit || !m_group_wiper)
    {
        KLOG(Error) << "failure: the wiper group's controls";
        return false;
    }
    m_speed_wiper = EditShownValue(m_speed_wiper_edit, EditShownValue::Form_Plain(0));
    m_speed_wiper.show_int32(speed.maxFreq);

    m_grid_wiper = new GridLayoutUI(3);
    m_grid_wiper->Spacing(4, 4);
    m_grid_wiper->Margins(8, 8, 8, 8);
    const auto cell = [this](DuiLib::CControlUI* control, bool grab) {
        m_grid_wiper->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, grab, true);
    };
    for (const SItemParam_Wiper& row : m_rows_wiper)
    {
        cell(row.brushPosition_label, false);
        cell(row.brushPosition_edit, true);
        cell(row.verify, true);
    }
    cell(m_speed_wiper_label, false);
    cell(m_speed_wiper_edit, true);
    CleanSimple_Kit::Group_Fill(m_group_wiper, m_grid_wiper);
    // Hidden without a wiper; its edits are still stored with the page.
    m_group_wiper->SetVisible(GC_Helper::AxisParam().AxisCommon_wiper().motor_exist);
    return true;
}

bool CleanSimpleConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(8);
    m_grid->SetInset({8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_group_x, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // Hidden, the wiper group takes no room; it stays in the tree so that its edits live with the page.
    m_grid->AddData(m_group_wiper, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    m_grid->AddData(m_tray, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

bool CleanSimpleConfig_Control::Notifier_Control_list(std::vector<ICustomNotifier*>& list)
{
    list.clear();
    if (m_tray)
        list.push_back(m_tray);
    return true;
}

void CleanSimpleConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        Notify_KillFocus(msg.pSender);
        return;
    }
    if (msg.sType != DUI_MSGTYPE_CLICK)
        return;
    for (const SItemParam_X& row : m_rows_x)
        if (msg.pSender == row.verify)
        {
            Thread_verify_action_x(row);
            return;
        }
    for (const SItemParam_Wiper& row : m_rows_wiper)
        if (msg.pSender == row.verify)
        {
            verify_action_wiper(row);
            return;
        }
}

bool CleanSimpleConfig_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    return CleanSimple_Kit::KillFocus_Store(sender, m_killFocus, [this] { return Update_UI_2_ConfigFile(); }, "the simple cleaning settings");
}

bool CleanSimpleConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    const std::vector<PWCParam_Base*> wipes = CleanSimple_Kit::Steps_Active(EPwcOperationType::WipeInk);
    const auto sameNamed = [&wipes](const std::wstring& name, const std::function<void(CPWCParam_WipeInk&)>& change) {
        for (PWCParam_Base* step : wipes)
            if (auto* wipe = dynamic_cast<CPWCParam_WipeInk*>(step); wipe && wipe->name() == name)
                change(*wipe);
    };
    for (SItemParam_X& row : m_rows_x)
    {
        const float prepare = std::max(row.headPrepare.float_get(0.0f), 0.0f);
        row.headPrepare.show_float(prepare);
        row.record.m_headPrepare_mm = prepare;
        const float wipe = std::max(row.headWipe.float_get(0.0f), 0.0f);
        row.headWipe.show_float(wipe);
        row.record.m_headWipe_mm = wipe;
        sameNamed(row.record.name(), [prepare, wipe](CPWCParam_WipeInk& step) {
            step.m_headPrepare_mm = prepare;
            step.m_headWipe_mm = wipe;
        });
    }
    // A speed whose motor record is missing is skipped alone.
    Update_UI_2_ConfigFile_x_speed();
    for (SItemParam_Wiper& row : m_rows_wiper)
    {
        const int32_t brush = std::max(row.brushPosition.int32_get(0), 0);
        row.brushPosition.show_int32(brush);
        row.record.m_brushPosition_pulse = brush;
        sameNamed(row.record.name(), [brush](CPWCParam_WipeInk& step) { step.m_brushPosition_pulse = brush; });
    }
    Update_UI_2_ConfigFile_wiper_speed();
    return CleanSimple_Kit::Files_Write();
}

bool CleanSimpleConfig_Control::Update_UI_2_ConfigFile_x_speed()
{
    KLOG_SCOPE();
    return CleanSimple_Kit::Speed_Store(EMotorParamType::X_Clean, m_speed_x);
}

bool CleanSimpleConfig_Control::Update_UI_2_ConfigFile_wiper_speed()
{
    KLOG_SCOPE();
    return CleanSimple_Kit::Speed_Store(EMotorParamType::Wiper_Origin, m_speed_wiper);
}

bool CleanSimpleConfig_Control::Thread_verify_action_x(const SItemParam_X& row)
{
    KLOG_SCOPE();
    const float prepare = row.headPrepare.float_get(0.0f);
    const float wipe = row.headWipe.float_get(0.0f);
    // The worker holds its own copy and values only; the process keeps it, so that the program's
    // end waits for it before the stack goes.
    const bool started = PageWorkers::Start("CleanSimpleConfig X verify", [record = row.record, prepare, wipe] {
        CleanSimple_Kit::Verify_InCleanStatus("the X verify", [&] { return verify_action_x(record, prepare, wipe); });
    });
    if (!started)
        KLOG(Error) << "failure: the X verify did not start";
    return started;
}

bool CleanSimpleConfig_Control::Home_X(const SMotorParam& profile)
{
    KLOG_SCOPE();
    CleanSimple_Kit::Motion_Observe("the X homing", 0, true);
    const bool homed = TarnovelHelper::Motor2Origin_X(false, false, profile, true);
    if (!homed)
        KLOG(Error) << "failure: X was not homed";
    return homed;
}

int CleanSimpleConfig_Control::PulseCount_X(float distance_mm)
{
    const int64_t magnitude = std::llabs(static_cast<int64_t>(GC_Helper::mm_2_pixel_X(distance_mm)));
    // A USB link counts motor pulses, the packet link pixels.
    if (Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork)
        return static_cast<int>(std::trunc(static_cast<double>(magnitude) * GC_Helper::AxisParam().AxisCommon_x().gearRatio));
    return static_cast<int>(magnitude);
}

bool CleanSimpleConfig_Control::Move_X(float distance_mm, bool prepare)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Clean, request.motorParam))
    {
        KLOG(Error) << "failure: no X cleaning motor record";
        return false;
    }
    request.motorParam.pulseCount = PulseCount_X(distance_mm);
    request.motorIds = {request.motorParam.motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = prepare;
    CleanSimple_Kit::Motion_Observe("the X move", request.motorParam.pulseCount, prepare);
    if (!TarnovelHelper::Move_Dir_X(request, false))
    {
        KLOG(Error) << "failure: the X move of " << request.motorParam.pulseCount << " pulses";
        return false;
    }
    return true;
}

bool CleanSimpleConfig_Control::verify_action_x(const CPWCParam_WipeInk&, float headPrepare_mm, float headWipe_mm)
{
    KLOG_SCOPE();
    SMotorParam home;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Clean, home))
    {
        KLOG(Error) << "failure: no X cleaning motor record";
        return false;
    }
    if (!Home_X(home))
        return false;
    bool moved = false;
    if (headPrepare_mm > 0.0f)
    {
        if (!Move_X(headPrepare_mm, true))
            return false;
        moved = true;
    }
    CTiberonClock::Sleep_ms(CleanSimple_Pause_ms);
    if (headWipe_mm > 0.0f && !Move_X(headWipe_mm, !moved))
        return false;
    return Home_X(home);
}

bool CleanSimpleConfig_Control::verify_action_wiper(const SItemParam_Wiper& row)
{
    KLOG_SCOPE();
    const int32_t brush = row.brushPosition.int32_get(0);
    return CleanSimple_Kit::Verify_InCleanStatus("the wiper verify", [brush] {
        const auto home = [] {
            return CleanSimple_Kit::Motion_Bounded("the wiper homing", EMotorId::Wiper, 0, [] { return TarnovelHelper::Motor2Origin(EMotorId::Wiper, false, false); });
        };
        if (!home())
            return false;
        if (brush > 0)
        {
            SParam_MoveByDir request;
            if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Wiper_Origin, request.motorParam))
            {
                KLOG(Error) << "failure: no wiper motor record";
                return false;
            }
            request.motorParam.pulseCount = brush;
            request.motorIds = {EMotorId::Wiper};
            request.generalDir = EDirectionGeneral::Positive;
            request.switchStatus = false;
            request.prepareMove = false;
            if (!CleanSimple_Kit::Motion_Bounded("the wiper move", EMotorId::Wiper, brush, [request] { return TarnovelHelper::Move_Dir(request, false); }))
                return false;
        }
        CTiberonClock::Sleep_ms(CleanSimple_Pause_ms);
        return home();
    });
}
