/*
 * Builds the navigation buttons and the area beside them, and swaps the page in that area when a
 * button is selected. A selection reaches Notify, which finds the button in m_guideItems and hands
 * its item to update_content_control; that method puts the old page away, has
 * create_content_control supply the new one in m_currentContent, and then adds or shows it. Pages
 * listed in m_keptPages are hidden when left, the others are removed from m_content and built
 * again next time. The file page also signals back here, to pass its selected RIP file to the
 * print page's task list or to report its own end.
 */
#include "MainWnd_Center.h"

#include <algorithm>
#include <map>

#include "Advanced_Control.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "Calibration_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "File_TaskManagerUI.h"
#include "Firmware_Control.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Page_Create.h"
#include "JobViewItemUI.h"
#include "JobViewListUI.h"
#include "JobViewManagerUI.h"
#include "OptionUI_Custom_fore.h"
#include "Osmiral.h"
#include "PageOptionGroups.h"
#include "PrintElementManager.h"
#include "PrintTaskListUI.h"
#include "Print_TaskManagerUI.h"
#include "Rip_zolv_Container.h"
#include "Setting_Control.h"
#include "Stelvar_zolv.h"
#include "TaskManagerUI.h"

namespace
{
// The map is a static inside the function, so it is constructed on first use and shared by every
// MainWnd_Center in the process. An entry set for one object therefore holds for the next one too,
// until it is erased.
std::map<MainWnd_Center::EItemType, MainWnd_Center::PageMaker>& mainWndCenter_testMakers()
{
    static std::map<MainWnd_Center::EItemType, MainWnd_Center::PageMaker> makers;
    return makers;
}
} // namespace

// Takes effect the next time create_content_control runs for the item; a page already on show
// stays. For the file and print items the maker is asked before the kept page is looked at, so
// m_filePage or m_printPage is neither built nor used while the entry stands.
void MainWnd_Center::PageMaker_Test_Set(EItemType item, PageMaker maker)
{
    if (maker)
        mainWndCenter_testMakers()[item] = std::move(maker);
    else
        mainWndCenter_testMakers().erase(item);
}

MainWnd_Center::MainWnd_Center(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MainWnd_Center::~MainWnd_Center()
{
    KLOG_SCOPE();
    // The file page reports its end from its destructor, which the base runs after this one.
    m_filePageConnection.disconnect();
    Stelvar_zolv::cmd_service_quit();
    Notifier_Remove();
    // Both lists hold plain pointers, so clearing them destroys no control; it only ends this
    // object's use of them.
    m_guideItems.clear();
    m_keptPages.clear();
}

bool MainWnd_Center::Initialize()
{
    KLOG_SCOPE();
    m_currentItem = EItemType_None;
    m_guideBar = nullptr;
    m_content = nullptr;
    m_currentContent = nullptr;
    m_filePage = nullptr;
    m_printPage = nullptr;
    m_mainGrid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the centre's controls";
        return false;
    }
    Initialize_Layout_main();
    if (m_mainGrid)
        Add(m_mainGrid);
    // The print page first (hidden again at once), then the file page shown with its button selected.
    update_content_control(EItemType_Print);
    // The print page is in m_keptPages by now, so this call hides it instead of removing it, and
    // its task list is ready before the first file is added. The page is switched before the
    // button is selected: a select event for the file button then finds the item current and
    // update_content_control returns at once.
    update_content_control(EItemType_File);
    Select_Item(EItemType_File);
    Notifier_Add();
    return true;
}

void MainWnd_Center::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base class lays out its children by its own rule first, the main grid among them. The
    // grid's rectangle has to be set after that, or the base would overwrite it.
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (m_mainGrid && m_mainGrid->IsVisible())
        m_mainGrid->SetPos(rc, bNeedInvalidate);
}

bool MainWnd_Center::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_itemParam_list())
    {
        KLOG(Error) << "failure: the guide buttons";
        return false;
    }
    // A plain DuiLib container gives each visible child its whole area instead of placing children
    // one after another. That is what lets the kept pages lie on top of each other with visibility
    // alone deciding which one is seen.
    m_content = new DuiLib::CContainerUI();
    return true;
}

