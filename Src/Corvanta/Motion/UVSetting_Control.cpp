/*
 * Presents the UV settings page: four lamp switches, two lamp lengths, the job tail and a button
 * for the lamp distance window. The constructor creates the controls, fills them from the store,
 * lays them out and registers for notifications. From then on Notify stores the whole page when an
 * edit is left with a changed text or a switch is toggled. Switches and lengths go to the UV
 * settings, while the job tail belongs to the print parameters, so loading and storing each work
 * on two records in turn.
 */
#include "UVSetting_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "Info_PrintParam_1.h"
#include "MotionPage_Kit.h"
#include "UILib.h"
#include "UVDistanceSet_Control.h"

UVSetting_Control::UVSetting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure: the UV settings page";
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    // Runs even when Initialize_Control failed, which is why Initialize_Layout leaves out rows
    // whose controls are missing.
    Initialize_Layout();
    if (m_grid)
    {
        DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
        Add(m_grid);
    }
    Notifier_Add();
}

UVSetting_Control::~UVSetting_Control()
{
    // Goes first, so that no message reaches the page while its controls are being released.
    Notifier_Remove();
    // A page whose building failed never laid its controls out.
    MotionPage_Kit::discard_unparented(m_title, m_label_leftUV_distance, m_edit_leftUV_distance, m_label_rightUV_distance,
                                       m_edit_rightUV_distance, m_label_jobTail, m_edit_jobTail, m_button_UVDistanceAdjust);
    for (CheckBoxUI_Custom*& box : m_checkBox_switch)
        MotionPage_Kit::discard_unparented(box);
}

bool UVSetting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    Info_UVSetting::DisplayData_get(m_displayData);
    m_title = DUI_Helper::configTitle_create(m_pm, m_displayData.title);
    // In each list the first number stands for the lamp and the third for the side, 235 being left
    // and 376 right. Their order is that of uvSwitch1 to uvSwitch4: entry 1, for instance, is the
    // left lamp with the right side, stored in uvSwitch2.
    const std::vector<int32_t> switchTexts[SwitchCount] = {
        {235, 232, 235, 339, 132}, {235, 232, 376, 339, 132}, {376, 232, 235, 339, 132}, {376, 232, 376, 339, 132}};
    for (int i = 0; i < SwitchCount; ++i)
        m_checkBox_switch[i] = CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect(switchTexts[i]));
    m_label_jobTail = DUI_Helper::label_create(m_pm, texts.StringConnect({14, 486, 436, 237}), true);
    m_edit_jobTail = EditUI_Custom::create_instance(m_pm);
    if (!m_label_jobTail || !m_edit_jobTail)
    {
        KLOG(Error) << "failure: the job tail row";
        return false;
    }
    // The second row is not tried when the first one fails; its label and edit then remain null.
    if (!MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({235, 277, 296, 485}), m_label_leftUV_distance,
                                    m_edit_leftUV_distance, false) ||
        !MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({376, 277, 296, 485}), m_label_rightUV_distance,
                                    m_edit_rightUV_distance, false))
    {
        KLOG(Error) << "failure: the lamp distance rows";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_jobTail);
    m_button_UVDistanceAdjust =
        ButtonUI_Custom::create_instance(m_pm, texts.StringConnect({std::wstring(L"UV"), texts.StringResource(232), texts.StringResource(98)}));
    // The values can be bound only now that the edits exist, and Update_ConfigFile_2_UI below
    // needs them bound. The two lengths are held in mm and follow the operator's unit.
    m_leftDistanceValue = EditShownValue(m_edit_leftUV_distance, EditShownValue::Form_Length(2));
    m_rightDistanceValue = EditShownValue(m_edit_rightUV_distance, EditShownValue::Form_Length(2));
    // Already in the operator's unit: the page procedure converts it.
    m_jobTailValue = EditShownValue(m_edit_jobTail, EditShownValue::Form_Plain(2));
    Update_ConfigFile_2_UI();
    return true;
}

bool UVSetting_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    // With two columns, switches 0 and 2 stand on the left and 1 and 3 on the right. The first
    // flag is true just for the right column, as it is for the edits below.
    for (int i = 0; i < SwitchCount; ++i)
        m_grid->AddData(m_checkBox_switch[i], GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, i % 2 == 1, false);
    const std::pair<DuiLib::CLabelUI*, EditUI_Custom*> rows[] = {
        {m_label_leftUV_distance, m_edit_leftUV_distance}, {m_label_rightUV_distance, m_edit_rightUV_distance}, {m_label_jobTail, m_edit_jobTail}};
    for (const auto& [label, edit] : rows)
    {
        // A row is laid out as a pair or not at all, because a single cell would shift the
        // following controls into the wrong column. The half left out has no parent and is
        // released by the destructor.
        if (!label || !edit)
            continue;
        m_grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(edit, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, true, false);
    }
    m_grid->AddData(m_button_UVDistanceAdjust, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false, 2, 1);
    return true;
}

