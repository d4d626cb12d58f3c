#include "InitMotorPage_Kit.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EYesNo.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Init_Motor_Tray_Control.h"
#include "MotionPage_Kit.h"
#include "SMotorParam.h"
#include "ZAxis_Helper.h"

namespace
{
constexpr uint32_t InitKit_LockedMachine = 17;

template <class TRecord>
bool initKit_write(bool (CSerialize_AxisParam::*set)(const TRecord&, bool), const TRecord& record)
{
    KLOG_SCOPE();
    if (!(GC_Helper::AxisParam().*set)(record, true))
    {
        KLOG(Error) << "failure: the axis record was not stored";
        return false;
    }
    return true;
}
} // namespace

DuiLib::CLabelUI* InitMotorPage_Kit::label_create(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    if (label)
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

ComboUI_Custom* InitMotorPage_Kit::combo_create(DuiLib::CPaintManagerUI* pm, const std::vector<std::pair<int, std::wstring>>& items, int stored)
{
    ComboUI_Custom* combo = ComboUI_Custom::create_instance_int(pm, items);
    // A stored value no item holds leaves the combo without a selection.
    ComboUI_Custom::value_2_comboBox(stored, combo);
    return combo;
}

ComboUI_Custom* InitMotorPage_Kit::yesNo_create(DuiLib::CPaintManagerUI* pm, bool value)
{
    return combo_create(pm,
                        {{static_cast<int>(EYesNo::Yes), Enum_2_String::from_EYesNo(EYesNo::Yes)},
                         {static_cast<int>(EYesNo::No), Enum_2_String::from_EYesNo(EYesNo::No)}},
                        static_cast<int>(value ? EYesNo::Yes : EYesNo::No));
}

bool InitMotorPage_Kit::yesNo_get(ComboUI_Custom* combo)
{
    return Init_Motor_Tray_Control::comboBox_2_tag(combo) == static_cast<int>(EYesNo::Yes);
}

bool InitMotorPage_Kit::machineLocked()
{
    return Fendrake::CommonBasic().MachineIndex_Get() == InitKit_LockedMachine;
}

bool InitMotorPage_Kit::editRow_create(DuiLib::CPaintManagerUI* pm, SInitEditRow& row, const std::wstring& text)
{
    row.label = label_create(pm, text);
    row.edit = EditUI_Custom::create_instance(pm);
    row.value = EditShownValue(row.edit, EditShownValue::Form_Plain(0));
    row.read = false;
    return row.label && row.edit;
}

bool InitMotorPage_Kit::editRow_show(SInitEditRow& row, int32_t value)
{
    row.read = row.value.show_int32(value);
    return row.read;
}

bool InitMotorPage_Kit::editRow_store(SInitEditRow& row, const std::function<bool(int32_t)>& store)
{
    KLOG_SCOPE();
    if (!row.read)
    {
        KLOG(Error) << "failure: the edit shows no stored value";
        return false;
    }
    // Left as shown: the stored value stands.
    if (!row.value.changed())
        return true;
    const std::optional<int32_t> typed = row.value.int32_read(0);
    if (!typed)
        return false;
    const int32_t value = *typed;
    if (!store(value))
    {
        KLOG(Error) << "failure";
        return false;
    }
    row.value.accept_int32(value);
    return true;
}

bool InitMotorPage_Kit::profileRow_create(DuiLib::CPaintManagerUI* pm, SInitEditRow& row, const std::vector<int32_t>& ids,
                                          EMotorParamType type, int32_t SMotorParam::*field)
{
    KLOG_SCOPE();
    // The speed too gets the plain pulse abbreviation.
    if (!editRow_create(pm, row, MotionPage_Kit::text_pulse(ids)))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no speed profile " << static_cast<int32_t>(type);
        return true;
    }
    editRow_show(row, profile.*field);
    return true;
}

bool InitMotorPage_Kit::profileRow_store(SInitEditRow& row, EMotorParamType type, int32_t SMotorParam::*field)
{
    return editRow_store(row, [type, field](int32_t value) { return MotionPage_Kit::profile_field_store(type, field, value); });
}

