#pragma once
// The colour template page: a working copy of the RIP's colour template (CMYK record and spot-colour
// channels) that is written to "Default/default.json" of the template folder after every change and
// read back when the page is built; named templates saved, loaded and deleted; spot-colour channels
// added and removed. A tab bar (CMYK, then one tab per channel) above a scrolling content area shows
// the selected tab's sub-page. The page raises action 2 each time a new sub-page has changed its size.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
class CVerticalLayoutUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
class RipParam_CMYK_Control;
class RipParam_SpotColor_Control;
class Serialize_RipColorTemplate;

class RipParam_Template_Control : public DuiLib::CContainerUI,
                                  public DuiLib::INotifyUI,
                                  public ICustomNotifier,
                                  public ISignal_RunAction_T<int, RipParam_Template_Control*, void*>
{
public:
    using TabItems = std::vector<std::pair<std::wstring, DuiLib::COptionUI*>>;

    explicit RipParam_Template_Control(DuiLib::CPaintManagerUI* pm);
    ~RipParam_Template_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_paramTemplate();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The named templates: (file path, name) of the template folder's own ".json" files, by path.
    bool paramTemplate_all(std::vector<std::pair<std::wstring, std::wstring>>& templates);
    bool paramTemplate_list_reload();
    // Whether a template may be saved under the name: not empty, a plain file name of the template
    // folder, and no such file yet (saving never overwrites).
    bool paramTemplate_can_add(const std::wstring& name);

    bool m_paramTemplate_Save_Click();
    bool m_paramTemplate_Delete_Click();
    bool m_ripParam_Reset_Click();
    bool m_spotColor_Add_Click();
    bool m_spotColor_Remove_Click();

    // Takes the template as the current one and shows it (tabs rebuilt, CMYK shown).
    bool DataParam(const Serialize_RipColorTemplate& colorTemplate);
    bool DataParam_2_UI();
    bool dataParam_2_configFile_default();
    bool dataParam_update_from_configFile_default();

    bool TabItemControl_Reload();
    bool Select_Item(const std::wstring& name);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    bool update_content_control(const std::wstring& name);
    DuiLib::CControlUI* create_content_control(const std::wstring& name);

    bool RipParam_CMYK_Control_RunAction(int action, RipParam_CMYK_Control* sender, void* param);
    bool RipParam_SpotColor_Control_RunAction(int action, RipParam_SpotColor_Control* sender, void* param);

    // The current template (the working copy), read by the owner.
    const Serialize_RipColorTemplate& colorTemplate() const { return *m_template; }

    // The files: the template folder, the working copy, a named template.
    static std::wstring Folder_Path();
    static std::wstring Default_Path();
    static std::wstring Template_Path(const std::wstring& name);

    const TabItems& tabItems() const { return m_tabItems; }
    DuiLib::CControlUI* currentPage() const { return m_currentPage; }
    ComboUI_Custom* templateList() const { return m_paramTemplate_list; }
    ButtonUI_Custom* saveButton() const { return m_paramTemplate_Save; }
    ButtonUI_Custom* deleteButton() const { return m_paramTemplate_Delete; }
    ButtonUI_Custom* resetButton() const { return m_ripParam_Reset; }
    ButtonUI_Custom* addButton() const { return m_spotColor_Add; }
    ButtonUI_Custom* removeButton() const { return m_spotColor_Remove; }
    DuiLib::CVerticalLayoutUI* contentArea() const { return m_content; }

private:
    bool Initialize_Layout();
    void controls_clear();
    HWND window_get();
    // Template_Path of a name the list offers: the listed file itself.
    std::wstring listed_path(const std::wstring& name);

    DuiLib::CPaintManagerUI* m_pm;
    std::unique_ptr<Serialize_RipColorTemplate> m_template;
    TabItems m_tabItems;
    DuiLib::CControlUI* m_currentPage = nullptr;
    // Set by update_content_control: whether a selection already put the page in place.
    bool m_contentUpdated = false;
    GroupBoxUI_Custom* m_paramTemplate_group = nullptr;
    ComboUI_Custom* m_paramTemplate_list = nullptr;
    ButtonUI_Custom* m_paramTemplate_Save = nullptr;
    ButtonUI_Custom* m_paramTemplate_Delete = nullptr;
    ButtonUI_Custom* m_ripParam_Reset = nullptr;
    ButtonUI_Custom* m_spotColor_Add = nullptr;
    ButtonUI_Custom* m_spotColor_Remove = nullptr;
    GridLayoutUI* m_buttonRow = nullptr;
    GridLayoutUI* m_tabBar = nullptr;
    DuiLib::CVerticalLayoutUI* m_content = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