// The order of the entries is the order of the buttons in the guide bar. The head settings and
// firmware items have a page in create_content_control but no entry here, so Select_Item fails for
// them and they can be opened only through update_content_control.
bool MainWnd_Center::Initialize_Control_itemParam_list()
{
    if (Stelvar_zolv::cmd_service_start())
        m_guideItems.emplace_back(EItemType_Rip,
                                  OptionUI_create(L"Rip", L"GuideBar/Rip_Normal.png", L"GuideBar/Rip_Hot.png", L"GuideBar/Rip_Selected.png"));
    const CSerialize_LocalString& strings = CC_LocalString();
    m_guideItems.emplace_back(EItemType_File, OptionUI_create(strings.StringConnect({160}), L"GuideBar/File_Normal.png",
                                                              L"GuideBar/File_Hot.png", L"GuideBar/File_Selected.png"));
    m_guideItems.emplace_back(EItemType_Print, OptionUI_create(strings.StringConnect({339}), L"GuideBar/Print_Normal.png",
                                                               L"GuideBar/Print_Hot.png", L"GuideBar/Print_Selected.png"));
    m_guideItems.emplace_back(EItemType_Setting, OptionUI_create(strings.StringResource(399), L"GuideBar/Setting_Normal.png",
                                                                 L"GuideBar/Setting_Hot.png", L"GuideBar/Setting_Selected.png"));
    m_guideItems.emplace_back(EItemType_Calibration,
                              OptionUI_create(strings.StringResource(51), L"GuideBar/Calibration_Normal.png", L"GuideBar/Calibration_Hot.png",
                                              L"GuideBar/Calibration_Selected.png"));
    m_guideItems.emplace_back(EItemType_Advanced, OptionUI_create(strings.StringResource(13), L"GuideBar/Advanced_Normal.png",
                                                                  L"GuideBar/Advanced_Hot.png", L"GuideBar/Advanced_Selected.png"));
    return true;
}

OptionUI_Custom_fore* MainWnd_Center::OptionUI_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                                      const std::wstring& selectedImage)
{
    OptionUI_Custom_fore::SParam param;
    param.text = text;
    param.normalImage = normalImage;
    param.hotImage = hotImage;
    param.selectedImage = selectedImage;
    param.selectedBkImage = L"GuideBar/OptionUI_bk_image_selected.png";
    auto* button = new OptionUI_Custom_fore(m_pm);
    // DuiLib options that share a group name exclude one another: selecting one deselects the
    // rest. All guide buttons take the same name, so exactly this grouping keeps a single one lit.
    button->SetGroup(PageOptionGroups::TabPage_MainWnd_Center.c_str());
    button->SetAttribute(L"align", L"center");
    button->m_param = param;
    button->Update_Layout();
    return button;
}

