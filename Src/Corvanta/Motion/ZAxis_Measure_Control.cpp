#include "ZAxis_Measure_Control.h"

#include "AutoReportValue_Help.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Serialize_DeviceDrive.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"
#include "UiThread.h"
#include "ZAxis_Helper.h"

namespace
{
ZAxis_Measure_Control::MeasureStart zMeasure_startVe1 = &TarnovelHelper::MeasureHeight_Ve1;
ZAxis_Measure_Control::MeasureStart zMeasure_startVe2 = &TarnovelHelper::MeasureHeight_Ve2;

// A label sized to its text.
DuiLib::CLabelUI* zMeasure_label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    if (label)
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

std::wstring zMeasure_lengthText(const std::wstring& text)
{
    return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text);
}
} // namespace

void ZAxis_Measure_Control::MeasureStart_Test_Set(MeasureStart ve1, MeasureStart ve2)
{
    zMeasure_startVe1 = ve1 ? ve1 : &TarnovelHelper::MeasureHeight_Ve1;
    zMeasure_startVe2 = ve2 ? ve2 : &TarnovelHelper::MeasureHeight_Ve2;
}

ZAxis_Measure_Control::ZAxis_Measure_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

ZAxis_Measure_Control::~ZAxis_Measure_Control()
{
    UnInitialize();
}

bool ZAxis_Measure_Control::Initialize()
{
    KLOG_SCOPE();
    Initialize_Control();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    if (m_grid)
    {
        DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
        Add(m_grid);
    }
    Notifier_Add();
    if (!CM_Helper::Callback_Add(this, &ZAxis_Measure_Control::Message_Callback))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    m_callbackAdded = true;
    return true;
}

bool ZAxis_Measure_Control::UnInitialize()
{
    KLOG_SCOPE();
    // The callback first: a message 49 arriving now must find no page to post for.
    bool removed = true;
    if (m_callbackAdded)
    {
        m_callbackAdded = false;
        removed = CM_Helper::Callback_Remove(this, &ZAxis_Measure_Control::Message_Callback);
    }
    Notifier_Remove();
    if (!removed)
    {
        KLOG(Error) << "failure: the bus callback was not registered";
        return false;
    }
    return true;
}

bool ZAxis_Measure_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({27, 258, 189}));
    const std::wstring point = texts.StringResource(328);
    m_x_Label = zMeasure_label(m_pm, zMeasure_lengthText(texts.StringConnect({L"X", point})));
    m_x_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_y_Label = zMeasure_label(m_pm, zMeasure_lengthText(texts.StringConnect({L"Y", point})));
    m_y_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_z_Label = zMeasure_label(m_pm, zMeasure_lengthText(texts.StringConnect({L"Z", point})));
    m_z_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_drive_Label = zMeasure_label(m_pm, texts.StringResource(327));
    std::vector<std::wstring> drives{L""};
    for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
        drives.push_back(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK));
    m_drive_Combo = ComboUI_Custom::create_instance(m_pm, drives);
    m_printHeight_Label = zMeasure_label(m_pm, zMeasure_lengthText(texts.StringConnect({339, 189})));
    m_printHeight_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_printOffset_Label = zMeasure_label(m_pm, zMeasure_lengthText(texts.StringConnect({258, 296, 485})));
    m_printOffset_Edit = DUI_Helper::editBox_create(m_pm, true);
    m_button_MeasureHeight = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(422));
    m_moveToPoint_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({27, 258}));
    if (!m_title || !m_x_Label || !m_x_Edit || !m_y_Label || !m_y_Edit || !m_z_Label || !m_z_Edit || !m_drive_Label || !m_drive_Combo ||
        !m_printHeight_Label || !m_printHeight_Edit || !m_printOffset_Label || !m_printOffset_Edit || !m_button_MeasureHeight ||
        !m_moveToPoint_CheckBox)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    m_printHeight_Edit->SetEnabled(false);
    m_x_Value = EditShownValue(m_x_Edit, EditShownValue::Form_Length(2));
    m_y_Value = EditShownValue(m_y_Edit, EditShownValue::Form_Length(2));
    m_z_Value = EditShownValue(m_z_Edit, EditShownValue::Form_Length(2));
    m_printHeight_Value = EditShownValue(m_printHeight_Edit, EditShownValue::Form_Length(2));
    m_printOffset_Value = EditShownValue(m_printOffset_Edit, EditShownValue::Form_Length(2));
    // Shown once: a store does not show it again.
    m_printOffset_Value.show_float(GC_Helper::AxisParam().AxisCommon_z().measureOffset_mm);
    Update_ConfigFile_2_UI();
    return true;
}

void ZAxis_Measure_Control::Initialize_Layout()
{
    if (!m_title)
        return;
    constexpr int Fill = GridLayoutHAlignment_Fill;
    constexpr int VFill = GridLayoutVAlignment_Fill;
    m_grid = ZAxis_Helper::grid_create(4, m_title);
    ZAxis_Helper::cells_add(m_grid, {m_x_Label, m_x_Edit, m_y_Label, m_y_Edit, m_z_Label, m_z_Edit, m_drive_Label, m_drive_Combo});
    m_grid->AddData(m_moveToPoint_CheckBox, GridLayoutHAlignment_Left, VFill, false, false);
    m_grid->AddData(m_button_MeasureHeight, Fill, VFill, false, false, 3, 1);
    m_grid->AddData(m_printHeight_Label, Fill, VFill, false, false);
    m_grid->AddData(m_printHeight_Edit, Fill, VFill, false, false, 3, 1);
    m_grid->AddData(m_printOffset_Label, Fill, VFill, false, false);
    m_grid->AddData(m_printOffset_Edit, Fill, VFill, false, false, 3, 1);
}

