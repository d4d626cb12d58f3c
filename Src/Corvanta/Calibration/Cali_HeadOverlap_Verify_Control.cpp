/*
 * Edits one stored settings record, SHeadOverlap_Verify, through two combos and six edits, and
 * starts the print that uses it. A combo selection, or an edit that loses focus with changed text,
 * writes the whole page into the record and then fills the page from it again. The record in the
 * line location config is the shared state: the widgets are read only while storing, and the print
 * call is handed nothing but a pattern type. An EditShownValue per edit stands between text and
 * number, so an untouched edit doesn't round the stored value.
 */
#include "Cali_HeadOverlap_Verify_Control.h"

#include "ButtonUI_Custom.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_HeadOverlap.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

// Controls come first because the layout places the pointers they leave in the members, and the
// first fill from the config is part of creating them. Registration comes last, once the widgets
// are built and filled.
Cali_HeadOverlap_Verify_Control::Cali_HeadOverlap_Verify_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    Notifier_Add();
}

Cali_HeadOverlap_Verify_Control::~Cali_HeadOverlap_Verify_Control()
{
    Notifier_Remove();
}

// Each edit is paired with its EditShownValue as soon as it exists, because the closing
// Update_ConfigFile_2_UI writes the stored numbers through those pairs. The result is therefore
// also the result of that first fill.
bool Cali_HeadOverlap_Verify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    if (!Info_Cali_HeadOverlap_Verify::DisplayData_get(m_displayData))
        return Failure("page texts");
    m_title_Label = DUI_Helper::configTitle_create(pm, m_displayData.title);
    m_featherMode_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.featherModeLabel);
    m_featherMode_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.featherModeList);
    m_featherValue_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.featherValueLabel);
    m_featherValue_Control = DUI_Helper::editBox_create(pm, true);
    // The form is fixed here once and serves both directions, showing a number and reading it
    // back. Lengths use Form_Length; the feather value, counts and font size use Form_Plain.
    m_shown_featherValue = EditShownValue(m_featherValue_Control, EditShownValue::Form_Plain(2));
    m_scanMode_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.scanModeLabel);
    m_scanMode_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.scanModeList);
    m_countA_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.countALabel);
    m_countA_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_countA = EditShownValue(m_countA_Control, EditShownValue::Form_Plain());
    m_countB_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.countBLabel);
    m_countB_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_countB = EditShownValue(m_countB_Control, EditShownValue::Form_Plain());
    m_lineWidth_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.lineWidthLabel);
    m_lineWidth_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_lineWidth = EditShownValue(m_lineWidth_Control, EditShownValue::Form_Length(2));
    m_secondLength_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.secondLengthLabel);
    m_secondLength_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_secondLength = EditShownValue(m_secondLength_Control, EditShownValue::Form_Length(2));
    // Only the label of the font size: its state is neither read nor stored.
    m_fontSize_CheckBox = CheckBoxUI_Custom::create_instance(pm, m_displayData.fontSizeLabel);
    m_fontSize_Control = DUI_Helper::editBox_create(pm, true);
    m_shown_fontSize = EditShownValue(m_fontSize_Control, EditShownValue::Form_Plain());
    m_button_Verify = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText);
    return Update_ConfigFile_2_UI();
}

// Works from the inside out: a grid's preferred size is asked for only after its cells are in, the
// two inner grids are fixed before the main grid is measured, and the page then takes the main
// grid's size. Measuring earlier would leave later cells out of the size.
bool Cali_HeadOverlap_Verify_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    const auto grid_fill = [](GridLayoutUI* grid, std::initializer_list<DuiLib::CControlUI*> cells) {
        grid->SetChildPadding(4);
        grid->SetInset(RECT{0, 0, 0, 0});
        for (DuiLib::CControlUI* cell : cells)
            grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    };
    m_layout_mode = new GridLayoutUI(4);
    // Six cells in four columns give two rows: feather mode and feather value share the first,
    // scan mode takes half of the second.
    grid_fill(m_layout_mode, {m_featherMode_Label, m_featherMode_Control, m_featherValue_Label, m_featherValue_Control, m_scanMode_Label,
                              m_scanMode_Control});
    m_layout_value = new GridLayoutUI(4);
    // Ten cells make two full rows and a half one: the counts, then the two lengths, then the font
    // size with its check box in the label's place.
    grid_fill(m_layout_value, {m_countA_Label, m_countA_Control, m_countB_Label, m_countB_Control, m_lineWidth_Label, m_lineWidth_Control,
                               m_secondLength_Label, m_secondLength_Control, m_fontSize_CheckBox, m_fontSize_Control});
    m_layout_main = new GridLayoutUI(1);
    m_layout_main->SetChildPadding(4);
    m_layout_main->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    m_layout_main->AddData(GridData(m_title_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 1, 1));
    m_layout_main->AddData(m_layout_mode, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_layout_main->AddData(m_layout_value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_layout_main->AddData(m_button_Verify, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill);
    DUI_Helper::set_fixed_size(this, m_layout_main->PreferredContainerSize());
    Add(m_layout_main);
    return true;
}

bool Cali_HeadOverlap_Verify_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    const SHeadOverlap_Verify& verify = GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify();
    // A stored mode without an item leaves its combo without selection.
    DUI_Helper::int32_2_comboBox(verify.scanMode, m_scanMode_Control);
    DUI_Helper::int32_2_comboBox(verify.featherMode, m_featherMode_Control);
    m_shown_featherValue.show_float(verify.featherValue);
    m_shown_countA.show_int32(verify.countA);
    m_shown_countB.show_int32(verify.countB);
    m_shown_fontSize.show_int32(CaliPage_FontSize_Whole(verify.fontSize));
    m_shown_lineWidth.show_float(verify.lineWidth);
    m_shown_secondLength.show_float(verify.secondLength);
    return true;
}