bool InitMotorPage_Kit::motorRows_create(DuiLib::CPaintManagerUI* pm, SInitMotorRows& rows, const SInitMotorValues& values)
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    rows.title = DUI_Helper::configTitle_create(pm, values.title);
    rows.motorExist_Label = label_create(pm, texts.StringConnect({276, 148}));
    rows.motorExist = yesNo_create(pm, values.motorExist);
    rows.origin_Label = label_create(pm, texts.StringConnect({302, 328}));
    rows.origin = combo_create(pm, values.originItems, values.origin);
    rows.originSensor_Label = label_create(pm, texts.StringConnect({302, 392, 134}));
    rows.originSensor = yesNo_create(pm, values.originSensor);
    if (!rows.title || !rows.motorExist_Label || !rows.motorExist || !rows.origin_Label || !rows.origin || !rows.originSensor_Label ||
        !rows.originSensor)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    if (!profileRow_create(pm, rows.accDistance, {6, 114}, values.profile, &SMotorParam::accTime_ms) ||
        !profileRow_create(pm, rows.speed, {411}, values.profile, &SMotorParam::maxFreq))
    {
        KLOG(Error) << "failure: the profile rows";
        return false;
    }
    return true;
}

void InitMotorPage_Kit::motorRows_discard(SInitMotorRows& rows)
{
    MotionPage_Kit::discard_unparented(rows.title, rows.motorExist_Label, rows.motorExist, rows.origin_Label, rows.origin,
                                       rows.originSensor_Label, rows.originSensor);
    editRow_discard(rows.accDistance);
    editRow_discard(rows.speed);
}

void InitMotorPage_Kit::editRow_discard(SInitEditRow& row)
{
    MotionPage_Kit::discard_unparented(row.label, row.edit);
}

bool InitMotorPage_Kit::origin_store(const std::function<void(SMotorOriginType&, int)>& apply, ComboUI_Custom* combo)
{
    KLOG_SCOPE();
    CSerialize_MotorParam& motors = GC_Helper::MotorParam();
    SMotorOriginType origin = motors.MotorOriginType();
    apply(origin, ComboUI_Custom::comboBox_2_value(combo, 0));
    if (!motors.MotorOriginType_Set(origin, true))
    {
        KLOG(Error) << "failure: the origin ends were not stored";
        return false;
    }
    return true;
}

void InitMotorPage_Kit::record_read(SAxisCommon_X& record)
{
    record = GC_Helper::AxisParam().AxisCommon_x();
}

void InitMotorPage_Kit::record_read(SAxisCommon_Y& record)
{
    record = GC_Helper::AxisParam().AxisCommon_y();
}

void InitMotorPage_Kit::record_read(SAxisCommon_Z& record)
{
    record = GC_Helper::AxisParam().AxisCommon_z();
}

void InitMotorPage_Kit::record_read(SAxisCommon_Tray& record)
{
    record = GC_Helper::AxisParam().AxisCommon_tray();
}

void InitMotorPage_Kit::record_read(SAxisCommon_Wiper& record)
{
    record = GC_Helper::AxisParam().AxisCommon_wiper();
}

void InitMotorPage_Kit::record_read(SAxisCommon_Y2& record)
{
    record = GC_Helper::AxisParam().AxisCommon_y2();
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_X& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_x_Set, record);
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_Y& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_y_Set, record);
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_Z& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_z_Set, record);
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_Tray& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_tray_Set, record);
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_Wiper& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_wiper_Set, record);
}

bool InitMotorPage_Kit::record_write(const SAxisCommon_Y2& record)
{
    return initKit_write(&CSerialize_AxisParam::AxisCommon_y2_Set, record);
}

void InitMotorPage_Kit::page_layout(DuiLib::CContainerUI* page, DuiLib::CControlUI* title, std::initializer_list<DuiLib::CControlUI*> cells)
{
    DUI_Helper::SetBkImage_Common_Setting_Control(page);
    GridLayoutUI* grid = ZAxis_Helper::grid_create(2, title);
    ZAxis_Helper::cells_add(grid, cells);
    page->Add(grid);
    DUI_Helper::set_fixed_size(page, grid->PreferredContainerSize());
}
