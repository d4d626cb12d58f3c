/*
 * Runs the calibration main page: navigation buttons on the left and one calibration page at a
 * time on the right. Initialize makes the buttons, the content container and the grid that holds
 * both, then registers for notifications. A selection or click is traced through m_items from the
 * button to its item, and Show_Item swaps the page inside m_content. m_currentItem names the page
 * shown and keeps it from being built again. Pages are made anew at each switch, so nothing a page
 * holds only in its own controls survives one.
 */
#include "Calibration_Control.h"

#include <algorithm>

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CSerialize_CommonBasic.h"
#include "CaliPageFrame.h"
#include "Cali_CheckNozzle_Container.h"
#include "Cali_ColorAlignment_Control.h"
#include "Cali_Horizon_bidir_Container.h"
#include "Cali_M_Control.h"
#include "Cali_M_HeadVertical_Container.h"
#include "Cali_LadderLine_Control.h"
#include "Cali_Motor_Control_tab.h"
#include "Cali_HeadOverlap_Control.h"
#include "Cali_NozzleAbandon_Control.h"
#include "Cali_Origin_Adjust_Control.h"
#include "Cali_Setting_Control.h"
#include "Cali_StepBasic_Container_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_Cali_NozzleAbandon.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "RipParam_Template_Control.h"
#include "SoftPassword.h"

using CaliPageFrame::Failure;

namespace
{
// One navigation button: its item, its text and the stem of its images in "Calibration/" (empty:
// no images).
struct SCalibrationNavItem
{
    Calibration_Control::EItemType item;
    std::wstring text;
    std::wstring imageStem;
};

// Joins the stem and the state into a path: "Step" with "_Hot" gives "Calibration/Step_Hot.png".
// An empty stem must give an empty string, as the joined path would otherwise name a file
// consisting of the state alone.
std::wstring calibrationNav_Image(const std::wstring& stem, const wchar_t* state)
{
    return stem.empty() ? std::wstring() : L"Calibration/" + stem + state + L".png";
}
} // namespace

Calibration_Control::Calibration_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Calibration_Control::~Calibration_Control()
{
    Notifier_Remove();
}

bool Calibration_Control::Initialize()
{
    KLOG_SCOPE();
    // Has to be reset before the first page is shown, because Show_Item returns early when the
    // requested item is already the current one.
    m_currentItem = Item_None;
    m_grid_navigate = nullptr;
    m_grid_main = nullptr;
    m_content = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    DUI_Helper::SetBkImage(this, L"Calibration/bk.png", false, false);
    SetBorderRound(SIZE{8, 8});
    Initialize_Layout_main();
    if (m_grid_main)
        Add(m_grid_main);
    // Registered only when the buttons, the content and the grid are in place, since the handlers
    // work on all of them.
    Notifier_Add();
    return true;
}

// Gives the grid the whole area inside the insets after the base class has done its own layout.
// The lower bounds keep the rectangle from turning inside out: with left 100, right 110 and insets
// of 8, the left edge is 108 and the right edge would be 102, so it is raised to 108 and the width
// is zero.
void Calibration_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    // A position can arrive before Initialize has made the grid and added it as a child; then
    // there is nothing to place.
    if (!m_grid_main || GetItemIndex(m_grid_main) < 0)
        return;
    const RECT inset = GetInset();
    m_grid_main->SetPos(RECT{rc.left + inset.left, rc.top + inset.top, std::max(rc.left + inset.left, rc.right - inset.right),
                             std::max(rc.top + inset.top, rc.bottom - inset.bottom)},
                        bNeedInvalidate);
}

// The buttons come first because Select_Item searches m_items, and the content container must
// exist before Show_Item, which reports success without showing anything when there is none.
// Select_Item only marks the button; Show_Item brings in the page.
bool Calibration_Control::Initialize_Control()
{
    Initialize_Control_option_list();
    m_content = new DuiLib::CContainerUI();
    // The page hears no notification before Initialize registers it, so the first page is put in
    // place here rather than by the button's "selectchanged".
    Select_Item(Item_Motor);
    Show_Item(Item_Motor);
    return true;
}

