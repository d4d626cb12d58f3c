#pragma once
// The centre page of calibration: a navigation column of option buttons, one per calibration area
// (eight always; the nozzle-abandon and ladder-line items by access level, the origin adjustment on a
// USB link, the RIP parameter templates under emulation), beside a content area holding the page of
// the selected area. Every switch destroys the page shown so far; only one calibration page exists.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib
class GridLayoutUI;
class OptionUI_Custom_fore;

class Calibration_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int
    {
        Item_None = 0,
        Item_Motor = 1,
        Item_CheckNozzle = 2,
        Item_Step = 3,
        Item_Mechanical = 4,
        Item_M_HeadVertical = 5,
        Item_ColorAlignment = 6,
        Item_Bidirection = 7,
        Item_Setting = 8,
        Item_Horizon = 9,
        Item_LineLocation = 10,
        Item_HeadOverlap = 11,
        Item_ColorPosition = 12,
        Item_NozzleAbandon = 13,
        Item_LadderLine = 14,
        Item_Origin_Adjust = 15,
        Item_RipParam_Template = 16,
    };

    // The owner calls Initialize next.
    explicit Calibration_Control(DuiLib::CPaintManagerUI* pm);
    ~Calibration_Control() override;

    // Builds the whole page and shows item 1; false ("failure") when the controls could not be made.
    bool Initialize();
    // Selects the item's button, which switches the page through its "selectchanged". False
    // ("failure", nothing changed) for an item without a button.
    bool Select_Item(EItemType item);
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The main grid over the whole page: a vertical layout gives a grid only its preferred size, and
    // the content area is to take what the navigation leaves.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Shows the item of the sender's button; a sender that is none of them is ignored. Always true.
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // A click on the selected button whose page is not shown shows it. Always true.
    bool Notify_Click(DuiLib::CControlUI* sender);
    // Replaces the content area's page (the same item keeps its page); an item without a page leaves
    // the area empty and the current item 0. True, unless the page shown would not go ("failure").
    bool Show_Item(EItemType item);

    EItemType currentItem() const { return m_currentItem; }
    const std::vector<std::pair<EItemType, DuiLib::COptionUI*>>& navigation() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    GridLayoutUI* navigationGrid() const { return m_grid_navigate; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }

private:
    bool Initialize_Control();
    bool Initialize_Control_option_list();
    OptionUI_Custom_fore* OptionUI_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                          const std::wstring& selectedImage);
    bool Initialize_Layout_main();
    bool Initialize_Layout_navigate();
    // The page of the item, set up; null for an item without a page.
    DuiLib::CControlUI* create_content_control(EItemType item);

    DuiLib::CPaintManagerUI* m_pm;
    EItemType m_currentItem = Item_None;
    std::vector<std::pair<EItemType, DuiLib::COptionUI*>> m_items;
    GridLayoutUI* m_grid_navigate = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
};
