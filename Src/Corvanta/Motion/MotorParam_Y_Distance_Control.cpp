/*
 * Shows lengths from the stored Y axis record and writes each one back when its edit loses the
 * focus. Each edit is paired with an EditShownValue, which remembers the value behind the text and
 * tells whether the operator changed it. The two calibration lengths share length_store, while the
 * limit goes through limitPos_2_ConfigFile, whether it was typed or taken from the reported
 * position. The limit row and its button exist only with an origin sensor.
 */
#include "MotorParam_Y_Distance_Control.h"

#include <cmath>

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliInfo_Step.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"

MotorParam_Y_Distance_Control::MotorParam_Y_Distance_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y_Distance_Control::~MotorParam_Y_Distance_Control()
{
    Notifier_Remove();
    // The controls are listed one by one because a failed Initialize can leave some created but
    // not yet placed in a grid.
    MotionPage_Kit::discard_unparented(m_yOriginOffset_Label, m_yOriginOffset_cur_Control, m_yOriginNegativeCali_Label,
                                       m_yOriginNegativeCali_cur_Control, m_limitPos_Label, m_limitPos_cur_Control,
                                       m_button_CurrentPos2MaxPos, m_groupBox);
}

bool MotorParam_Y_Distance_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    Notifier_Add();
    return true;
}

bool MotorParam_Y_Distance_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({114, 311}));
    // The chain stops at the first failure, so the controls after it stay null. The shown values
    // are therefore bound only below, once both edits are known to exist.
    if (!m_groupBox ||
        !MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({255, 296}), m_yOriginOffset_Label, m_yOriginOffset_cur_Control,
                                    false) ||
        !MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({375, 255, 51}), m_yOriginNegativeCali_Label,
                                    m_yOriginNegativeCali_cur_Control, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_yOriginOffset_Value = EditShownValue(m_yOriginOffset_cur_Control, EditShownValue::Form_Length(2));
    m_yOriginOffset_Value.show_float(y.originOffset_mm);
    m_yOriginNegativeCali_Value = EditShownValue(m_yOriginNegativeCali_cur_Control, EditShownValue::Form_Length(2));
    m_yOriginNegativeCali_Value.show_float(y.yOriginNegativeCali_mm);
    if (!Initialize_Control_limitPos())
        return false;
    // Initialize_Control_limitPos tests the same flag, so the limit row and its button are either
    // both wanted or both left out. A page without the sensor is complete at this point, not
    // failed.
    if (!y.originSensor_enable)
        return true;
    m_button_CurrentPos2MaxPos = ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({482, 88, 328}));
    if (!m_button_CurrentPos2MaxPos)
    {
        KLOG(Error) << "failure: button";
        return false;
    }
    return true;
}

bool MotorParam_Y_Distance_Control::Initialize_Control_limitPos()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    if (!y.originSensor_enable)
        return true;
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
        texts.StringConnect({L"Y", texts.StringResource(257), texts.StringResource(328)}));
    if (!MotionPage_Kit::row_create(m_pm, text, m_limitPos_Label, m_limitPos_cur_Control, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_limitPos_Value = EditShownValue(m_limitPos_cur_Control, EditShownValue::Form_Length(2));
    return m_limitPos_Value.show_float(y.yLimitPos_mm);
}

bool MotorParam_Y_Distance_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    DuiLib::CLabelUI* empties[] = {
        MotionPage_Kit::distanceRow_layout(m_grid, m_yOriginOffset_Label, m_yOriginOffset_cur_Control),
        MotionPage_Kit::distanceRow_layout(m_grid, m_yOriginNegativeCali_Label, m_yOriginNegativeCali_cur_Control),
    };
    // Without an origin sensor all three pointers are null and the grid ends after its two
    // calibration rows.
    if (m_limitPos_Label && m_limitPos_cur_Control && m_button_CurrentPos2MaxPos)
        MotionPage_Kit::limitRow_layout(m_grid, m_limitPos_Label, m_limitPos_cur_Control, m_button_CurrentPos2MaxPos);
    else
    {
        // Without the button nothing widens the third column: its empty cells keep a width of their own.
        for (DuiLib::CLabelUI* empty : empties)
            if (empty)
                empty->SetFixedWidth(1);
    }
    return true;
}