// Writes all eight fields whichever one changed, so a single combo selection also stores text
// typed into an edit. Returns false if the config refuses the record.
bool Cali_HeadOverlap_Verify_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    // Starts from a copy of the stored record, so fields without a widget here, such as value8,
    // keep their value.
    SHeadOverlap_Verify verify = config.HeadOverlap_Verify();
    verify.scanMode = DUI_Helper::comboBox_2_int32(m_scanMode_Control, 0);
    verify.featherMode = DUI_Helper::comboBox_2_int32(m_featherMode_Control, 0);
    // An edit still showing its text stands for the exact stored value (lengths in mm).
    verify.featherValue = m_shown_featherValue.float_get(0.0f);
    verify.countA = m_shown_countA.int32_get(0);
    verify.countB = m_shown_countB.int32_get(0);
    // The edit holds a whole number but the record a float, so 12 is stored as 12.0f. The integer
    // is kept because accept_int32 below needs it again.
    const int32_t fontSize = m_shown_fontSize.int32_get(0);
    verify.fontSize = static_cast<float>(fontSize);
    verify.lineWidth = m_shown_lineWidth.float_get(0.0f);
    verify.secondLength = m_shown_secondLength.float_get(0.0f);
    if (!config.HeadOverlap_Verify_Set(verify, true))
        return Failure("store the verify pattern");
    // Reached only after a successful store; a refused one returns above, and the edits' shown
    // values are not updated to numbers the config didn't take.
    m_shown_featherValue.accept_float(verify.featherValue);
    m_shown_countA.accept_int32(verify.countA);
    m_shown_countB.accept_int32(verify.countB);
    m_shown_fontSize.accept_int32(fontSize);
    m_shown_lineWidth.accept_float(verify.lineWidth);
    m_shown_secondLength.accept_float(verify.secondLength);
    return true;
}

// Store must come before reload: the other way round, the fill would overwrite what the operator
// just entered. A failed store skips the reload, so the entry stays on the page.
bool Cali_HeadOverlap_Verify_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("reload");
    return true;
}

bool Cali_HeadOverlap_Verify_Control::Apply()
{
    KLOG_SCOPE();
    if (!On_UIData_Changed())
        return Failure("store");
    return true;
}

// Applies first even though edits store on losing focus, which also covers an edit that still has
// the focus. A failed store stops the print and is reported at each level: "store the verify
// pattern", "store" twice, then "apply before verify".
bool Cali_HeadOverlap_Verify_Control::m_button_Verify_clicked()
{
    KLOG_SCOPE();
    if (!Apply())
        return Failure("apply before verify");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadOverlap_Verify);
    return true;
}

// The handlers drop the bool results, so a failure shows only through the Failure calls made
// further down.
void Cali_HeadOverlap_Verify_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_scanMode_Control || sender == m_featherMode_Control)
                                                On_UIData_Changed();
                                        },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            if (sender == m_button_Verify)
                                                m_button_Verify_clicked();
                                        }});
}

// Finds the EditShownValue belonging to a widget, or null for a null sender and for widgets that
// aren't one of the six edits. The pointer refers to a member, so it is valid only as long as the
// page.
EditShownValue* Cali_HeadOverlap_Verify_Control::Shown_of(DuiLib::CControlUI* sender)
{
    EditShownValue* const all[] = {&m_shown_featherValue, &m_shown_countA,    &m_shown_countB,
                                   &m_shown_fontSize,     &m_shown_lineWidth, &m_shown_secondLength};
    for (EditShownValue* shown : all)
        if (sender && shown->edit() == sender)
            return shown;
    return nullptr;
}

// A sender that isn't one of this page's edits counts as success, since there is nothing to store.
bool Cali_HeadOverlap_Verify_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const EditShownValue* shown = Shown_of(sender);
    // Leaving an edit with the text the page showed stores nothing.
    if (!shown || !shown->changed())
        return true;
    if (!On_UIData_Changed())
        return Failure("verify pattern settings");
    return true;
}

// Changes the stored record directly, without reading the widgets, so text not yet stored stays
// out of it.
void Cali_HeadOverlap_Verify_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SHeadOverlap_Verify copy = config.HeadOverlap_Verify();
    // No widget shows this field and nothing on this page sets it back; later stores from the page
    // carry the 1 along.
    copy.value8 = 1;
    if (!config.HeadOverlap_Verify_Set(copy, true))
        Failure("set the extra pattern flag");
}
