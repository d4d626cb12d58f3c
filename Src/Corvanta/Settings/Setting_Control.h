#pragma once
// The page of the main window's Setting item: a column of navigation options, one per settings item
// (four always; the Z axis, spit, colour group, automatic cleaning and sensor items by access level,
// the Z axis only on a machine with one), beside a content area holding the page of the chosen
// option. The head settings and sensor items build the page of the machine's link, decided at each
// build. Every switch destroys the page shown; an option chosen again keeps its page.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class OptionUI_Custom_fore;

class Setting_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int32_t
    {
        EItemType_None = 0,
        General = 1,
        Voltage = 2,
        Load_Ink = 3,
        Manual_Clean = 4,
        Z_Axis_Relative = 5,
        Spit_Setting = 6,
        PrintColorGroup = 7,
        PrintClean = 9,
        GeneralSensor = 10,
    };

    // Builds the page (Initialize).
    explicit Setting_Control(DuiLib::CPaintManagerUI* pm);
    ~Setting_Control() override;

    // False ("failure") when a title of the list cannot be had: the page stays empty. The page is
    // built once; a later call changes nothing and gives the first call's outcome.
    bool Initialize();
    bool update_content_control(EItemType type);
    // Selects, with notification, the option of the item; false ("failure") when it has none.
    bool Select_Item(EItemType type);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;

    EItemType currentItem() const { return m_currentItem; }
    const std::vector<std::pair<EItemType, OptionUI_Custom_fore*>>& items() const { return m_items; }
    GridLayoutUI* navigation() const { return m_navigate; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    DuiLib::CControlUI* currentPage() const { return m_currentPage; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }

    // Tests: the page procedure giving this item's title (7, 9 or 10) is taken as failing; 0: none.
    static void TitleRefused_Test_Set(EItemType item);

private:
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Layout_main();
    bool Initialize_Layout_leftNavigate();
    bool create_content_control(EItemType type);
    OptionUI_Custom_fore* OptionUI_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                          const std::wstring& selectedImage);

    DuiLib::CPaintManagerUI* m_pm;
    EItemType m_currentItem = EItemType_None;
    std::vector<std::pair<EItemType, OptionUI_Custom_fore*>> m_items;
    GridLayoutUI* m_navigate = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
    DuiLib::CControlUI* m_currentPage = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    bool m_initializeRun = false;
    bool m_initialized = false;
};