bool ZAxis_Measure_Control::Update_ConfigFile_2_UI()
{
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    m_x_Value.show_float(z.measureH_x_mm);
    m_y_Value.show_float(z.measureH_y_mm);
    m_z_Value.show_float(z.measureH_z_mm);
    m_printHeight_Value.show_float(z.printOrigin_mm);
    DUI_Helper::str_2_comboBox_itemText(z.measureH_drive_name, m_drive_Combo);
    if (m_moveToPoint_CheckBox)
        m_moveToPoint_CheckBox->SetCheck(z.measureH_moveToPoint, true);
    pointEdits_enable(z.measureH_moveToPoint);
    return true;
}

void ZAxis_Measure_Control::pointEdits_enable(bool enable)
{
    for (EditUI_Custom* edit : {m_x_Edit, m_y_Edit, m_z_Edit})
        if (edit)
            edit->SetEnabled(enable);
}

bool ZAxis_Measure_Control::printHeight_show()
{
    return m_printHeight_Value.show_float(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm);
}

bool ZAxis_Measure_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    // An edit still showing what the page put there stands for its exact stored value.
    z.measureH_x_mm = m_x_Value.float_get(0.0f);
    z.measureH_y_mm = m_y_Value.float_get(0.0f);
    z.measureH_z_mm = m_z_Value.float_get(0.0f);
    z.measureOffset_mm = m_printOffset_Value.float_get(0.0f);
    z.measureH_drive_name = DUI_Helper::comboBox_2_str_itemText(m_drive_Combo);
    if (!ZAxis_Helper::record_store(z, "the measuring parameters"))
        return false;
    m_printOffset_Value.accept_float(z.measureOffset_mm);
    return true;
}

bool ZAxis_Measure_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    for (const EditShownValue* value : {&m_x_Value, &m_y_Value, &m_z_Value, &m_printOffset_Value})
        if (sender && sender == value->edit() && !value->changed())
            return true;
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_ConfigFile_2_UI();
}

void ZAxis_Measure_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (msg.pSender && (msg.pSender == m_x_Edit || msg.pSender == m_y_Edit || msg.pSender == m_z_Edit || msg.pSender == m_printOffset_Edit))
            On_UIData_Changed(msg.pSender);
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender && msg.pSender == m_drive_Combo)
            On_UIData_Changed(msg.pSender);
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

bool ZAxis_Measure_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    if (sender == m_button_MeasureHeight)
    {
        m_button_MeasureHeight_clicked();
        return true;
    }
    if (sender == m_moveToPoint_CheckBox)
    {
        // The click comes before the box toggles: its new state is the other one.
        const bool moveToPoint = !m_moveToPoint_CheckBox->GetCheck();
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.measureH_moveToPoint = moveToPoint;
        if (!ZAxis_Helper::record_store(z, "the move to the measuring point"))
            return false;
        pointEdits_enable(moveToPoint);
    }
    return true;
}

bool ZAxis_Measure_Control::m_button_MeasureHeight_clicked()
{
    KLOG_SCOPE();
    bool started = true;
    switch (GC_Helper::AxisParam().AxisCommon_z().measureH_style)
    {
    case 0:
        started = measureHeight_Ve1();
        break;
    case 1:
        started = measureHeight_Ve2();
        break;
    default:
        return true;
    }
    if (!started)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ZAxis_Measure_Control::measureInput_get(SMeasureHeightParam& input)
{
    input.move2Dest = GC_Helper::AxisParam().AxisCommon_z().measureH_moveToPoint;
    input.switchStatus = true;
    // Without the move the measurement starts where Z stands.
    input.dest_z_mm = input.move2Dest ? m_z_Value.float_get(0.0f) : AutoReportValue_Help::MotorPos_z_mm();
    input.dest_x_mm = m_x_Value.float_get(0.0f);
    input.dest_y_mm = m_y_Value.float_get(0.0f);
    input.driveOutput = DUI_Helper::comboBox_2_str_itemText(m_drive_Combo);
    return true;
}

bool ZAxis_Measure_Control::measureHeight_run(MeasureStart start)
{
    KLOG_SCOPE();
    SMeasureHeightParam input;
    measureInput_get(input);
    if (!start(input, true))
    {
        KLOG(Error) << "failure: the measurement did not start";
        return false;
    }
    return true;
}

bool ZAxis_Measure_Control::measureHeight_Ve1()
{
    return measureHeight_run(zMeasure_startVe1);
}

bool ZAxis_Measure_Control::measureHeight_Ve2()
{
    return measureHeight_run(zMeasure_startVe2);
}

bool ZAxis_Measure_Control::Message_Callback(void* page, EBrannochId id, const unsigned char*, unsigned int)
{
    if (!page || id != EBrannochId::PrintOrigin_Z_Changed)
        return true;
    // On the poster's thread (the measurement's, say): the edit changes on the UI thread, while the
    // page lives.
    auto* self = static_cast<ZAxis_Measure_Control*>(page);
    UiThread::post(self->lifetime_get(), [self] { self->printHeight_show(); });
    return true;
}