void MotorParam_Y_Distance_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The limit edit and the button are null without an origin sensor. A null sender would compare
    // equal to them and start their handlers, so it is turned away first.
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender == m_yOriginOffset_cur_Control)
            m_yOriginOffset_cur_Control_valueChanged();
        else if (msg.pSender == m_limitPos_cur_Control)
            m_limitPos_cur_Control_valueChanged();
        else if (msg.pSender == m_yOriginNegativeCali_cur_Control)
            m_yOriginNegativeCali_cur_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_CurrentPos2MaxPos)
        m_button_CurrentPos2MaxPos_clicked();
}

bool MotorParam_Y_Distance_Control::limitPos_2_ConfigFile(float& mm)
{
    KLOG_SCOPE();
    // The whole record is copied, one field changed and the record written back, so the other Y
    // settings keep their values.
    SAxisCommon_Y record = GC_Helper::AxisParam().AxisCommon_y();
    // A factor not above 0 gives no finite bound: the length is stored as it is.
    const double pulsesPerInch = GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y);
    if (pulsesPerInch > 0.0)
    {
        // Pulses divided by pulses per inch give inches, and 25.4 turns them into millimetres.
        // With 25400 pulses per inch the bound is 2147479.551 mm, which a float holds as
        // 2147479.5; a typed 3000000 becomes that value, while 1500 passes unchanged. A very small
        // factor can make the division overflow to infinity, and then the length is not clamped.
        const double bound = MaxPulses / pulsesPerInch * 25.4;
        if (std::isfinite(bound) && mm >= static_cast<float>(bound))
            mm = static_cast<float>(bound);
    }
    record.yLimitPos_mm = mm;
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(record, true))
    {
        KLOG(Error) << "failure: the Y limit was not stored";
        return false;
    }
    return true;
}

bool MotorParam_Y_Distance_Control::length_store(EditShownValue& value, float SAxisCommon_Y::*field)
{
    KLOG_SCOPE();
    // Leaving an edit without changing it must not write: the text may be a rounded form of the
    // stored length, and saving it would lose the exact value.
    if (!value.changed())
        return true;
    SAxisCommon_Y record = GC_Helper::AxisParam().AxisCommon_y();
    record.*field = value.float_get(0.0f);
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(record, true))
    {
        KLOG(Error) << "failure: the Y distance was not stored";
        return false;
    }
    // Only a successful save makes the typed length the new reference. After a failed one the old
    // reference stays, so leaving the edit again can try the save once more.
    value.accept_float(record.*field);
    return true;
}

bool MotorParam_Y_Distance_Control::m_yOriginOffset_cur_Control_valueChanged()
{
    // The member pointer selects the field that length_store replaces; nothing else differs
    // between the two calibration edits.
    return length_store(m_yOriginOffset_Value, &SAxisCommon_Y::originOffset_mm);
}

bool MotorParam_Y_Distance_Control::m_yOriginNegativeCali_cur_Control_valueChanged()
{
    return length_store(m_yOriginNegativeCali_Value, &SAxisCommon_Y::yOriginNegativeCali_mm);
}

bool MotorParam_Y_Distance_Control::m_limitPos_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_limitPos_Value.changed())
        return true;
    float mm = m_limitPos_Value.float_get(0.0f);
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A clamped length shows at once.
    m_limitPos_Value.show_float(mm);
    return true;
}

bool MotorParam_Y_Distance_Control::m_button_CurrentPos2MaxPos_clicked()
{
    KLOG_SCOPE();
    const std::optional<unsigned> pulses = MotionPage_Kit::reportedPosition([] { return AutoReportValue_Help::MotorPos_y(); });
    // Without a position to take, the stored limit and the edit both stay as they are.
    if (!pulses)
        return false;
    float mm = GC_Helper::pulse_2_mm_Y(static_cast<int>(*pulses));
    if (!limitPos_2_ConfigFile(mm))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Shows the length as limitPos_2_ConfigFile left it, clamped if need be. The edit then stands
    // for the stored limit, and a later loss of focus does not write it again.
    m_limitPos_Value.show_float(mm);
    return true;
}
