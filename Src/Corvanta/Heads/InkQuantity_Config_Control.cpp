/*
 * Shows the four stored dot sizes in edits and writes them back when a changed edit loses the
 * focus. One table ties each row to its text and its SInkDotSize field, so showing and storing are
 * plain loops over the rows. On_UIData_Changed links the two: it stores through
 * Update_UI_2_ConfigFile and, if that succeeds, reloads the rows through Update_ConfigFile_2_UI.
 */
#include "InkQuantity_Config_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ColorDensity.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

namespace
{
constexpr int InkConfig_Decimals = 2;

// The member pointer lets one loop read or write the right field of any record; the order of the
// table alone decides which row edits which size.
struct SInkConfigRowText
{
    int stringId;
    float SInkDotSize::*field;
};
// Shown order: rows 1 to 4 edit d2, d1, d0, d3.
constexpr SInkConfigRowText InkConfig_Rows[InkQuantity_Config_Control::Row_Count] = {
    {30, &SInkDotSize::d2},
    {266, &SInkDotSize::d1},
    {406, &SInkDotSize::d0},
    {175, &SInkDotSize::d3},
};
} // namespace

InkQuantity_Config_Control::InkQuantity_Config_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

InkQuantity_Config_Control::~InkQuantity_Config_Control()
{
    Notifier_Remove();
}

EditUI_Custom* InkQuantity_Config_Control::Edit_Get(int row) const
{
    // A row outside 0 to 3 gives null, as does a valid row before Initialize has created its
    // controls.
    return row >= 0 && row < Row_Count ? m_rows[static_cast<size_t>(row)].edit : nullptr;
}

DuiLib::CLabelUI* InkQuantity_Config_Control::Label_Get(int row) const
{
    return row >= 0 && row < Row_Count ? m_rows[static_cast<size_t>(row)].label : nullptr;
}

bool InkQuantity_Config_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_rows = {};
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the dot size rows";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the dot size layout";
        return false;
    }
    // Registered last, so a focus message can reach the page only when the rows and their
    // reference values exist.
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: the notifier";
        return false;
    }
    return true;
}

bool InkQuantity_Config_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({211, 403}));
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        SRow& row = m_rows[i];
        row.field = InkConfig_Rows[i].field;
        row.label = DUI_Helper::label_create(m_pm, texts.StringResource(InkConfig_Rows[i].stringId) + L"(pl)", true);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, row.label);
        row.edit = EditUI_Custom::create_instance(m_pm);
        // Bound to the edit, so it has to follow the edit's creation; Update_ConfigFile_2_UI then
        // gives it its first shown value.
        row.value = EditShownValue(row.edit, EditShownValue::Form_Plain(InkConfig_Decimals));
    }
    return Update_ConfigFile_2_UI();
}

bool InkQuantity_Config_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1);
    for (const SRow& row : m_rows)
    {
        m_grid->AddData(row.label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_grid->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    return true;
}

bool InkQuantity_Config_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const SInkDotSize& stored = GC_Helper::ColorDensityParam().inkDotSize();
    bool result = true;
    // A row that fails does not stop the loop; the others are still shown and the failure is
    // reported at the end.
    for (SRow& row : m_rows)
    {
        if (!row.value.show_float(stored.*row.field))
            result = false;
    }
    if (!result)
        KLOG(Error) << "failure: the dot sizes were not shown";
    return result;
}

void InkQuantity_Config_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        On_UIData_Changed(msg.pSender);
}

bool InkQuantity_Config_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    for (SRow& row : m_rows)
    {
        if (row.edit != sender)
            continue;
        // Left as shown: the edit stands for the stored value, there is nothing to store.
        if (!row.value.changed())
            return true;
        if (!Update_UI_2_ConfigFile())
        {
            KLOG(Error) << "failure: the dot sizes were not stored";
            return true;
        }
        // Reached only after a successful store. After a refused one the row keeps its old
        // reference, so it still counts as changed and is tried again when its edit next loses the
        // focus.
        Update_ConfigFile_2_UI();
        return true;
    }
    return true;
}

bool InkQuantity_Config_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Works on a copy, so the settings' own record stays untouched if the store refuses.
    SInkDotSize record = GC_Helper::ColorDensityParam().inkDotSize();
    // All four fields are written, whichever row changed. A stored 7.126 shown as 7.13 goes back
    // as 7.126 if its edit was left alone.
    for (const SRow& row : m_rows)
        record.*row.field = row.value.float_get(0.0f);
    if (!GC_Helper::ColorDensityParam().inkDotSize(record, true))
    {
        KLOG(Error) << "failure: the store refused the dot sizes";
        return false;
    }
    return true;
}