bool MainWnd_Center::Initialize_Layout_main()
{
    KLOG_SCOPE();
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_mainGrid = new GridLayoutUI(2);
    const SIZE spacing = DUI_Helper::size_from_hex(look.mainWnd_Center.spacing_hex);
    m_mainGrid->Spacing(spacing.cx, spacing.cy);
    const RECT margins = DUI_Helper::rect_from_hex(look.mainWnd_Center.margin_hex);
    m_mainGrid->Margins(margins.left, margins.top, margins.right, margins.bottom);
    if (!Initialize_Layout_guideBar())
    {
        KLOG(Error) << "failure: the guide bar";
        return false;
    }
    // The guide bar takes no spare width but the full height, while the content cell takes the
    // spare room both ways. Widening the window therefore widens the page and leaves the buttons
    // as they are.
    m_mainGrid->AddData(m_guideBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    if (m_content)
        m_mainGrid->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

bool MainWnd_Center::Initialize_Layout_guideBar()
{
    m_guideBar = new GridLayoutUI(1);
    m_guideBar->Spacing(0, 30);
    m_guideBar->SetInset(RECT{16, 30, 16, 0});
    const RECT corner{12, 12, 12, 12};
    m_guideBar->SetBkImage(DUI_Helper::image_path_combine_str(L"GuideBar/bk.png", false, false, nullptr, &corner).c_str());
    m_guideBar->SetBorderRound(DUI_Helper::size_from_hex(Fendrake::UIConfig().SUIData_get().guideBar.border_round_hex));
    for (const auto& [item, button] : m_guideItems)
        m_guideBar->AddData(button, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // Must follow the loop, since the preferred size is computed from the cells present. With five
    // buttons there are four gaps of 30, 120 in all; the RIP button adds a fifth gap and makes it
    // 150, besides its own height.
    DUI_Helper::set_fixed_size(m_guideBar, m_guideBar->PreferredContainerSize());
    return true;
}

// Leaves the old page before the new one exists, so between the two steps m_currentContent is
// null. m_currentItem changes only once the new page is in place; asking for the item already
// current returns true without touching anything.
bool MainWnd_Center::update_content_control(EItemType item)
{
    KLOG_SCOPE();
    if (item == m_currentItem)
        return true;
    if (m_currentContent)
    {
        if (std::find(m_keptPages.begin(), m_keptPages.end(), m_currentContent) != m_keptPages.end())
            m_currentContent->SetVisible(false);
        else if (m_content)
        {
            // Out of the window's notifications first: the layer destroys the page only after the
            // current event, and until then nothing may reach it.
            if (auto* notifier = dynamic_cast<ICustomNotifier*>(m_currentContent))
                notifier->Notifier_Remove();
            m_content->Remove(m_currentContent, false);
        }
        m_currentContent = nullptr;
    }
    if (!create_content_control(item))
    {
        KLOG(Error) << "failure: no page for item " << static_cast<int32_t>(item);
        return false;
    }
    // A kept page shown before is still a child of m_content and only needs to be made visible
    // again. GetItemIndex gives a negative number for a page that is not a child yet, which is the
    // case for each page just built.
    if (m_content && m_content->GetItemIndex(m_currentContent) < 0)
        m_content->Add(m_currentContent);
    else
        m_currentContent->SetVisible(true);
    m_currentItem = item;
    return true;
}

// Only puts the page into m_currentContent; adding it to the window and recording the item is left
// to update_content_control. EItemType_None and unknown values end in the default branch and give
// false.
bool MainWnd_Center::create_content_control(EItemType item)
{
    KLOG_SCOPE();
    const auto test = mainWndCenter_testMakers().find(item);
    if (test != mainWndCenter_testMakers().end())
    {
        // A page from a test maker does not enter m_keptPages, so it is removed when left, even
        // for the file and print items.
        m_currentContent = test->second(m_pm);
        return m_currentContent != nullptr;
    }
    switch (item)
    {
    case EItemType_File:
        if (!m_filePage)
        {
            m_filePage = new File_TaskManagerUI(m_pm);
            m_keptPages.push_back(m_filePage);
            // The slot captures this, so the connection is kept in a member and cut in the
            // destructor. Only one is needed, as it is made together with the page and not on
            // later selections.
            m_filePageConnection = m_filePage->connect_RunAction(
                [this](int action, File_TaskManagerUI* sender, void*) { return File_TaskManagerUI_RunAction(action, sender); });
        }
        m_currentContent = m_filePage;
        return true;
    case EItemType_Print:
        if (!m_printPage)
        {
            m_printPage = new Print_TaskManagerUI(m_pm);
            m_keptPages.push_back(m_printPage);
        }
        m_currentContent = m_printPage;
        return true;
    // Built anew on each selection. The RIP container and the settings and advanced pages set
    // themselves up in their constructors (a second Initialize changes nothing); the others wait for it.
    case EItemType_Rip:
    {
        auto* page = new Rip_zolv_Container(m_pm);
        page->Initialize();
        m_currentContent = page;
        return true;
    }
    case EItemType_Setting:
    {
        auto* page = new Setting_Control(m_pm);
        page->Initialize();
        m_currentContent = page;
        return true;
    }
    case EItemType_Calibration:
    {
        auto* page = new Calibration_Control(m_pm);
        page->Initialize();
        m_currentContent = page;
        return true;
    }
    // The head settings of the machine's generation, by the link read now.
    case EItemType_HeadSetting:
        m_currentContent = HeadSetting_Page_Create(m_pm);
        if (!m_currentContent)
        {
            KLOG(Error) << "failure: no head settings page for this link";
            return false;
        }
        return true;
    case EItemType_Advanced:
    {
        auto* page = new Advanced_Control(m_pm);
        page->Initialize();
        m_currentContent = page;
        return true;
    }
    case EItemType_Firmware:
    {
        auto* page = new Firmware_Control(m_pm);
        page->Initialize();
        m_currentContent = page;
        return true;
    }
    default: KLOG(Error) << "failure: item " << static_cast<int32_t>(item) << " has no page"; return false;
    }
}

// Changes no page itself. The page follows when the button's select event comes back through
// Notify, so the method's true says only that the button was found.
bool MainWnd_Center::Select_Item(EItemType item)
{
    KLOG_SCOPE();
    for (const auto& [entry, button] : m_guideItems)
    {
        if (entry == item)
        {
            button->Selected(true, true);
            return true;
        }
    }
    KLOG(Error) << "failure: no guide button for item " << static_cast<int32_t>(item);
    return false;
}

void MainWnd_Center::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
}

bool MainWnd_Center::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    // Options inside the pages raise the same message, so the sender is compared with the guide
    // buttons and a stranger counts as handled.
    const auto entry = std::find_if(m_guideItems.begin(), m_guideItems.end(), [sender](const auto& item) { return item.second == sender; });
    if (entry == m_guideItems.end())
        return true;
    if (!update_content_control(entry->first))
    {
        KLOG(Error) << "failure: the page of the selected button";
        return false;
    }
    return true;
}

bool MainWnd_Center::Add_Current_Preview_Task_2_List(File_TaskManagerUI* filePage)
{
    KLOG_SCOPE();
    JobViewManagerUI* manager = filePage ? filePage->manager() : nullptr;
    JobViewListUI* list = manager ? manager->list() : nullptr;
    JobViewItemUI* tile = list ? list->selectedTile() : nullptr;
    if (!tile)
    {
        KLOG(Error) << "failure: no selected RIP file on the file page";
        return false;
    }
    TaskManagerUI* taskManager = m_printPage ? m_printPage->taskManager() : nullptr;
    if (!taskManager || !taskManager->taskList())
    {
        KLOG(Error) << "failure: no print task list";
        return false;
    }
    if (!taskManager->taskList()->AddTask(tile->ripFileFullPath()))
    {
        KLOG(Error) << "failure: the RIP file was not added to the task list";
        return false;
    }
    // Reached only after the file is in the task list, so a refused file leaves the operator on
    // the file page.
    Select_Item(EItemType_Print);
    return true;
}

bool MainWnd_Center::File_TaskManagerUI_RunAction(int action, File_TaskManagerUI* filePage)
{
    KLOG_SCOPE();
    switch (action)
    {
    case File_TaskManagerUI::Action_Destroyed:
        if (filePage == m_filePage)
        {
            // The page is being destroyed, so each pointer to it goes: the kept list first, while
            // m_filePage still names the entry to erase, then the current content, then the
            // member. With m_filePage null, a later request for the item builds a new page and
            // connects it again.
            std::erase(m_keptPages, static_cast<DuiLib::CControlUI*>(m_filePage));
            if (m_currentContent == m_filePage)
                m_currentContent = nullptr;
            m_filePage = nullptr;
            m_filePageConnection.disconnect();
        }
        return true;
    case File_TaskManagerUI::Action_Add: Add_Current_Preview_Task_2_List(filePage); return true;
    case File_TaskManagerUI::Action_AddAndPrint:
    {
        if (!Add_Current_Preview_Task_2_List(filePage))
        {
            KLOG(Error) << "failure: the file was not added, nothing is printed";
            return false;
        }
        // The job just added is taken to be the last element of the print manager, which is why
        // the add must succeed before this line is reached.
        const auto element = Osmiral::PrintElementManager_get().PrintElement_back();
        if (element && !Osmiral::print_job(element))
        {
            KLOG(Error) << "failure: the added job was not printed";
            return false;
        }
        return true;
    }
    default: return true;
    }
}

bool MainWnd_Center::On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath)
{
    KLOG_SCOPE();
    if (!m_filePage || !m_filePage->On_GenerateRipPreviewCompleted(ripFilePath))
    {
        KLOG(Error) << "failure: the file page's preview";
        return false;
    }
    return true;
}