bool UVSetting_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_UVSetting::SCommonData uv;
    Info_UVSetting::CommonData_get(uv);
    m_leftDistanceValue.show_float(uv.uvLengthA);
    m_rightDistanceValue.show_float(uv.uvLengthB);
    const bool switches[SwitchCount] = {uv.uvSwitch1, uv.uvSwitch2, uv.uvSwitch3, uv.uvSwitch4};
    // Initialize_Control does not test the switches after creating them, so a missing one is
    // passed over here.
    for (int i = 0; i < SwitchCount; ++i)
        if (m_checkBox_switch[i])
            m_checkBox_switch[i]->SetCheck(switches[i], true);
    Info_PrintParam_1::SCommonData print;
    // The UV values are already on the page at this point; a failure here leaves only the job tail
    // edit as it was.
    if (!Info_PrintParam_1::CommonData_get(print))
    {
        KLOG(Error) << "failure: the print parameters";
        return false;
    }
    m_jobTailValue.show_float(print.basicLengthB);
    return true;
}

// Both records are read afresh, changed in the fields this page shows, and written back, so
// settings made elsewhere are kept. The UV record goes first: when a later step returns false, the
// switches and lengths have already been stored.
bool UVSetting_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_UVSetting::SCommonData uv;
    Info_UVSetting::CommonData_get(uv);
    bool* const switches[SwitchCount] = {&uv.uvSwitch1, &uv.uvSwitch2, &uv.uvSwitch3, &uv.uvSwitch4};
    for (int i = 0; i < SwitchCount; ++i)
        *switches[i] = DUI_Helper::checkBox_2_bool(m_checkBox_switch[i]);
    // Edits left as shown give their exact stored lengths; the lamp mode stays as read.
    uv.uvLengthA = m_leftDistanceValue.float_get(0.0f);
    uv.uvLengthB = m_rightDistanceValue.float_get(0.0f);
    if (!Info_UVSetting::CommonData_set(uv))
    {
        KLOG(Error) << "failure: the UV values were not stored";
        return false;
    }
    Info_PrintParam_1::SCommonData print;
    if (!Info_PrintParam_1::CommonData_get(print))
    {
        KLOG(Error) << "failure: the print parameters";
        return false;
    }
    print.basicLengthB = m_jobTailValue.float_get(0.0f);
    if (!Info_PrintParam_1::CommonData_set(print))
    {
        KLOG(Error) << "failure: the job tail was not stored";
        return false;
    }
    // The texts now stand for what was stored, even where the page is not shown again.
    m_leftDistanceValue.accept_float(uv.uvLengthA);
    m_rightDistanceValue.accept_float(uv.uvLengthB);
    m_jobTailValue.accept_float(print.basicLengthB);
    return true;
}

bool UVSetting_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // On failure the page is not reloaded, so the operator's entries stay visible and can be tried
    // again.
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Update_ConfigFile_2_UI();
    return true;
}

bool UVSetting_Control::m_button_UVDistanceAdjust_clicked()
{
    KLOG_SCOPE();
    // Frees itself after its window has gone.
    auto* window = new UVDistanceSet_Control(true);
    if (!window->Create(m_pm->GetPaintWindow(), L"UVDistanceSet_Control", WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, RECT{0, 0, 0, 0}))
    {
        KLOG(Error) << "failure: the UV lamp distance window was not created";
        // Self-deletion hangs on the window's end. Where no window came into being it does not
        // happen, so the object is freed here.
        delete window;
        return false;
    }
    // Create has run InitWindow, which fits the window to its grid, so there is now a real size to
    // centre; the RECT passed above was empty.
    window->CenterWindow();
    // Returns when the dialog has closed. The object may have freed itself by then, so the pointer
    // must not be used after this line.
    window->ShowModal();
    // The dialog saves into the same UV record, so the page is read again to show its present
    // state.
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool UVSetting_Control::switchBox_is(DuiLib::CControlUI* sender) const
{
    for (CheckBoxUI_Custom* box : m_checkBox_switch)
        if (box && sender == box)
            return true;
    return false;
}

// A changed edit is stored and the page shown again, which brings its text into the page's own
// form. A toggled switch is only stored, as the box already shows its new state; edits are read in
// the same pass.
void UVSetting_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        const EditShownValue* values[] = {&m_leftDistanceValue, &m_rightDistanceValue, &m_jobTailValue};
        for (const EditShownValue* value : values)
            // Left as shown: the stored value stands.
            if (msg.pSender == value->edit() && value->changed())
                On_UIData_Changed();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && switchBox_is(msg.pSender))
        Update_UI_2_ConfigFile();
    else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_button_UVDistanceAdjust)
        m_button_UVDistanceAdjust_clicked();
}
