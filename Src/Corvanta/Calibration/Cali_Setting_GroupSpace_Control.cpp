/*
 * Builds one row per group distance, a check box with an edit, and stores an edited distance when
 * its edit loses the focus. The constructor makes the controls, lays them out and then registers
 * for notifications, in that order, since the layout reads the rows and the handlers search them.
 * Each row carries its group index and the text it last showed, which is how an event's sender is
 * matched to a distance and an untouched edit is recognised.
 */
#include "Cali_Setting_GroupSpace_Control.h"

#include "CCustomBoostLog.h"
#include "CaliPageFrame.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"

using CaliPageFrame::Failure;

Cali_Setting_GroupSpace_Control::Cali_Setting_GroupSpace_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // A page whose rows stopped early shows the rows it made.
    Initialize_Control();
    Initialize_Layout();
    Notifier_Add();
}

Cali_Setting_GroupSpace_Control::~Cali_Setting_GroupSpace_Control()
{
    Notifier_Remove();
}

bool Cali_Setting_GroupSpace_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Setting_GroupSpace::DisplayData_get(m_display))
        return Failure("page texts");
    m_title = DUI_Helper::configTitle_create(m_pm, m_display.title);
    if (!Initialize_Control_GroupSpace())
        return Failure("group distance rows");
    // Filled only to learn whether the call succeeds; the values are not used, and the constructor
    // ignores the result.
    Info_Cali_Setting_GroupSpace::SCommonData none;
    return Info_Cali_Setting_GroupSpace::CommonData_get(none);
}

// Appends a row only after its distance was read, so on failure m_rows holds the complete rows
// before the failing one, and those are what the layout shows.
bool Cali_Setting_GroupSpace_Control::Initialize_Control_GroupSpace()
{
    KLOG_SCOPE();
    for (const auto& [k, text] : m_display.groupSpaceList)
    {
        CheckBoxUI_Custom* checkBox = CheckBoxUI_Custom::create_instance(m_pm, text);
        checkBox->SetCheck(false, true);
        EditUI_Custom* edit = DUI_Helper::editBox_create(m_pm, true);
        // Matches the unticked box set above; from here on the box's select event decides whether
        // the edit is open.
        edit->SetEnabled(false);
        double mm = 0.0;
        if (!GC_Helper::ActualHeadLayout_GroupSpace_mm_Get(k, mm))
        {
            // Not placed anywhere: destroyed here.
            delete checkBox;
            delete edit;
            return Failure("distance " + std::to_string(k));
        }
        SItemParam row{.index = k, .checkBox = checkBox, .edit = edit, .shown = EditShownValue(edit, EditShownValue::Form_Length(4))};
        // Shown before the row is copied into m_rows, so the stored row already knows its
        // displayed text.
        row.shown.show_float(static_cast<float>(mm));
        m_rows.push_back(row);
    }
    return true;
}

// Sizes from the inside out: inner grid, group box, outer grid, then the page, as each preferred
// size depends on the children already being fixed. Without rows the group box is not made and
// m_groupBox stays null.
bool Cali_Setting_GroupSpace_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(1);
    m_grid->SetChildPadding(4);
    m_grid->SetInset(RECT{8, 8, 8, 8});
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    if (!m_rows.empty())
    {
        m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, m_display.title);
        auto* inner = new GridLayoutUI(2);
        inner->SetChildPadding(4);
        // The grid takes the box's inset, which leaves room for the title and the frame.
        inner->SetInset(m_groupBox->GetInset());
        m_groupBox->SetInset(RECT{0, 0, 0, 0});
        for (const SItemParam& row : m_rows)
        {
            inner->AddData(row.checkBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
            inner->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        }
        const SIZE size = inner->PreferredContainerSize();
        DUI_Helper::set_fixed_size(inner, size);
        m_groupBox->Add(inner);
        // The box can take exactly the inner grid's size because its own inset is now zero and the
        // grid's size already includes that inset.
        DUI_Helper::set_fixed_size(m_groupBox, size);
        m_grid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    return true;
}

bool Cali_Setting_GroupSpace_Control::control_GroupSpace_valueChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    for (SItemParam& row : m_rows)
    {
        // The null test comes first so that a missing sender matches no row. Every edit's focus
        // loss may arrive here, and one that belongs to no row falls through to the false at the
        // end.
        if (!sender || row.edit != sender)
            continue;
        // Left with the text the page showed: the exact stored distance stays.
        if (!row.shown.changed())
            return true;
        // The typed text in the operator's unit, to mm (0 for a text that is no number).
        const float mm = row.shown.float_get(0.0f);
        if (!GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(row.index, mm))
            return Failure("store distance " + std::to_string(row.index));
        // Reached only when the store took the value; the accepted distance becomes the new text
        // to compare with, so leaving the edit again without typing writes nothing.
        row.shown.accept_float(mm);
        return true;
    }
    return false;
}

void Cali_Setting_GroupSpace_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { control_GroupSpace_valueChanged(sender); },
                                    .selectChanged =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Ticking only opens or closes the row's edit; no
                                            // distance is stored or reset by it.
                                            for (const SItemParam& row : m_rows)
                                                if (sender && row.checkBox == sender)
                                                    row.edit->SetEnabled(row.checkBox->GetCheck());
                                        }});
}
