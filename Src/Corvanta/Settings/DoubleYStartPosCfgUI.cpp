/*
 * Shows the stored start positions of the Y axis as editable rows and writes each change back at
 * once. The constructor makes the title first and then the grid, which takes in the title section
 * and one row per stored entry. A row's index in m_rows is also its index in the stored list, and
 * Notify uses it to pass a change to the right entry. Both store methods copy the whole axis
 * record, change one value and set the record back, so the other values go through unchanged.
 */
#include "DoubleYStartPosCfgUI.h"

#include <cstdio>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CheckBoxUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "StringUtils.h"
#include "UIControls.h"
#include "NumberFit.h"

namespace
{
// The row's check box text: local string 255, "_" and the row number.
std::wstring doubleY_rowText(int row)
{
    return CC_LocalString().StringResource(255) + L"_" + std::to_wstring(row);
}

std::wstring doubleY_positionText(float position)
{
    // Room enough for any float: the largest has 39 digits before the point, which with sign,
    // point, two decimals and the terminator makes 44 characters.
    char text[64];
    std::snprintf(text, sizeof(text), "%0.2f", static_cast<double>(position));
    return StringUtils::string_2_wstring(text);
}
} // namespace

DoubleYStartPosCfgUI::DoubleYStartPosCfgUI(DuiLib::CPaintManagerUI* pm) : WindowImplBase_layered(pm)
{
    // The title must exist before the layout, which builds the title section from these controls.
    InitTitle();
    InitLayout();
}

DoubleYStartPosCfgUI::~DoubleYStartPosCfgUI() = default;

bool DoubleYStartPosCfgUI::InitTitle()
{
    KLOG_SCOPE();
    // The shared dialog title: the label in the style's text colour, the close button's three images
    // and the separator line; this dialog's title sits on the left.
    // "Y" joined to the words as the hot parameter bar's entry joins it: glued on, it read "YPrint".
    const CSerialize_LocalString& texts = CC_LocalString();
    MessageBoxUI::Initialize_Control_title(
        m_pm, texts.StringConnect({std::wstring(L"Y"), texts.StringResource(255), texts.StringResource(183), texts.StringResource(74)}),
        m_title, m_close, m_separator);
    // Set after the shared title code has made the label; the fixed size is then taken from its
    // text.
    m_title->SetAttribute(L"align", L"left");
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_title);
    return true;
}

bool DoubleYStartPosCfgUI::InitTitleBar()
{
    KLOG_SCOPE();
    m_titleSection = TitleSection_create(m_title, m_close, m_separator, 50, m_titleRow);
    return true;
}

bool DoubleYStartPosCfgUI::InitLayout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(2);
    DUI_Helper::SetBkImage(m_grid, L"Common/PopDlg/bk.png", false, false);
    m_grid->SetInset(RECT{10, 10, 10, 10});
    m_grid->Spacing(5, 5);
    InitTitleBar();
    if (!m_titleSection)
    {
        KLOG(Error) << "failure: no title section";
        // Nothing has taken the grid over yet, so it is deleted here. Once it is added at the end
        // of this method, the content container holds it.
        delete m_grid;
        m_grid = nullptr;
        return false;
    }
    m_grid->AddData(m_titleSection, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    const SPosBeforePrintDYC_Y& positions = GC_Helper::AxisParam().AxisCommon_y().posBeforePrintDYC;
    // Row numbers shown start at 1 while the list starts at 0, so entry 0 becomes the row ending
    // in "_1". The rows are made only here, so their number is fixed at construction.
    for (size_t index = 0; index < positions.list.size(); ++index)
        AddRow(static_cast<int>(index) + 1, positions.list[index].isUsed, positions.list[index].startPos);
    for (const SRow& row : m_rows)
    {
        m_grid->AddData(row.used, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        m_grid->AddData(row.position, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    // Measured after the last row, and given to the content container as well, so that both have
    // the size of the full grid.
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    DUI_Helper::set_fixed_size(Container_Content_get(), size);
    Container_Content_get()->Add(m_grid);
    return true;
}

bool DoubleYStartPosCfgUI::AddRow(int row, bool used, float position)
{
    SRow entry;
    entry.used = CheckBoxUI_Custom::create_instance(m_pm, doubleY_rowText(row));
    DUI_Helper::bool_2_checkBox(used, entry.used);
    entry.position = EditUI_Custom::create_instance(m_pm);
    entry.position->SetEnabled(used);
    // The text shown is the reference: an edit left with it stores nothing (the position stays exact).
    entry.position->SetText(doubleY_positionText(position).c_str());
    // Two decimals, as in doubleY_positionText; the two must agree, since this object decides
    // whether the edit was changed. A stored 12.3456 shows as 12.35, and leaving the edit
    // untouched keeps 12.3456 in the store.
    entry.shown = EditShownValue(entry.position, EditShownValue::Form_Plain(2));
    entry.shown.accept_float(position);
    m_rows.push_back(entry);
    return true;
}

bool DoubleYStartPosCfgUI::Row_Used_Changed(size_t index)
{
    KLOG_SCOPE();
    const SRow& row = m_rows[index];
    const bool used = DUI_Helper::checkBox_2_bool(row.used);
    // The position can be edited only while its row is used; clearing the box leaves the stored
    // position alone.
    row.position->SetEnabled(used);
    SAxisCommon_Y record = GC_Helper::AxisParam().AxisCommon_y();
    record.posBeforePrintDYC.SetIsUsed(index, used);
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(record, true))
    {
        KLOG(Error) << "failure: row " << index + 1 << " used " << used << " was not stored";
        return false;
    }
    return true;
}

bool DoubleYStartPosCfgUI::Row_Position_Left(size_t index)
{
    KLOG_SCOPE();
    SRow& row = m_rows[index];
    // Losing the focus is no sign of an edit, so an unchanged text ends here and does not write
    // the rounded number over the exact one.
    if (!row.shown.changed())
        return true;
    const std::wstring text = row.position->GetText().str();
    // Read as _wtof reads (no number is 0); a number beyond the stored float is refused.
    double typed = 0.0;
    const NumberFit::ERead read = NumberFit::prefix_2_double(text, typed);
    float position = 0.0f;
    // The conversion to float runs only when a number was read. Text without one leaves position
    // at 0, and that 0 is stored.
    if (read == NumberFit::ERead::OutOfRange || (read == NumberFit::ERead::Number && !NumberFit::double_2_float(typed, position)))
    {
        row.shown.refuse("beyond a float");
        return false;
    }
    SAxisCommon_Y record = GC_Helper::AxisParam().AxisCommon_y();
    record.posBeforePrintDYC.SetStartpos(index, position);
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(record, true))
    {
        KLOG(Error) << "failure: row " << index + 1 << " position " << position << " was not stored";
        return false;
    }
    // Only after the store took the value does it become the new reference for the next
    // comparison.
    row.shown.accept_float(position);
    return true;
}

void DoubleYStartPosCfgUI::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_close)
    {
        // Closing only hides the overlay; the rows and their controls stay in place.
        SetVisible(false);
        return;
    }
    for (size_t index = 0; index < m_rows.size(); ++index)
    {
        // The sender is compared with both controls of each row, because the notice itself does
        // not say which entry it belongs to.
        if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_rows[index].used)
            Row_Used_Changed(index);
        else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_rows[index].position)
            Row_Position_Left(index);
    }
}
