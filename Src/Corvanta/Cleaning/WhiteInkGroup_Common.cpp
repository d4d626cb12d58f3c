/*
 * Builds a group box with an enable box, two time edits and an apply button, and carries the
 * values between a stored record, the controls and the main board. The derived class supplies
 * title, record, store and board call through virtual methods, and Initialize and Apply are
 * written against those alone. Clicks and focus changes only adjust the controls; nothing is
 * stored or sent until Apply runs. Apply reads the record afresh, overwrites three fields, stores
 * it and then sends it.
 */
#include "WhiteInkGroup_Common.h"

#include <string>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "NumberFit.h"

WhiteInkGroup_Common::WhiteInkGroup_Common(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
}

WhiteInkGroup_Common::~WhiteInkGroup_Common()
{
    Notifier_Remove();
}

// Calls the pure virtual Title_Get and Record_Get, so it must run from the derived constructor's
// body; during this class's own constructor the overrides are not yet in place.
bool WhiteInkGroup_Common::Initialize()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring title = Title_Get();
    m_enable = CheckBoxUI_Custom::create_instance(m_pm, title);
    m_runTime_label = DUI_Helper::label_create(m_pm, texts.StringConnect({503, 444}) + L"(" + texts.StringResource(390) + L")", true);
    m_runTime_edit = EditUI_Custom::create_instance(m_pm);
    m_interval_label = DUI_Helper::label_create(m_pm, GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({226, 444}), EGeneralUnit(10)), true);
    m_interval_edit = EditUI_Custom::create_instance(m_pm);
    m_apply = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(20));
    m_group = GroupBoxUI_Custom::create_instance(m_pm, title);
    if (!m_enable || !m_runTime_label || !m_runTime_edit || !m_interval_label || !m_interval_edit || !m_apply || !m_group)
    {
        KLOG(Error) << "failure: the white-ink group's controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_runTime_label);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_interval_label);
    m_runTime_edit->SetEnabled(false);
    m_interval_edit->SetEnabled(false);

    auto* inner = new GridLayoutUI(2);
    inner->Spacing(4, 4);
    inner->Margins(0, 0, 0, 0);
    // The grid has two columns, so the order of this list makes the rows: run time label and edit,
    // interval label and edit, then enable box and apply button.
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_runTime_label), static_cast<DuiLib::CControlUI*>(m_runTime_edit),
                                        static_cast<DuiLib::CControlUI*>(m_interval_label), static_cast<DuiLib::CControlUI*>(m_interval_edit),
                                        static_cast<DuiLib::CControlUI*>(m_enable), static_cast<DuiLib::CControlUI*>(m_apply)})
        inner->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // Sizes are settled from the inside out: the inner grid first, then the group box around it,
    // then this control around the outer grid.
    DUI_Helper::set_fixed_size(inner, inner->PreferredContainerSize());
    m_group->Add(inner);
    DUI_Helper::adjust_fixed_size(m_group, inner->PreferredContainerSize());
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_group, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);

    // The stored record is shown before Notifier_Add, so filling the controls is not taken for an
    // operator's action through that registration.
    const SWhiteInk_Drive record = Record_Get();
    m_enable->Selected(record.Enable, true);
    m_runTime_edit->SetEnabled(record.Enable);
    m_interval_edit->SetEnabled(record.Enable);
    EditUI_Custom::int32_2_EditUI(record.RunTime_s, m_runTime_edit);
    EditUI_Custom::int32_2_EditUI(record.Interval_s, m_interval_edit);
    Notifier_Add();
    return true;
}

void WhiteInkGroup_Common::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    // The floor is applied when the interval edit loses focus. An empty text, "abc", "0" and "-5"
    // all read below 1 and become "1"; "12x" reads as 12 and stays as typed.
    if (msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_interval_edit)
    {
        // The interval is a whole number of its unit, at least 1.
        if (_wtoi(m_interval_edit->GetText().str().c_str()) < 1)
            m_interval_edit->SetText(L"1");
    }
}

bool WhiteInkGroup_Common::Notify_Click(DuiLib::CControlUI* sender)
{
    if (sender == m_apply)
        return Apply();
    if (sender == m_enable)
    {
        // The click comes before the box changes: the edits follow the state it is about to take.
        const bool enabled = !m_enable->IsSelected();
        // Only the edits change here; the new enable state reaches the record and the board when
        // Apply runs.
        m_runTime_edit->SetEnabled(enabled);
        m_interval_edit->SetEnabled(enabled);
    }
    return true;
}

bool WhiteInkGroup_Common::Apply()
{
    KLOG_SCOPE();
    // Enable, interval and run time are the page's; the rest of the record stays as stored.
    SWhiteInk_Drive record = Record_Get();
    record.Enable = m_enable->IsSelected();
    // Read as _wtoi reads them (0 for no number); a number beyond a 32-bit integer stores nothing.
    int32_t runTime = 0;
    int32_t interval = 0;
    // One number out of range ends the whole apply before the store and the board call. For
    // example 3000000000 is above 2147483647, so neither time is taken, even if the other one is
    // good.
    if (NumberFit::prefix_2_int32(m_runTime_edit->GetText().str(), runTime) == NumberFit::ERead::OutOfRange ||
        NumberFit::prefix_2_int32(m_interval_edit->GetText().str(), interval) == NumberFit::ERead::OutOfRange)
    {
        KLOG(Error) << "failure: a white-ink time beyond a 32-bit integer was not stored";
        return false;
    }
    record.RunTime_s = runTime;
    record.Interval_s = interval;
    // A refused store is logged and the values still go to the board; the result returned reports
    // the board call.
    if (!Record_Store(record))
        KLOG(Error) << "failure: the white-ink record was not stored";
    if (!Board_Send(record))
    {
        KLOG(Error) << "failure: the main board did not take the white-ink values";
        return false;
    }
    return true;
}
