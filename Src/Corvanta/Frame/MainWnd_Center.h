#pragma once
// The centre of the main window: the guide bar of navigation buttons on the left and the page of the
// selected button beside it. The File and Print pages are built once and kept for the whole run (the
// print task list exists from start-up on); every other page is built on selection and destroyed
// when left. The RIP button appears only when the RIP service could be started; the service is asked
// to quit when the centre goes.
#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class File_TaskManagerUI;
class GridLayoutUI;
class OptionUI_Custom_fore;
class Print_TaskManagerUI;

class MainWnd_Center : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int32_t
    {
        EItemType_None = 0,
        EItemType_Rip = 1,
        EItemType_File = 2,
        EItemType_Print = 3,
        EItemType_Setting = 4,
        EItemType_Calibration = 5,
        EItemType_HeadSetting = 6,
        EItemType_Advanced = 7,
        EItemType_Firmware = 9,
    };
    using PageMaker = std::function<DuiLib::CControlUI*(DuiLib::CPaintManagerUI*)>;

    explicit MainWnd_Center(DuiLib::CPaintManagerUI* pm);
    ~MainWnd_Center() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // The main grid takes the whole centre (a box would give it only what its cells ask for).
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    bool update_content_control(EItemType item);
    bool create_content_control(EItemType item);
    bool Select_Item(EItemType item);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    bool Add_Current_Preview_Task_2_List(File_TaskManagerUI* filePage);
    bool File_TaskManagerUI_RunAction(int action, File_TaskManagerUI* filePage);
    bool On_GenerateRipPreviewCompleted(const std::wstring& ripFilePath);

    EItemType currentItem() const { return m_currentItem; }
    DuiLib::CControlUI* currentContent() const { return m_currentContent; }
    DuiLib::CContainerUI* contentContainer() const { return m_content; }
    File_TaskManagerUI* filePage() const { return m_filePage; }
    Print_TaskManagerUI* printPage() const { return m_printPage; }
    GridLayoutUI* guideBar() const { return m_guideBar; }
    const std::vector<std::pair<EItemType, OptionUI_Custom_fore*>>& guideItems() const { return m_guideItems; }

    // Tests: the page an item's line of the factory builds in place of its own; empty restores it.
    static void PageMaker_Test_Set(EItemType item, PageMaker maker);

private:
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    OptionUI_Custom_fore* OptionUI_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                          const std::wstring& selectedImage);
    bool Initialize_Layout_main();
    bool Initialize_Layout_guideBar();
    // A page of another part of the program, until it comes: an empty container named after it.
    DuiLib::CControlUI* Placeholder_create(const wchar_t* className);

    DuiLib::CPaintManagerUI* m_pm;
    EItemType m_currentItem = EItemType_None;
    std::vector<std::pair<EItemType, OptionUI_Custom_fore*>> m_guideItems;
    GridLayoutUI* m_guideBar = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
    DuiLib::CControlUI* m_currentContent = nullptr;
    File_TaskManagerUI* m_filePage = nullptr;
    Print_TaskManagerUI* m_printPage = nullptr;
    std::vector<DuiLib::CControlUI*> m_keptPages;
    GridLayoutUI* m_mainGrid = nullptr;
    boost::signals2::connection m_filePageConnection;
};
