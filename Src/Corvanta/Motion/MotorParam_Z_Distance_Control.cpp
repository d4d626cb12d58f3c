/*
 * Shows two stored Z lengths in edits and writes an edit back to the axis record when it loses the
 * focus with a changed value. The button is a second way to set the limit: it takes the reported
 * position, stores it and then shows it. Both lengths live in the same record, so a write copies
 * the whole record, changes one field and sets it again, which keeps the other fields. What counts
 * as shown moves on only after the store has accepted the new value.
 */
#include "MotorParam_Z_Distance_Control.h"

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"

MotorParam_Z_Distance_Control::MotorParam_Z_Distance_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Z_Distance_Control::~MotorParam_Z_Distance_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_originOffset_Label, m_originOffset_cur_Control, m_limitPos_Label, m_limitPos_cur_Control,
                                       m_button_CurrentPos2MaxPos, m_groupBox);
}

bool MotorParam_Z_Distance_Control::Initialize()
{
    KLOG_SCOPE();
    // The layout step is skipped when a control is missing, so the grid is never built from an
    // incomplete set. Notifier_Add below is reached only by a complete page, while the destructor
    // calls Notifier_Remove in either case.
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Notifier_Add();
    return true;
}

bool MotorParam_Z_Distance_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({114, 311}));
    if (!m_groupBox ||
        !MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({255, 296}), m_originOffset_Label, m_originOffset_cur_Control, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    // The value object is bound to the edit, so this has to follow row_create, which fills the
    // pointer.
    m_originOffset_Value = EditShownValue(m_originOffset_cur_Control, EditShownValue::Form_Length(2));
    m_originOffset_Value.show_float(GC_Helper::AxisParam().AxisCommon_z().curOriginOffset_mm);
    if (!Initialize_Control_limitPos())
        return false;
    m_button_CurrentPos2MaxPos = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({482, 88, 328}));
    if (!m_button_CurrentPos2MaxPos)
    {
        KLOG(Error) << "failure: button";
        return false;
    }
    return true;
}

bool MotorParam_Z_Distance_Control::Initialize_Control_limitPos()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
        texts.StringConnect({L"Z", texts.StringResource(257), texts.StringResource(328)}));
    if (!MotionPage_Kit::row_create(m_pm, text, m_limitPos_Label, m_limitPos_cur_Control, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_limitPos_Value = EditShownValue(m_limitPos_cur_Control, EditShownValue::Form_Length(2));
    // The result goes up through Initialize_Control, so a limit that cannot be shown fails the
    // build of the page.
    return m_limitPos_Value.show_float(GC_Helper::AxisParam().AxisCommon_z().zLimitPos_mm);
}

bool MotorParam_Z_Distance_Control::Initialize_Layout()
{
    // Three columns, because the limit row brings a label, an edit and a button; the origin row
    // brings only the first two.
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    MotionPage_Kit::distanceRow_layout(m_grid, m_originOffset_Label, m_originOffset_cur_Control);
    MotionPage_Kit::limitRow_layout(m_grid, m_limitPos_Label, m_limitPos_cur_Control, m_button_CurrentPos2MaxPos);
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    return true;
}

void MotorParam_Z_Distance_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Losing the focus is the moment of commitment: typing alone stores nothing.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_originOffset_cur_Control)
            m_originOffset_cur_Control_valueChanged();
        else if (msg.pSender == m_limitPos_cur_Control)
            m_limitPos_cur_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_CurrentPos2MaxPos)
        m_button_CurrentPos2MaxPos_clicked();
}

bool MotorParam_Z_Distance_Control::limitPos_2_ConfigFile(float mm)
{
    KLOG_SCOPE();
    // A local copy: the new limit reaches the store only through AxisCommon_z_Set, and the other
    // fields go back as they were read.
    SAxisCommon_Z record = GC_Helper::AxisParam().AxisCommon_z();
    record.zLimitPos_mm = mm;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(record, true))
    {
        KLOG(Error) << "failure: the Z limit was not stored";
        return false;
    }
    return true;
}

bool MotorParam_Z_Distance_Control::m_limitPos_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    // An untouched edit counts as success and writes nothing, so passing through the field costs
    // no save.
    if (!m_limitPos_Value.changed())
        return true;
    const float mm = m_limitPos_Value.float_get(0.0f);
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only after a successful store. After a failure the typed text is not accepted as the
    // shown value.
    m_limitPos_Value.accept_float(mm);
    return true;
}

bool MotorParam_Z_Distance_Control::m_originOffset_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_originOffset_Value.changed())
        return true;
    SAxisCommon_Z record = GC_Helper::AxisParam().AxisCommon_z();
    record.curOriginOffset_mm = m_originOffset_Value.float_get(0.0f);
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(record, true))
    {
        KLOG(Error) << "failure: the Z origin offset was not stored";
        return false;
    }
    m_originOffset_Value.accept_float(record.curOriginOffset_mm);
    return true;
}

bool MotorParam_Z_Distance_Control::m_button_CurrentPos2MaxPos_clicked()
{
    KLOG_SCOPE();
    // Without a reported position the click ends here, and both the stored limit and the edit keep
    // their values.
    const std::optional<float> reported = MotionPage_Kit::reportedPosition([] { return AutoReportValue_Help::MotorPos_z_mm(); });
    if (!reported)
        return false;
    const float mm = *reported;
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Store first, then show, so the edit never displays a reported limit that the store refused.
    // show_float is needed because the edit does not hold this number yet; after typing it does,
    // and accept_float is enough.
    m_limitPos_Value.show_float(mm);
    return true;
}
