/*
 * Edits the speed and acceleration of the X motions, one row of label, edit and remembered value
 * for each figure. The constructor builds nothing; Initialize must follow, and fills m_rows
 * through row_build before laying out the rows that exist. From then on a lost focus travels from
 * Notify through Notify_KillFocus to row_store, which converts the text to X pixels, saves one
 * profile field and, for the print motions, pushes it to the board. The builder and the handler of
 * a row must name the same row, profile type and field, otherwise an edit would show one value and
 * store another.
 */
#include "MotorParam_X_Move_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "Config2Board.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"

namespace
{
std::wstring xMove_perSecond(const std::wstring& text)
{
    // The helper appends the unit to its argument in place, so it works on a copy and the caller's
    // text stays as it was.
    std::wstring copy = text;
    GeneralUnitHelper::AddCurrentUnitAbbreviation_per_Second(copy);
    return copy;
}

// All acceleration rows share this caption; which motion a row belongs to shows only from the
// speed row beside it in the grid.
std::wstring xMove_accText()
{
    return MotionPage_Kit::text_length({6, 114});
}
} // namespace

MotorParam_X_Move_Control::MotorParam_X_Move_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_X_Move_Control::~MotorParam_X_Move_Control()
{
    // Notifications end first, so that no lost focus is handled while the rows are being
    // discarded.
    Notifier_Remove();
    // Rows that were never built, such as the CCD pair when the scan is disabled, pass null
    // pointers here.
    for (SRow& row : m_rows)
        MotionPage_Kit::discard_unparented(row.label, row.edit);
    MotionPage_Kit::discard_unparented(m_groupBox);
}

bool MotorParam_X_Move_Control::Initialize()
{
    KLOG_SCOPE();
    m_groupBox = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Must follow the creation of the rows, because the layout leaves out each row whose controls
    // do not exist yet.
    Initialize_Layout();
    m_groupBox->Add(m_grid);
    // Sizes pass outwards: the grid was fixed in Initialize_Layout, the group box is fitted to the
    // grid, and the page then takes the size of the group box.
    DUI_Helper::adjust_fixed_size(m_groupBox, m_grid->PreferredContainerSize());
    Add(m_groupBox);
    DUI_Helper::set_fixed_size(this, SIZE{m_groupBox->GetFixedWidth(), m_groupBox->GetFixedHeight()});
    // Last, so that a lost focus is handled only once every row holds its stored value.
    Notifier_Add();
    return true;
}

bool MotorParam_X_Move_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({278, 311}));
    // The chain stops at the first failure; the rows after it stay null, and those already built
    // are left to the destructor.
    if (!m_groupBox || !Initialize_Control_speed_manualMove() || !Initialize_Control_accDistance_manualMove_pulse() ||
        !Initialize_Control_speed_printReturn_pulse() || !Initialize_Control_accDistance_printReturn_pulse() ||
        !Initialize_Control_speed_printBefore_pulse() || !Initialize_Control_accDistance_printBefore_pulse())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Without the CCD scan this is a complete page: the last two rows keep null pointers, and
    // Initialize_Layout skips them.
    if (!GC_Helper::AxisParam().AxisCommon_x().ccdScan_enable)
        return true;
    if (!Initialize_Control_CCDscan_pulse() || !Initialize_Control_accDistance_CCDscan_pulse())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Builds one row for either kind of figure: the member pointer picks the profile field, so speed
// and acceleration share the same reading and conversion. A missing profile fails the row instead
// of showing a zero.
bool MotorParam_X_Move_Control::row_build(SRow& row, const std::wstring& text, bool plainEdit, EMotorParamType type,
                                          int32_t SMotorParam::*field)
{
    KLOG_SCOPE();
    row.label = DUI_Helper::label_create(m_pm, text, true);
    // The casts give both branches the common type CEditUI, which the conditional operator needs.
    row.edit = plainEdit ? static_cast<DuiLib::CEditUI*>(EditUI_Custom::create_instance(m_pm))
                         : static_cast<DuiLib::CEditUI*>(DUI_Helper::editBox_create(m_pm, true));
    if (!row.label || !row.edit)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, row.label);
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(type);
        return false;
    }
    // The tracker must be bound to the edit before it can show a value and remember it as
    // unchanged.
    row.value = EditShownValue(row.edit, EditShownValue::Form_Length(2));
    // The field holds X pixels, and row_store converts the other way before saving.
    return row.value.show_float(GC_Helper::pixel_2_mm_X(profile.*field));
}

