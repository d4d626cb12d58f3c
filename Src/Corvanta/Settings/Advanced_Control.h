#pragma once
// The page of the main window's Advanced item: a column of navigation buttons, one per engineering or
// factory function, beside a content area holding the page of the chosen button. Which items are in
// the list depends on the link (three need the network link) and on the waveform settings file; an
// item gets its button when the access lock permits its function while the list is built, or later,
// at the end of the column, when the factory page reports its password accepted. Every switch
// destroys the page shown; a button chosen again keeps its page.
#include <cstdint>
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

class GridLayoutUI;
class OptionUI_Custom_fore;

class Advanced_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int32_t
    {
        EItemType_None = 0,
        Factory_Mode = 1,
        VersionInfo = 2,
        FirmwareUpgrade = 3,
        Advanced_Config = 4,
        MotorInitAction = 5,
        MotorVerify = 6,
        PeripheralVerify = 7,
        Clean_Config = 8,
        Advanced_Other = 9,
        Register = 10,
        Waveform = 11,
    };
    struct SItemParam
    {
        EItemType type = EItemType_None;
        OptionUI_Custom_fore* option = nullptr; // null while the item has no button
        int32_t functionId = 0;
        std::wstring text;
        std::wstring image_normal;
        std::wstring image_hot;
        std::wstring image_selected;
    };

    // Builds the page (Initialize).
    explicit Advanced_Control(DuiLib::CPaintManagerUI* pm);
    ~Advanced_Control() override;

    // False ("failure") when the item list cannot be built: the page stays empty. The page is built
    // once; a later call changes nothing and gives the first call's outcome.
    bool Initialize();
    // Selects, with notification, the button of the first item of that type; false ("failure") when
    // no such item has a button.
    bool Select_Item(EItemType type);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    // Replaces the page of the content area; the item shown keeps its page, an item without a page
    // leaves the area empty (the current item unchanged). Always true.
    bool update_content_control(EItemType type);
    // The slot of the factory page: action 1 gives the newly permitted items their buttons, at the end
    // of the column. Always true.
    bool FactoryInfo_Control_RunAction(int action);
    void Notify(DuiLib::TNotifyUI& msg) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    EItemType currentItem() const { return m_currentItem; }
    const std::vector<SItemParam>& items() const { return m_items; }
    GridLayoutUI* navigation() const { return m_navigate; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    GridLayoutUI* mainGrid() const { return m_grid_main; }

private:
    bool Initialize_Control();
    bool Initialize_Control_itemParam_list();
    bool Initialize_Control_leftNavigate();
    OptionUI_Custom_fore* option_create(const SItemParam& item);
    DuiLib::CControlUI* create_content_control(EItemType type);

    DuiLib::CPaintManagerUI* m_pm;
    EItemType m_currentItem = EItemType_None;
    std::vector<SItemParam> m_items;
    GridLayoutUI* m_navigate = nullptr;
    DuiLib::CContainerUI* m_content = nullptr;
    GridLayoutUI* m_grid_main = nullptr;
    bool m_initializeRun = false;
    bool m_initialized = false;
};
