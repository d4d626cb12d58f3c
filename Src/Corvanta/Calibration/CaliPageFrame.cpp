/*
 * Supplies steps the calibration pages share as free functions that keep no state of their own:
 * what they work on comes in as a parameter or from the global configuration. Container_Build puts
 * a page and its description into a scrolling container, Notify_Dispatch routes the window's
 * notifications to the page's handlers with Sender_IsOwn as its filter, and PatternColour_list
 * gathers the colours a page can offer. Steps that can fail return through Failure, so the log
 * line and the false result come from one statement.
 */
#include "CaliPageFrame.h"

#include "CM_Helper.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "DUI_Helper.h"
#include "DescriptionControl_Cali_Multiple.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SDescription_Cali.h"

namespace CaliPageFrame
{
bool Failure(const std::string& context)
{
    KLOG(Error) << "failure: " << context;
    return false;
}

DuiLib::CControlUI* Separator_create()
{
    auto* line = new DuiLib::CControlUI();
    // Only the height is fixed; the width is left to the cell the line is put in.
    line->SetFixedHeight(1);
    line->SetBkColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    return line;
}

std::wstring Image_str(const std::wstring& file)
{
    const RECT corner{16, 16, 16, 16};
    return DUI_Helper::image_path_combine_str(file, false, false, nullptr, &corner);
}

bool Confirm(DuiLib::CPaintManagerUI* pm, const std::wstring& question)
{
    // Without a paint manager the prompt is asked with a null owner window.
    return MessageBoxUI::MsgBox_Confirm(pm ? pm->GetPaintWindow() : nullptr, question, L"Tips") == MessageBoxUI::Result_Ok;
}

bool OperatorText_Post(const std::wstring& text)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(text))
        return Failure("the operator text was not posted");
    return true;
}

bool Sender_IsOwn(const DuiLib::CControlUI* page, const DuiLib::CControlUI* sender)
{
    // The walk starts at the sender itself, so the page counts as its own. An edit in a grid on
    // the page is found in three steps: edit, grid, page. A null sender never enters the loop and
    // gives false.
    for (const DuiLib::CControlUI* control = sender; control; control = control->GetParent())
        if (control == page)
            return true;
    return false;
}

void Notify_Dispatch(const DuiLib::CControlUI* page, const DuiLib::TNotifyUI& msg, const SNotifyHandlers& handlers)
{
    const std::pair<const wchar_t*, const std::function<void(DuiLib::CControlUI*)>*> order[] = {
        {DUI_MSGTYPE_KILLFOCUS, &handlers.killFocus},
        {DUI_MSGTYPE_ITEMSELECT, &handlers.itemSelect},
        {DUI_MSGTYPE_WINDOWINIT, &handlers.windowInit},
        {DUI_MSGTYPE_SELECTCHANGED, &handlers.selectChanged},
        {DUI_MSGTYPE_CLICK, &handlers.click},
    };
    for (const auto& [name, handler] : order)
    {
        if (msg.sType != name)
            continue;
        // The entry is recognised by the address of its handler. DuiLib sends this event from the
        // window's root control, which lies above the page, so the ownership test would drop it.
        const bool windowWide = handler == &handlers.windowInit;
        if (*handler && (windowWide || Sender_IsOwn(page, msg.pSender)))
            (*handler)(msg.pSender);
        // A name matches one entry at most, so the search ends here even when the handler is empty
        // or the sender belongs to another page.
        return;
    }
}

DescriptionControl_Cali_Multiple* Container_Build(DuiLib::CPaintManagerUI* pm, DuiLib::CContainerUI* container, DuiLib::CControlUI* page,
                                                  const std::vector<SDescription_Cali_Common>& descriptions)
{
    DescriptionControl_Cali_Multiple* panel = nullptr;
    if (!descriptions.empty())
        panel = new DescriptionControl_Cali_Multiple(pm, descriptions);
    container->SetInset(RECT{0, 0, 0, 0});
    DUI_Helper::ScrollBar_Enable_Horizontal(container, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(container, 16);
    auto* grid = new GridLayoutUI(1);
    grid->Spacing(4, 4);
    grid->Margins(0, 0, 0, 0);
    grid->AddData(page, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    grid->AddData(panel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, false, false);
    // Set only after both cells are in: page and panel give two columns, a page alone gives one,
    // so everything stays in a single row.
    grid->ColumnCount(grid->DataCount());
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    // Cali_Align_Vertical_Container looks for this grid as the container's last item, so nothing
    // may be added after it here.
    container->Add(grid);
    return panel;
}
bool PatternColour_list(std::vector<std::pair<int, std::wstring>>& list, const std::function<bool(const std::vector<int>& unitIds)>& unitsOffered)
{
    KLOG_SCOPE();
    // Cleared first, so a failure leaves the entries read in this call and none from an earlier
    // one.
    list.clear();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        return Failure("pattern colour group");
    for (int colour = 0; colour < group.ColorCount(); ++colour)
    {
        SColorGroupUnitInfo first;
        if (!group.ItemInfo_by_Index(colour, 0, 0, first))
            return Failure("first unit of colour " + std::to_string(colour));
        if (GC_Helper::CartUnit().is_discarded_color_by_unitId(first.unitId))
            continue;
        // The unit ids are read only for a rule, so without one a colour cannot fail on them.
        if (unitsOffered)
        {
            std::vector<int> unitIds;
            if (!group.UnitId_list_by_colorIndex(colour, unitIds))
                return Failure("units of colour " + std::to_string(colour));
            if (!unitsOffered(unitIds))
                continue;
        }
        std::wstring name;
        if (!GC_Helper::ColorIndex_2_ColorName(group, colour, name))
            return Failure("name of colour " + std::to_string(colour));
        // The colour keeps its index in the group. With colours 0, 1 and 2 and colour 1 discarded,
        // the list holds 0 and 2 at positions 0 and 1, so a list position must not be used as a
        // colour index.
        list.emplace_back(colour, name);
    }
    return true;
}
} // namespace CaliPageFrame