bool MotorParam_X_Move_Control::Initialize_Control_speed_manualMove()
{
    // Manual moves have no profile of their own here: this row edits the X_Origin profile.
    return row_build(m_rows[Row_SpeedManual], xMove_perSecond(CC_LocalString().StringConnect({253, 411})), false,
                     EMotorParamType::X_Origin, &SMotorParam::maxFreq);
}

bool MotorParam_X_Move_Control::Initialize_Control_accDistance_manualMove_pulse()
{
    // Despite its name, accTime_ms is handled as a distance in X pixels, by the same conversion as
    // the speed.
    return row_build(m_rows[Row_AccManual], xMove_accText(), true, EMotorParamType::X_Origin, &SMotorParam::accTime_ms);
}

bool MotorParam_X_Move_Control::Initialize_Control_speed_printReturn_pulse()
{
    return row_build(m_rows[Row_SpeedPrintReturn], xMove_perSecond(CC_LocalString().StringConnect({346, 411})), false,
                     EMotorParamType::X_PrintReturn, &SMotorParam::maxFreq);
}

bool MotorParam_X_Move_Control::Initialize_Control_accDistance_printReturn_pulse()
{
    return row_build(m_rows[Row_AccPrintReturn], xMove_accText(), true, EMotorParamType::X_PrintReturn, &SMotorParam::accTime_ms);
}

bool MotorParam_X_Move_Control::Initialize_Control_speed_printBefore_pulse()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // Two captions are joined by a slash because one X_PrintPass speed answers for both.
    const std::wstring text =
        texts.StringConnect({texts.StringConnect({36, 411}), std::wstring(L"/"), texts.StringConnect({402, 339, 411})});
    return row_build(m_rows[Row_SpeedPrintBefore], xMove_perSecond(text), false, EMotorParamType::X_PrintPass, &SMotorParam::maxFreq);
}

bool MotorParam_X_Move_Control::Initialize_Control_accDistance_printBefore_pulse()
{
    return row_build(m_rows[Row_AccPrintBefore], xMove_accText(), true, EMotorParamType::X_PrintPass, &SMotorParam::accTime_ms);
}

bool MotorParam_X_Move_Control::Initialize_Control_CCDscan_pulse()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    return row_build(m_rows[Row_SpeedCcd], xMove_perSecond(texts.StringConnect({std::wstring(L"CCD"), texts.StringConnect({388, 411})})),
                     false, EMotorParamType::X_CcdScan, &SMotorParam::maxFreq);
}

bool MotorParam_X_Move_Control::Initialize_Control_accDistance_CCDscan_pulse()
{
    return row_build(m_rows[Row_AccCcd], xMove_accText(), true, EMotorParamType::X_CcdScan, &SMotorParam::accTime_ms);
}

bool MotorParam_X_Move_Control::Initialize_Layout()
{
    // Four columns put a speed row and the acceleration row after it on one line: six rows make
    // three lines, eight make four. This relies on ERow listing speed and acceleration in turn, so
    // a new entry between them would shift the pairs.
    m_grid = new GridLayoutUI(4);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    for (SRow& row : m_rows)
    {
        if (!row.label || !row.edit)
            continue;
        m_grid->AddData(row.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        m_grid->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    return true;
}

void MotorParam_X_Move_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
}

bool MotorParam_X_Move_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    // Has to come first: without the CCD scan the last two edit pointers are null, and a null
    // sender would match one of them.
    if (!sender)
        return true;
    // The names compared here are references to the edit pointers inside m_rows, so they follow
    // whatever row_build put there. Only the two CCD branches return the result of the store; for
    // the others a failure shows in the log.
    if (sender == m_speed_manualMove_pulse_Control)
        m_speed_manualMove_pulse_Control_valueChanged();
    else if (sender == m_speed_printReturn_pulse_Control)
        m_speed_printReturn_pulse_Control_valueChanged();
    else if (sender == m_speed_printBefore_pulse_Control)
        m_speed_printBefore_pulse_Control_valueChanged();
    else if (sender == m_accelerate_manualMove_pulse_Control)
        m_accelerate_manualMove_pulse_Control_valueChanged();
    else if (sender == m_accelerate_printReturn_pulse_Control)
        m_accelerate_printReturn_pulse_Control_valueChanged();
    else if (sender == m_accelerate_printBefore_pulse_Control)
        m_accelerate_printBefore_pulse_Control_valueChanged();
    else if (sender == m_speed_CCDscan_pulse_Control)
        return row_store(m_rows[Row_SpeedCcd], EMotorParamType::X_CcdScan, &SMotorParam::maxFreq, EPush::None);
    else if (sender == m_accelerate_CCDscan_pulse_Control)
        return row_store(m_rows[Row_AccCcd], EMotorParamType::X_CcdScan, &SMotorParam::accTime_ms, EPush::None);
    return true;
}

