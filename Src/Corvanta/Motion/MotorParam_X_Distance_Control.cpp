/*
 * Shows two X lengths in edits and writes them back when an edit loses the focus. The origin
 * offset goes through a shared store helper, while the limit goes to the board first and then to
 * the axis record, whether it was typed or taken from the reported carriage position by the
 * button. Initialize must run once after construction, since it creates the controls, lays them
 * out and only then registers for messages.
 */
#include "MotorParam_X_Distance_Control.h"

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"

MotorParam_X_Distance_Control::MotorParam_X_Distance_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_X_Distance_Control::~MotorParam_X_Distance_Control()
{
    Notifier_Remove();
    // Covers a set-up that stopped halfway: controls created before the failure were never placed
    // in the grid, so no parent would release them.
    MotionPage_Kit::discard_unparented(m_xOriginOffset_Label, m_xOriginOffset_cur_Control, m_limitPos_Label, m_limitPos_cur_Control,
                                       m_button_CurrentPos2MaxPos, m_groupBox);
}

bool MotorParam_X_Distance_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    // Registered last, so no message arrives before the controls and their shown values exist.
    Notifier_Add();
    return true;
}

bool MotorParam_X_Distance_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({114, 311}));
    const std::wstring limitText = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
        texts.StringConnect({L"X", texts.StringResource(257), texts.StringResource(328)}));
    // The checks run from left to right and stop at the first failure, so the controls after it
    // stay null.
    if (!m_groupBox || !MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({255, 296}), m_xOriginOffset_Label, m_xOriginOffset_cur_Control) ||
        !MotionPage_Kit::row_create(m_pm, limitText, m_limitPos_Label, m_limitPos_cur_Control))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_button_CurrentPos2MaxPos = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({482, 88, 328}));
    if (!m_button_CurrentPos2MaxPos)
    {
        KLOG(Error) << "failure: button";
        return false;
    }
    // Each value object is bound to its edit, so this has to follow the creation of the edits and
    // precede the first show_float.
    m_xOriginOffset_Value = EditShownValue(m_xOriginOffset_cur_Control, EditShownValue::Form_Length(2));
    m_limitPos_Value = EditShownValue(m_limitPos_cur_Control, EditShownValue::Form_Length(2));
    // The two lengths live in different records: the offset in the print settings, the limit in
    // the axis parameters.
    m_xOriginOffset_Value.show_float(GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm);
    m_limitPos_Value.show_float(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm);
    return true;
}

void MotorParam_X_Distance_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    MotionPage_Kit::distanceRow_layout(m_grid, m_xOriginOffset_Label, m_xOriginOffset_cur_Control);
    MotionPage_Kit::limitRow_layout(m_grid, m_limitPos_Label, m_limitPos_cur_Control, m_button_CurrentPos2MaxPos);
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
}

void MotorParam_X_Distance_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_xOriginOffset_cur_Control)
            m_xOriginOffset_cur_Control_valueChanged();
        else if (msg.pSender == m_limitPos_cur_Control)
            m_limitPos_cur_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_CurrentPos2MaxPos)
        m_button_CurrentPos2MaxPos_clicked();
}

bool MotorParam_X_Distance_Control::limitPos_2_ConfigFile(float mm)
{
    KLOG_SCOPE();
    // The board decides first: when it refuses, the stored limit stays as it was.
    if (!DCC_Helper::LimitPos_X_mm_Set(mm))
    {
        KLOG(Error) << "failure: the board refused the X limit";
        return false;
    }
    // The whole record is read and written back with one field replaced, so the other X settings
    // keep their values.
    SAxisCommon_X record = GC_Helper::AxisParam().AxisCommon_x();
    record.xLimitPos_mm = mm;
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(record, true))
    {
        KLOG(Error) << "failure: the X limit was not stored";
        return false;
    }
    return true;
}

bool MotorParam_X_Distance_Control::m_xOriginOffset_cur_Control_valueChanged()
{
    return MotionPage_Kit::xOriginOffset_store(m_xOriginOffset_Value);
}

bool MotorParam_X_Distance_Control::m_limitPos_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    // Leaving the edit without a change counts as success and sends nothing to the board. After a
    // change to 300, for example, 300 goes to the board, then into the record, and is then
    // accepted as the shown value.
    if (!m_limitPos_Value.changed())
        return true;
    const float mm = m_limitPos_Value.float_get(0.0f);
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only when both the board and the store took the value, so a failed attempt is never
    // accepted as the shown one.
    m_limitPos_Value.accept_float(mm);
    return true;
}

bool MotorParam_X_Distance_Control::m_button_CurrentPos2MaxPos_clicked()
{
    KLOG_SCOPE();
    const std::optional<unsigned> pixels =
        MotionPage_Kit::reportedPosition([] { return AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr); });
    // Without a reported position the limit, the store and the edit all stay untouched.
    if (!pixels)
        return false;
    // The position is reported in pixels, but the limit is kept in millimetres, so it is converted
    // before the common writer is called.
    const float mm = GC_Helper::pixel_2_mm_X(static_cast<int>(*pixels));
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // This value did not come from the edit, so the text itself has to be replaced, and only once
    // the limit is stored.
    m_limitPos_Value.show_float(mm);
    return true;
}