bool Calibration_Control::Initialize_Control_option_list()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    // The conditions are read once: a change of access level shows only on a page built later.
    const SoftPassword& access = BI_Helper::SoftPassword_get();
    const bool nozzleAbandon = access.permit_function(EFunctionId(25));
    const bool ladderLine = access.permit_function(EFunctionId(26));
    // True for every communication type other than NetWork, so a newly added type would also get
    // the origin button.
    const bool usbLink = Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
    const bool emulateDebug = GC_Helper::Is_Emulate_Debug();

    // These eight rows are made under all conditions and up to four more follow, so the page has
    // between eight and twelve buttons, in the order of this list.
    std::vector<SCalibrationNavItem> rows = {
        {Item_Motor, texts.StringConnect({texts.StringResource(276), texts.StringResource(51)}), L"Motor"},
        {Item_CheckNozzle, texts.StringConnect({57, 293}), L"Nozzle_Check"},
        {Item_Step, texts.StringConnect({426, 51}), L"Step"},
        {Item_Mechanical, texts.StringConnect({259, 51}), L"Mechanical"},
        {Item_M_HeadVertical, texts.StringConnect({488, 51}), L"M_Head_Vertical"},
        {Item_ColorAlignment, texts.StringConnect({68, 51}), L"Color_Alignment"},
        {Item_Bidirection, texts.StringConnect({37, 51}), L"Bidirection"},
        {Item_Setting, texts.StringConnect({51, 399}), L"Setting"},
    };
    if (nozzleAbandon)
    {
        Info_Cali_NozzleAbandon::SDisplayData display;
        // A failed read does not drop the button; it is added with whatever title the display data
        // holds.
        if (!Info_Cali_NozzleAbandon::DisplayData_get(display))
            Failure("nozzle-abandon texts");
        rows.push_back({Item_NozzleAbandon, display.title, L"NozzleAbandon"});
    }
    if (ladderLine)
        rows.push_back({Item_LadderLine, texts.StringConnect({231, 241}), L""});
    if (usbLink)
        rows.push_back({Item_Origin_Adjust, texts.StringConnect({302, 51}), L"Origin_Adjust"});
    if (emulateDebug)
        rows.push_back({Item_RipParam_Template, texts.StringResource(442), L""});

    for (const SCalibrationNavItem& row : rows)
    {
        OptionUI_Custom_fore* button =
            OptionUI_create(row.text, calibrationNav_Image(row.imageStem, L"_Normal"), calibrationNav_Image(row.imageStem, L"_Hot"),
                            calibrationNav_Image(row.imageStem, L"_Selected"));
        // This pair is what links a notification to an item: the handlers compare the sender with
        // the stored pointer.
        m_items.emplace_back(row.item, button);
    }
    return true;
}

OptionUI_Custom_fore* Calibration_Control::OptionUI_create(const std::wstring& text, const std::wstring& normalImage,
                                                           const std::wstring& hotImage, const std::wstring& selectedImage)
{
    OptionUI_Custom_fore::SParam param;
    param.text = text;
    param.normalImage = normalImage;
    param.hotImage = hotImage;
    param.selectedImage = selectedImage;
    param.selectedBkImage = L"Calibration/OptionUI_bk_image_selected.png";
    param.iconBox.left = 14;
    param.iconBox.top = 10;
    param.iconBox.bottom = 10;
    param.textInsets.right = 14;

    auto* button = new OptionUI_Custom_fore(m_pm);
    // One radio group: exactly one button is selected.
    button->SetGroup(PageOptionGroups::TabPage_Calibration_Control.c_str());
    button->SetAttribute(L"align", L"left");
    // The parameters are assigned before Update_Layout so that it works with this button's text,
    // images and insets.
    button->m_param = param;
    button->Update_Layout();
    return button;
}

bool Calibration_Control::Initialize_Layout_main()
{
    const SUIData_Calibration& look = Fendrake::UIConfig().SUIData_get().calibration;
    m_grid_main = new GridLayoutUI(2);
    m_grid_main->Spacing(8, 8);
    const RECT margins = DUI_Helper::rect_from_hex(look.margin_hex);
    m_grid_main->Margins(margins.left, margins.top, margins.right, margins.bottom);
    // m_grid_navigate is null until this call, so it must come before the AddData that takes it.
    Initialize_Layout_navigate();
    m_grid_main->AddData(m_grid_navigate, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, true);
    // The content area takes the remaining width.
    m_grid_main->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

bool Calibration_Control::Initialize_Layout_navigate()
{
    const SUIData_Calibration& look = Fendrake::UIConfig().SUIData_get().calibration;
    m_grid_navigate = new GridLayoutUI(1);
    m_grid_navigate->SetChildPadding(8);
    m_grid_navigate->SetInset(RECT{10, 20, 10, 0});
    // Stretched with 4-pixel corners.
    const RECT corner{4, 4, 4, 4};
    m_grid_navigate->SetBkImage(DUI_Helper::image_path_combine_str(L"Calibration/leftNavigate_bk.png", false, false, nullptr, &corner).c_str());
    m_grid_navigate->SetBorderRound(DUI_Helper::size_from_hex(look.leftNavigate_border_round_hex));
    DUI_Helper::ScrollBar_Enable_Vertical(m_grid_navigate, 4);
    for (const auto& [item, button] : m_items)
        m_grid_navigate->AddData(GridData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false));
    // Taken after the last button is in, so the rows that depend on a condition count towards the
    // size.
    DUI_Helper::set_fixed_size(m_grid_navigate, m_grid_navigate->PreferredContainerSize());
    return true;
}

// Selects a button and leaves the page to the notification that follows. An item without a button,
// such as a conditional one whose condition was false, is reported as a failure and the selection
// stays as it was.
bool Calibration_Control::Select_Item(EItemType item)
{
    KLOG_SCOPE();
    for (const auto& [type, button] : m_items)
    {
        if (type != item)
            continue;
        button->Selected(true, true);
        return true;
    }
    return Failure("no button for calibration item " + std::to_string(static_cast<int>(item)));
}

