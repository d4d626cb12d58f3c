#include "SpitConfig_Control.h"

#include <algorithm>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPWCParam_SpitParam.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"

SpitConfig_Control::SpitConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

SpitConfig_Control::~SpitConfig_Control()
{
    Notifier_Remove();
}

bool SpitConfig_Control::Initialize()
{
    KLOG_SCOPE();
    m_count = m_frequency = m_interval = m_rangeMax = m_rangeMin = SRow{};
    m_groupBox = nullptr;
    m_mainGrid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the spit parameters' controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the spit parameters' layout";
        return false;
    }
    Notifier_Add();
    return true;
}

bool SpitConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_SpitConfig::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the spit parameters' texts";
    const bool network = Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
    const auto row = [this](SRow& made, const std::wstring& text, EditUI_Custom* edit) {
        made.label = DUI_Helper::label_create(m_pm, text, true);
        made.edit = edit;
        if (!made.label || !made.edit)
            return false;
        DUI_Helper::Update_FixedSize_by_Text(m_pm, made.label);
        made.value = EditShownValue(made.edit, EditShownValue::Form_Plain(0));
        return true;
    };
    if (network && !row(m_count, m_displayData.spitCountText, DUI_Helper::editBox_create(m_pm, true)))
        return false;
    if (!row(m_frequency, m_displayData.frequencyText, DUI_Helper::editBox_create(m_pm, true)) ||
        !row(m_interval, m_displayData.intervalText, EditUI_Custom::create_instance(m_pm)))
        return false;
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, m_displayData.title);
    if (!m_groupBox)
        return false;
    return network || Initialize_Control_SpitRange();
}

bool SpitConfig_Control::Initialize_Control_SpitRange()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring unit = L"(" + texts.StringResource(323) + L")";
    const std::pair<SRow*, std::wstring> rows[] = {
        {&m_rangeMax, texts.StringConnect({366, 257, 485}) + unit},
        {&m_rangeMin, texts.StringConnect({366, 269, 485}) + unit},
    };
    for (const auto& [made, text] : rows)
    {
        made->label = DUI_Helper::label_create(m_pm, text, true);
        made->edit = EditUI_Custom::create_instance(m_pm);
        if (!made->label || !made->edit)
        {
            KLOG(Error) << "failure: the spit range rows";
            return false;
        }
        DUI_Helper::Update_FixedSize_by_Text(m_pm, made->label);
        made->value = EditShownValue(made->edit, EditShownValue::Form_Plain(0));
    }
    return true;
}

bool SpitConfig_Control::Initialize_Layout()
{
    return Initialize_Layout_main() && Initialize_Layout_groupBox();
}

bool SpitConfig_Control::Initialize_Layout_main()
{
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(4, 4);
    m_mainGrid->Margins(0, 0, 0, 0);
    return true;
}

bool SpitConfig_Control::Initialize_Layout_groupBox()
{
    KLOG_SCOPE();
    if (!m_mainGrid || !m_groupBox)
    {
        KLOG(Error) << "failure: no grid or group box";
        return false;
    }
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(4);
    grid->SetInset({0, 0, 0, 0});
    // A row that was not made has no controls and takes no cells.
    for (const SRow* row : {&m_count, &m_frequency, &m_interval, &m_rangeMax, &m_rangeMin})
    {
        grid->AddData(row->label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        grid->AddData(row->edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    DUI_Helper::adjust_fixed_size(m_groupBox, grid->PreferredContainerSize());
    m_groupBox->Add(grid);
    m_mainGrid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(this, m_mainGrid->PreferredContainerSize());
    Add(m_mainGrid);
    return true;
}

SpitConfig_Control::SRow* SpitConfig_Control::Row_Of(const DuiLib::CControlUI* edit)
{
    for (SRow* row : {&m_count, &m_frequency, &m_interval, &m_rangeMax, &m_rangeMin})
    {
        if (row->edit && row->edit == edit)
            return row;
    }
    return nullptr;
}

void SpitConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS || !msg.pSender)
        return;
    SRow* row = Row_Of(msg.pSender);
    // An edit left as shown stands for the record's value: the host has nothing to store.
    if (!row || !row->value.changed())
        return;
    // A number beyond a 32-bit integer is refused and the edit shows the stored value again: the
    // host is not told.
    const std::optional<int32_t> typed = row->value.int32_read(0);
    if (!typed)
        return;
    // Shown as the host will store it.
    row->value.accept_int32(row == &m_rangeMin ? *typed : std::max(0, *typed));
    invoke_RunAction(EActionType_DataChanged);
}

bool SpitConfig_Control::DataParam_Get(CPWCParam_SpitParam& param)
{
    const auto positive = [](const SRow& row) { return std::max(0, row.value.int32_get(0)); };
    param.spitCount_Set(m_count.edit ? positive(m_count) : SpitCount_Usb);
    param.interval_ms_Set(positive(m_interval));
    param.frquency_Hz_Set(positive(m_frequency));
    if (m_rangeMax.edit)
        param.spitRang_Max_Set(positive(m_rangeMax));
    // The minimum may lie below the spit position.
    if (m_rangeMin.edit)
        param.spitRang_Min_Set(m_rangeMin.value.int32_get(0));
    return true;
}

bool SpitConfig_Control::DataParam_Set(const CPWCParam_SpitParam& param)
{
    const std::pair<SRow*, int> shown[] = {
        {&m_count, param.spitCount()},       {&m_frequency, param.frquency_Hz()}, {&m_interval, param.interval_ms()},
        {&m_rangeMax, param.spitRang_Max()}, {&m_rangeMin, param.spitRang_Min()},
    };
    for (const auto& [row, value] : shown)
    {
        if (row->edit)
            row->value.show_int32(value);
    }
    return true;
}