// Works in a fixed order: store the field, push it, then accept the shown value. A failure at any
// step leaves the edit marked as changed, so the next lost focus tries again.
bool MotorParam_X_Move_Control::row_store(SRow& row, EMotorParamType type, int32_t SMotorParam::*field, EPush push)
{
    KLOG_SCOPE();
    // Left as shown: the stored value stands; nothing is written or pushed.
    if (!row.value.changed())
        return true;
    const int32_t pixels = GC_Helper::mm_2_pixel_X(row.value.float_get(0.0f));
    if (!MotionPage_Kit::profile_field_store(type, field, pixels))
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::wstring error;
    bool pushed = true;
    // The push calls receive no value, only a string for an error text, so the new figure must
    // already be stored when they run.
    switch (push)
    {
    case EPush::None:
        break;
    case EPush::PrintSpeed:
        pushed = Config2Board::Config2Board_Print_Speed(error);
        break;
    case EPush::PrintReturnSpeed:
        pushed = Config2Board::Config2Board_PrintReturn_Speed(error);
        break;
    case EPush::SpeedupTime:
        pushed = Config2Board::Config2Board_PrintReturn_SpeedupTime(error);
        break;
    }
    if (!pushed)
    {
        KLOG(Error) << "failure: the board did not take the stored X speed";
        // The stored profile keeps the new value although the push failed; the edit is not
        // accepted, so a later lost focus stores and pushes it once more.
        return false;
    }
    // The accepted value is the one that was stored, not the one typed. If a pixel were 0.1 mm,
    // 12.34 mm would be stored as 123 pixels and accepted as 12.3 mm.
    row.value.accept_float(GC_Helper::pixel_2_mm_X(pixels));
    return true;
}

bool MotorParam_X_Move_Control::m_speed_manualMove_pulse_Control_valueChanged()
{
    // Manual-move values are only stored; neither of the two handlers pushes anything.
    return row_store(m_rows[Row_SpeedManual], EMotorParamType::X_Origin, &SMotorParam::maxFreq, EPush::None);
}

bool MotorParam_X_Move_Control::m_accelerate_manualMove_pulse_Control_valueChanged()
{
    return row_store(m_rows[Row_AccManual], EMotorParamType::X_Origin, &SMotorParam::accTime_ms, EPush::None);
}

bool MotorParam_X_Move_Control::m_speed_printReturn_pulse_Control_valueChanged()
{
    return row_store(m_rows[Row_SpeedPrintReturn], EMotorParamType::X_PrintReturn, &SMotorParam::maxFreq, EPush::PrintReturnSpeed);
}

bool MotorParam_X_Move_Control::m_accelerate_printReturn_pulse_Control_valueChanged()
{
    // Both print accelerations use the SpeedupTime push, while each print speed has a push of its
    // own.
    return row_store(m_rows[Row_AccPrintReturn], EMotorParamType::X_PrintReturn, &SMotorParam::accTime_ms, EPush::SpeedupTime);
}

bool MotorParam_X_Move_Control::m_speed_printBefore_pulse_Control_valueChanged()
{
    return row_store(m_rows[Row_SpeedPrintBefore], EMotorParamType::X_PrintPass, &SMotorParam::maxFreq, EPush::PrintSpeed);
}

bool MotorParam_X_Move_Control::m_accelerate_printBefore_pulse_Control_valueChanged()
{
    return row_store(m_rows[Row_AccPrintBefore], EMotorParamType::X_PrintPass, &SMotorParam::accTime_ms, EPush::SpeedupTime);
}