// Setting is the eighth row, hence the test for more than seven. As the option list makes eight
// rows unconditionally, window initialisation moves the selection from the motor page, shown
// during set-up, to the settings page.
void Calibration_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(m_items.size() > 7 ? Item_Setting : Item_Motor);
    else if (msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

bool Calibration_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    // A selected button sends no "selectchanged" when clicked again; its page may have gone (another
    // value shown in between), and the click brings it back. The page shown stays as it is.
    for (const auto& [type, button] : m_items)
    {
        // The types also differ after Show_Item has stored Item_None, so a click on the selected
        // button then tries once more to make its page.
        if (button == sender && button->IsSelected() && type != m_currentItem)
            return Show_Item(type);
    }
    return true;
}

bool Calibration_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    for (const auto& [type, button] : m_items)
    {
        if (button == sender)
            return Show_Item(type);
    }
    // A control of a calibration page or of another page.
    return true;
}

bool Calibration_Control::Show_Item(EItemType item)
{
    KLOG_SCOPE();
    // The page on show is kept together with whatever has been typed into it; asking for it again
    // builds nothing.
    if (item == m_currentItem)
        return true;
    if (!m_content)
        return true;
    // Detached at once, destroyed after the current event.
    while (m_content->GetCount() > 0)
    {
        // The first child is taken each time because the others move up after a removal. A refused
        // removal ends the function, as the count would not fall and the loop would never finish;
        // m_currentItem keeps its old value in that case.
        if (!m_content->Remove(m_content->GetItemAt(0), false))
            return Failure("remove the page shown");
    }
    // The old page has left the container before the new one is constructed, so the two are never
    // in m_content together.
    DuiLib::CControlUI* page = create_content_control(item);
    if (!page)
    {
        // The content is empty now, so the old item must not remain current; otherwise a later
        // request for it would return early and leave the area blank.
        m_currentItem = Item_None;
        return true;
    }
    m_content->Add(page);
    // Recorded only once the page is in the container.
    m_currentItem = item;
    return true;
}

// Makes a new page at each call and leaves placing it to the caller. The pages differ in how they
// are set up: some need Initialize, some are complete after their constructor, and the step and
// origin pages are taken through their stages here. Set-up results are not checked in any of these
// cases, so null means only that the item has no page.
DuiLib::CControlUI* Calibration_Control::create_content_control(EItemType item)
{
    switch (item)
    {
    case Item_Motor:
    {
        auto* tab = new Cali_Motor_Control_tab(m_pm);
        // A tab whose set-up failed is shown all the same.
        tab->Initialize();
        return tab;
    }
    case Item_CheckNozzle:
    {
        auto* container = new Cali_CheckNozzle_Container(m_pm);
        // A page whose set-up failed is shown all the same.
        container->Initialize();
        return container;
    }
    case Item_Mechanical:
    {
        auto* tab = new Cali_M_Control(m_pm);
        tab->Initialize();
        return tab;
    }
    case Item_M_HeadVertical:
    {
        auto* container = new Cali_M_HeadVertical_Container(m_pm);
        container->Initialize();
        return container;
    }
    case Item_Step:
    {
        auto* container = new Cali_StepBasic_Container_Control(m_pm);
        container->Initialize_Control();
        container->Initialize_Layout();
        container->Notifier_Add();
        return container;
    }
    case Item_ColorAlignment:
    {
        auto* tab = new Cali_ColorAlignment_Control(m_pm);
        tab->Initialize();
        return tab;
    }
    case Item_Bidirection:
        return new Cali_Horizon_bidir_Container(m_pm);
    case Item_Setting:
        return new Cali_Setting_Control(m_pm);
    case Item_HeadOverlap:
    {
        auto* tab = new Cali_HeadOverlap_Control(m_pm);
        tab->Initialize();
        return tab;
    }
    case Item_NozzleAbandon:
    {
        auto* tab = new Cali_NozzleAbandon_Control(m_pm);
        tab->Initialize();
        return tab;
    }
    case Item_Origin_Adjust:
    {
        // The main grid is added from here once the layout stage is done, whereas the step
        // container adds its own grid inside Initialize_Layout. Registration comes last for both.
        auto* page = new Cali_Origin_Adjust_Control(m_pm);
        page->Initialize_Control();
        page->SetInset(RECT{8, 8, 8, 8});
        page->Initialize_Layout();
        page->Add(page->mainGrid());
        page->Notifier_Add();
        return page;
    }
    case Item_RipParam_Template:
        // Its constructor builds the whole page.
        return new RipParam_Template_Control(m_pm);
    case Item_LadderLine:
        return new Cali_LadderLine_Control(m_pm);
    default:
        // The other items' pages are not built yet; 9 to 12 have no button.
        return nullptr;
    }
}
