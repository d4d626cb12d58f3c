/*
 * Builds the ladder line page from the stored SLadderLineImage and writes changes back one field
 * at a time. Notify sends a combo selection, or the width edit's loss of focus, to the handler of
 * that field. Each handler copies the whole stored image, changes its own field and stores the
 * copy, so the other fields keep their stored values. The print button hands the queue nothing but
 * the pattern type, so a setting counts for printing only once it is stored. The constructor
 * registers the page last, and the destructor takes that back.
 */
#include "Cali_LadderLine_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;

Cali_LadderLine_Control::Cali_LadderLine_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    // Runs even after a stopped build. Controls that were not made are still null at this point
    // and go into the grid as null.
    Initialize_Layout();
    Notifier_Add();
}

// The constructor registers the page whether or not the build succeeded, so the removal needs no
// condition.
Cali_LadderLine_Control::~Cali_LadderLine_Control()
{
    Notifier_Remove();
}

bool Cali_LadderLine_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    const SLadderLineImage& image = GC_Helper::CaliConfig_LineLocation().LadderLineImage();
    m_printDir_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({389}));
    // The items carry the scan modes 1 and 2 as their values, so the first entry stands for 1 and
    // not for position 0. The change handler reads the same number back.
    m_printDir_Control = ComboUI_Custom::create_instance_int(
        m_pm, {{1, Enum_2_String::from_EScanMode_X(EScanMode_X(1))}, {2, Enum_2_String::from_EScanMode_X(EScanMode_X(2))}});
    // A stored direction without an item leaves the combo without selection.
    ComboUI_Custom::select_int(image.printDir, m_printDir_Control);
    // Made before the width edit but shown below it: the order on the page comes from the rows in
    // Initialize_Layout. A failure here ends the build before the width edit and the print button
    // exist.
    if (!Initialize_Control_BaseColorIndex())
        return Failure("base colour row");
    m_nozzleLineWidth_Label = CaliHeadAlign_Common::Label_create(m_pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(strings.StringConnect({293, 499})));
    m_nozzleLineWidth_Control = EditUI_Custom::create_instance(m_pm);
    // Ties the tracker to the edit before the value is shown through it; the text shown this way
    // is what changed() is later measured against.
    m_shown_width = EditShownValue(m_nozzleLineWidth_Control, EditShownValue::Form_Length(2));
    m_shown_width.show_float(image.nozzleLineWidth_mm);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, strings.StringResource(339));
    return true;
}

// Offers one entry per colour of the pattern's colour group. One unreadable name gives up the
// whole combo, which then stays null beside its label, rather than offering a list with a gap. A
// group without colours yields an empty list and still succeeds.
bool Cali_LadderLine_Control::Initialize_Control_BaseColorIndex()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& strings = CC_LocalString();
    m_baseColorIndex_Label = CaliHeadAlign_Common::Label_create(m_pm, strings.StringConnect({33, 67}) + L"(" + strings.StringResource(67) + L")");
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    std::vector<std::pair<int, std::wstring>> colours;
    for (int colour = 0; colour < group.ColorCount(); ++colour)
    {
        std::wstring name;
        if (!GC_Helper::ColorIndex_2_ColorName(group, colour, name))
            return Failure("name of colour " + std::to_string(colour));
        colours.emplace_back(colour, name);
    }
    m_baseColorIndex_Control = ComboUI_Custom::create_instance_int(m_pm, colours);
    // Value and position agree in this combo, because the loop starts at 0 and skips nothing:
    // three colours give the values 0, 1 and 2 at the positions 0, 1 and 2. The direction combo
    // differs, with 1 and 2 at the positions 0 and 1.
    DUI_Helper::int32_2_comboBox(GC_Helper::CaliConfig_LineLocation().LadderLineImage().baseColorIndex, m_baseColorIndex_Control);
    return true;
}

bool Cali_LadderLine_Control::Initialize_Layout()
{
    SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::ScrollBar_Enable_Horizontal(this, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(this, 16);
    m_layout = new GridLayoutUI(2);
    m_layout->Spacing(4, 4);
    m_layout->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_printDir_Label, m_printDir_Control},
        {m_nozzleLineWidth_Label, m_nozzleLineWidth_Control},
        {m_baseColorIndex_Label, m_baseColorIndex_Control},
        {m_jobWidth_Label, m_jobWidth_Control},
    };
    for (const auto& [label, control] : rows)
    {
        m_layout->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_layout->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    m_layout->AddData(GridData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, false, 2, 1));
    // Must follow the last AddData, since the fixed size is taken from what the grid holds now; a
    // row added later would not be counted in.
    DUI_Helper::set_fixed_size(m_layout, m_layout->PreferredContainerSize());
    Add(m_layout);
    return true;
}

bool Cali_LadderLine_Control::m_printDir_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLadderLineImage copy = config.LadderLineImage();
    copy.printDir = ComboUI_Custom::selected_int(m_printDir_Control);
    // The true makes the store go beyond memory, in contrast to the false in DoEvent.
    if (!config.LadderLineImage_Set(copy, true))
        return Failure("store the print direction");
    return true;
}

bool Cali_LadderLine_Control::m_nozzleLineWidth_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLadderLineImage copy = config.LadderLineImage();
    copy.nozzleLineWidth_mm = m_shown_width.float_get(0.0f);
    if (!config.LadderLineImage_Set(copy, true))
        return Failure("store the nozzle line width");
    // Makes the stored width the new reference for changed(). With 0.5 shown and 0.8 typed, 0.8 is
    // stored and accepted, so leaving the edit again with 0.8 stores nothing. After a failed store
    // this line is not reached, and the edit still counts as changed.
    m_shown_width.accept_float(copy.nozzleLineWidth_mm);
    return true;
}

bool Cali_LadderLine_Control::m_baseColorIndex_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLadderLineImage copy = config.LadderLineImage();
    // Without a usable selection the fallback is 0, the first colour of the group.
    copy.baseColorIndex = DUI_Helper::comboBox_2_int32(m_baseColorIndex_Control, 0);
    if (!config.LadderLineImage_Set(copy, true))
        return Failure("store the base colour");
    return true;
}

void Cali_LadderLine_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Leaving the edit with the text the page showed stores nothing.
                                            if (sender && sender == m_nozzleLineWidth_Control && m_shown_width.changed())
                                                m_nozzleLineWidth_Control_valueChanged();
                                        },
                                    .itemSelect =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Needed before the comparisons: after a stopped build
                                            // a combo can be null, and a null sender would then
                                            // match it.
                                            if (!sender)
                                                return;
                                            if (sender == m_printDir_Control)
                                                m_printDir_Control_currentTextChanged();
                                            else if (sender == m_baseColorIndex_Control)
                                                m_baseColorIndex_Control_currentTextChanged();
                                        },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Every value is stored as it changes; the queue's answer is not shown.
                                            if (sender && sender == m_button_Print)
                                                Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_LadderLine);
                                        }});
}

// Switches the flag on and does not toggle it, so a second double click changes nothing. The flag
// becomes part of the image in memory, and a field handler that later copies the image carries it
// into its own store.
void Cali_LadderLine_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !m_baseColorIndex_Label || event.pSender != m_baseColorIndex_Label)
        return;
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SLadderLineImage copy = config.LadderLineImage();
    copy.doubleClick_flag = true;
    // Memory only; the result is not checked.
    config.LadderLineImage_Set(copy, false);
}
