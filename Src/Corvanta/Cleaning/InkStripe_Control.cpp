/*
 * Builds the ink stripe page and moves its values between the widgets and the stored record. The
 * constructor makes the widgets, shows the record, lays out the grid and then registers for
 * messages. From then on Notify answers a relevant change by storing the whole page and loading it
 * again, so the widgets end up showing what the record holds. m_title doubles as the mark that the
 * widgets exist: it stays null when the texts could not be had, and the methods that use the
 * widgets test it first.
 */
#include "InkStripe_Control.h"

#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"

// The order matters: the layout places widgets that Initialize_Control must have made, and the
// notifier is added last so that no message meets a half-built page.
InkStripe_Control::InkStripe_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize_Control();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    // Without texts there is no grid; the page then stays empty and keeps its size.
    if (m_grid)
    {
        DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
        Add(m_grid);
    }
    Notifier_Add();
}

InkStripe_Control::~InkStripe_Control()
{
    Notifier_Remove();
}

bool InkStripe_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_InkStripe::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the ink stripe texts";
        return false;
    }
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    m_showModeLabel = DUI_Helper::label_create(m_pm, m_displayData.showModeLabel, true);
    m_showMode = ComboUI_Custom::create_instance_int(m_pm, m_displayData.showModeList);
    m_densityLabel = DUI_Helper::label_create(m_pm, m_displayData.densityLabel, true);
    m_density = ComboUI_Custom::create_instance_int(m_pm, m_displayData.densityList);
    m_lengthALabel = DUI_Helper::label_create(m_pm, m_displayData.lengthALabel, true);
    m_lengthAEdit = EditUI_Custom::create_instance(m_pm);
    m_widthLabel = DUI_Helper::label_create(m_pm, m_displayData.widthLabel, true);
    m_widthEdit = EditUI_Custom::create_instance(m_pm);
    m_flagA = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.flagALabel);
    m_flagB = CheckBoxUI_Custom::create_instance(m_pm, m_displayData.flagBLabel);
    // Sized before the layout, because the page later takes its own size from the grid's preferred
    // size.
    for (DuiLib::CLabelUI* label : {m_showModeLabel, m_densityLabel, m_lengthALabel, m_widthLabel})
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    // Tied to their edits before the first load, which writes the texts through these two objects.
    m_lengthA = EditShownValue(m_lengthAEdit, EditShownValue::Form_Plain(2));
    m_width = EditShownValue(m_widthEdit, EditShownValue::Form_Plain(2));
    // A record that cannot be shown is only logged. The method still returns true, since its
    // result tells whether the widgets exist, not whether they hold values.
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure: the stored ink stripe record";
    return true;
}

bool InkStripe_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!m_title)
    {
        KLOG(Error) << "failure: the page has no widgets to lay out";
        return false;
    }
    // Cells fill in the order of the AddData calls: the title across both columns, four pairs of
    // label and field, then the two check boxes, six rows in all. Inserting a single cell would
    // shift every pair after it.
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->gridLayout_get().IsSameSize_RowHeight(true);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    m_grid->AddData(m_showModeLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_grid->AddData(m_showMode, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid->AddData(m_densityLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_grid->AddData(m_density, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid->AddData(m_lengthALabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_grid->AddData(m_lengthAEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid->AddData(m_widthLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_grid->AddData(m_widthEdit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid->AddData(m_flagA, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
    m_grid->AddData(m_flagB, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
    return true;
}

void InkStripe_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The widget pointers are null until made, so a null sender would otherwise compare equal to
    // them.
    if (!msg.pSender || !m_title)
        return;
    // Each message type is matched only with the widgets that send it on a change by the operator;
    // anything else leaves store false.
    bool store = false;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS && (msg.pSender == m_lengthAEdit || msg.pSender == m_widthEdit))
    {
        // An edit left as shown stands for the stored value: storing it would write the rounded text.
        store = (msg.pSender == m_lengthAEdit ? m_lengthA : m_width).changed();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
        store = msg.pSender == m_showMode || msg.pSender == m_density;
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        store = msg.pSender == m_flagA || msg.pSender == m_flagB;
    if (!store)
        return;
    Update_UI_2_ConfigFile();
    // Loading again also renews the text that changed() compares with, so leaving the same edit
    // once more without typing stores nothing.
    Update_ConfigFile_2_UI();
}

bool InkStripe_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_InkStripe::SCommonData data;
    if (!m_title || !Info_InkStripe::CommonData_get(data))
    {
        KLOG(Error) << "failure: the ink stripe record was not shown";
        return false;
    }
    // A value no item carries (density 0, "None") leaves the chooser as it is.
    ComboUI_Custom::value_2_comboBox(data.showMode, m_showMode);
    ComboUI_Custom::value_2_comboBox(data.density, m_density);
    m_lengthA.show_float(data.lengthA);
    m_width.show_float(data.width);
    // The false keeps the check box from sending its "selectchanged", which would come back to
    // Notify and store the page in the middle of a load.
    m_flagA->SetCheck(data.flagA, false);
    m_flagB->SetCheck(data.flagB, false);
    m_countA = data.countA;
    return true;
}

bool InkStripe_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (!m_title)
    {
        KLOG(Error) << "failure: the page has no widgets";
        return false;
    }
    // The record is built from scratch and replaces the stored one, so every field has to be
    // filled here; a new field without a line would be stored with its default.
    Info_InkStripe::SCommonData data;
    data.showMode = ComboUI_Custom::comboBox_2_value(m_showMode, 0);
    // The 0 is the fallback for a chooser with no selection. A stored density of 0, which no item
    // carries, is therefore written back as 0 as long as nothing is chosen.
    data.density = ComboUI_Custom::comboBox_2_value(m_density, 0);
    data.lengthA = m_lengthA.float_get(0.0f);
    data.width = m_width.float_get(0.0f);
    data.flagA = DUI_Helper::checkBox_2_bool(m_flagA);
    data.flagB = DUI_Helper::checkBox_2_bool(m_flagB);
    data.countA = m_countA;
    if (!Info_InkStripe::CommonData_set(data))
    {
        KLOG(Error) << "failure: the ink stripe record was not stored";
        return false;
    }
    return true;
}
