/*
 * Edits a colour template through a tab bar: the first tab is the CMYK page, and further tabs
 * stand for the template's spot-colour channels. The lasting state is m_template, since only the
 * selected tab has a page. DataParam_2_UI rebuilds the tabs, the selection makes
 * update_content_control build a page from m_template, and a change on that page returns through a
 * RunAction handler that stores it in m_template and writes the working copy. Named templates are
 * separate files that the user saves, picks and deletes through a list.
 */
#include "RipParam_Template_Control.h"

#include <algorithm>
#include <filesystem>
#include <locale>
#include <system_error>

#include <boost/bind/bind.hpp>

#include "BLW_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "FileHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "PageOptionGroups.h"
#include "RipParam_CMYK_Control.h"
#include "RipParam_SpotColor_Control.h"
#include "Serialize_RipColorTemplate.h"
#include "SliderBar_Custom.h"
#include "StringUtils.h"
#include "TabPage_Family.h"
#include "UIControls.h"

namespace fs = std::filesystem;

namespace
{
// Holds the dot because path::extension returns it too, and because it is appended directly to a
// name.
constexpr const wchar_t* TemplatePage_Extension = L".json";

const TabPage_Family::SStyle& templatePage_Style()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const TabPage_Family::SStyle style = [] {
        TabPage_Family::SStyle s;
        s.group = PageOptionGroups::TabPage_RipParam_Template_Control;
        s.barSpacingMargins = true;
        return s;
    }();
    return style;
}

// Equal ignoring letter case, compared with the default locale.
bool templatePage_equalNoCase(const std::wstring& a, const std::wstring& b)
{
    // Besides being quick, this makes the index below valid for both strings.
    if (a.size() != b.size())
        return false;
    const std::locale locale;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Lets a file ending in ".JSON" count as a template just like one ending in ".json".
        if (std::tolower(a[i], locale) != std::tolower(b[i], locale))
            return false;
    }
    return true;
}

// A name that, followed by ".json", is one plain file name: no separator, no control character,
// not "." or "..".
bool templatePage_plainName(const std::wstring& name)
{
    if (name == L"." || name == L"..")
        return false;
    // Control characters end at 0x1F, so a space (0x20) is allowed. An empty name would pass here;
    // paramTemplate_can_add turns it away first.
    return std::none_of(name.begin(), name.end(), [](wchar_t c) { return c == L'/' || c == L'\\' || c < 0x20 || c == 0x7F; });
}

// Returns false so that a caller can log and leave in one statement. Each level adds its own line,
// so the log shows a failure from the innermost step outwards.
bool templatePage_failure(const char* what)
{
    KLOG(Error) << "failure: " << what;
    return false;
}
} // namespace

// The template object exists before Initialize runs, because the tabs and the first page are built
// from it even when no file could be read.
RipParam_Template_Control::RipParam_Template_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_template(std::make_unique<Serialize_RipColorTemplate>())
{
    Initialize();
}

RipParam_Template_Control::~RipParam_Template_Control()
{
    // Ends the registration made in Initialize before the object goes away.
    Notifier_Remove();
}

std::wstring RipParam_Template_Control::Folder_Path()
{
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Rip_ColorAdjustTemplate");
}

std::wstring RipParam_Template_Control::Default_Path()
{
    // The working copy lies in a subfolder, so a template the user calls "default" (default.json
    // in the folder above) does not collide with it.
    return FileHelper::wide_path_get(FileHelper::fs_path(Folder_Path()) / "Default" / "default.json");
}

std::wstring RipParam_Template_Control::Template_Path(const std::wstring& name)
{
    // Expects the bare name: "Warm" gives Warm.json, and "Warm.json" would give Warm.json.json.
    // Nothing is checked here; for a new name that is the task of paramTemplate_can_add.
    return FileHelper::wide_path_get(FileHelper::fs_path(Folder_Path()) / FileHelper::fs_path(name + TemplatePage_Extension));
}

void RipParam_Template_Control::controls_clear()
{
    m_currentPage = nullptr;
    m_paramTemplate_group = nullptr;
    m_paramTemplate_list = nullptr;
    m_paramTemplate_Save = m_paramTemplate_Delete = m_ripParam_Reset = m_spotColor_Add = m_spotColor_Remove = nullptr;
    m_buttonRow = nullptr;
    m_tabBar = nullptr;
    m_content = nullptr;
    m_grid = nullptr;
}

HWND RipParam_Template_Control::window_get()
{
    // Without a paint manager the dialogs get a null owner window.
    return m_pm ? m_pm->GetPaintWindow() : nullptr;
}

bool RipParam_Template_Control::Initialize()
{
    KLOG_SCOPE();
    controls_clear();
    // Leaves before Notifier_Add, so Notify is not registered for a page whose controls are
    // missing.
    if (!Initialize_Control())
        return templatePage_failure("the controls");
    // The settings pages' background: the sub-pages' dark texts stay readable on any host.
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    Notifier_Add();
    // Not fatal: on a first start no working copy exists yet, and the page goes on with the
    // template made in the constructor.
    if (!dataParam_update_from_configFile_default())
        KLOG(Error) << "failure: the working copy was not read; the defaults stay";
    // Runs after the grid is added and the notifier is registered, so that selecting the first tab
    // can already arrive as a message.
    DataParam_2_UI();
    return true;
}

bool RipParam_Template_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Comes first because it is the part that can fail; no button has been made by then.
    if (!Initialize_Control_paramTemplate())
        return templatePage_failure("the template controls");
    const CSerialize_LocalString& texts = CC_LocalString();
    m_ripParam_Reset = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(370));
    m_spotColor_Add = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(415) + L"+");
    m_spotColor_Remove = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(415) + L"-");
    m_content = TabPage_Family::Content_create(templatePage_Style());
    return true;
}

bool RipParam_Template_Control::Initialize_Control_paramTemplate()
{
    KLOG_SCOPE();
    // A first start finds no folders; made here, the page works at once.
    if (!FileHelper::create_directory_by_folder_path(FileHelper::wide_path_get(FileHelper::fs_path(Default_Path()).parent_path())))
        return templatePage_failure("the template folders cannot be made");
    // Listed before the first control is made, so a failure here leaves no control without a
    // parent.
    std::vector<std::pair<std::wstring, std::wstring>> templates;
    if (!paramTemplate_all(templates))
        return templatePage_failure("the template folder cannot be listed");
    const CSerialize_LocalString& texts = CC_LocalString();
    m_paramTemplate_group = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({311, 441}));
    m_paramTemplate_list = ComboUI_Custom::create_instance(m_pm, templates);
    m_paramTemplate_Save = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(386));
    m_paramTemplate_Delete = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(104));
    return true;
}

bool RipParam_Template_Control::Initialize_Layout()
{
    // The group box: the list above Save and Delete.
    auto* saveRow = new GridLayoutUI(2);
    saveRow->Spacing(8, 4);
    saveRow->AddData(m_paramTemplate_Save, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    saveRow->AddData(m_paramTemplate_Delete, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    auto* groupGrid = new GridLayoutUI(1);
    groupGrid->Spacing(4, 4);
    groupGrid->AddData(m_paramTemplate_list, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    groupGrid->AddData(saveRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    // The row's size is fixed before the group grid is asked for its own, which depends on it.
    DUI_Helper::set_fixed_size(saveRow, saveRow->PreferredContainerSize());
    DUI_Helper::set_fixed_size(groupGrid, groupGrid->PreferredContainerSize());
    m_paramTemplate_group->Add(groupGrid);
    DUI_Helper::adjust_fixed_size(m_paramTemplate_group, groupGrid->PreferredContainerSize());

    m_buttonRow = new GridLayoutUI(3);
    m_buttonRow->Spacing(8, 4);
    for (ButtonUI_Custom* button : {m_ripParam_Reset, m_spotColor_Add, m_spotColor_Remove})
        m_buttonRow->AddData(button, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    DUI_Helper::set_fixed_size(m_buttonRow, m_buttonRow->PreferredContainerSize());

    // The bar starts without tabs. TabItemControl_Reload fills it later and fails if the bar does
    // not exist.
    TabPage_Family::Initialize_Layout_top(templatePage_Style(), m_pm, {}, m_tabBar);

    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_paramTemplate_group, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_buttonRow, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_tabBar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill);
    // The content cell takes the space left over in both directions; the rows above keep the size
    // they ask for.
    m_grid->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

void RipParam_Template_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // Leaving here also keeps a null sender from matching a control pointer that is null.
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_paramTemplate_Save)
            m_paramTemplate_Save_Click();
        else if (msg.pSender == m_paramTemplate_Delete)
            m_paramTemplate_Delete_Click();
        else if (msg.pSender == m_ripParam_Reset)
            m_ripParam_Reset_Click();
        else if (msg.pSender == m_spotColor_Add)
            m_spotColor_Add_Click();
        else if (msg.pSender == m_spotColor_Remove)
            m_spotColor_Remove_Click();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && msg.pSender == m_paramTemplate_list)
    {
        KLOG_SCOPE();
        const std::wstring name = DUI_Helper::comboBox_2_str_itemText(m_paramTemplate_list);
        if (name.empty())
        {
            MessageBoxUI::MsgBox_Failure(window_get());
            return;
        }
        // Read into a local object first: if the file cannot be read, DataParam is not called and
        // m_template keeps its contents.
        Serialize_RipColorTemplate loaded;
        if (!loaded.Deserialize(listed_path(name)) || !DataParam(loaded))
        {
            KLOG(Error) << "failure: the template " << StringUtils::wstring_2_string(name) << " was not loaded";
            MessageBoxUI::MsgBox_Failure(window_get());
        }
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        // Any option in the window can send this message; Notify_SelectChanged sorts out which
        // ones are tabs.
        Notify_SelectChanged(msg.pSender);
    }
}

bool RipParam_Template_Control::paramTemplate_all(std::vector<std::pair<std::wstring, std::wstring>>& templates)
{
    KLOG_SCOPE();
    // Emptied first, so after a failed listing the caller does not see old entries.
    templates.clear();
    std::vector<std::wstring> paths;
    if (!FileHelper::all_files_get(Folder_Path(), false, paths))
        return templatePage_failure("the template folder was not listed");
    for (const std::wstring& path : paths)
    {
        const fs::path file = FileHelper::fs_path(path);
        const std::wstring stem = FileHelper::wide_path_get(file.stem());
        // Each entry pairs the full path, kept as item data, with the stem, shown as text:
        // Warm.JSON is listed as "Warm". A file called just ".json" is left out, because its stem
        // is ".json" and its extension is empty.
        if (!stem.empty() && templatePage_equalNoCase(FileHelper::wide_path_get(file.extension()), TemplatePage_Extension))
            templates.emplace_back(path, stem);
    }
    return true;
}

bool RipParam_Template_Control::paramTemplate_list_reload()
{
    KLOG_SCOPE();
    std::vector<std::pair<std::wstring, std::wstring>> templates;
    // The combo is touched only after a successful listing; otherwise it keeps its old items.
    if (!paramTemplate_all(templates))
        return templatePage_failure("the template list");
    return ComboUI_Custom::comboBox_reload(m_paramTemplate_list, templates);
}

// True only for a plain name that is still free, so saving does not replace an existing template.
// An unusable name, a taken one and a failed check all give false; the log tells them apart only
// in part.
bool RipParam_Template_Control::paramTemplate_can_add(const std::wstring& name)
{
    KLOG_SCOPE();
    if (name.empty())
        return false;
    // The name becomes a file name: nothing may lead it out of the template folder.
    const fs::path folder = FileHelper::fs_path(Folder_Path());
    const fs::path path = FileHelper::fs_path(Template_Path(name));
    // The path tests catch what the character test lets through. On Windows "C:x" holds no
    // separator, but the finished path cannot have both the right folder and the file name
    // C:x.json, so the name is refused.
    if (!templatePage_plainName(name) || path.parent_path() != folder || path.filename() != FileHelper::fs_path(name + TemplatePage_Extension))
    {
        KLOG(Error) << "failure: the name " << StringUtils::wstring_2_string(name) << " is no plain file name";
        return false;
    }
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // taken name.
    const bool exists = fs::exists(fs::symlink_status(path, error));
    // A missing file is the answer hoped for, so that error is let through. Any other error must
    // stop here: the status is then unknown, exists is false, and the name would pass as free.
    if (error && error != std::errc::no_such_file_or_directory)
    {
        KLOG(Error) << "failure: " << error.message();
        return false;
    }
    return !exists;
}

// Uses the selected item's stored path if its text is the name asked for, and otherwise builds the
// path from the name.
std::wstring RipParam_Template_Control::listed_path(const std::wstring& name)
{
    // The list holds the file's own path: on a case-sensitive file system "B.JSON" is not "B.json".
    if (m_paramTemplate_list && DUI_Helper::comboBox_2_str_itemText(m_paramTemplate_list) == name)
    {
        const std::wstring listed = DUI_Helper::comboBox_2_str_userData(m_paramTemplate_list);
        if (!listed.empty())
            return listed;
    }
    return Template_Path(name);
}

bool RipParam_Template_Control::m_paramTemplate_Save_Click()
{
    KLOG_SCOPE();
    auto* input = new Input_Control();
    input->title = CC_LocalString().StringConnect({311, 441});
    if (!input->Create(window_get(), L"input_control", 0x10CF0000, 0))
    {
        // The dialog is deleted by hand on both ways out, here and after the modal loop.
        delete input;
        return templatePage_failure("the input dialog's window");
    }
    input->CenterWindow();
    input->ShowModal();
    // The text is copied out before the dialog is deleted, since the edit goes with it. Cancelling
    // leaves the name empty, just like confirming an empty edit, and both end without a message.
    std::wstring name;
    if (input->result == Input_Control::Result_Ok)
        name = EditUI_Custom::EditUI_2_str(input->edit);
    delete input;
    if (name.empty())
        return false;
    if (!paramTemplate_can_add(name))
    {
        MessageBoxUI::MsgBox_Failure(window_get());
        return false;
    }
    // Writes m_template as it is now, including changes made on the sub-pages, because their
    // handlers store each change there at once.
    if (!m_template->Serialize(Template_Path(name)))
    {
        MessageBoxUI::MsgBox_Failure(window_get());
        return templatePage_failure("the template was not written");
    }
    // The file is already written by now; a failure here concerns only the list.
    if (!paramTemplate_list_reload())
        return templatePage_failure("the list after saving");
    // Selected by code: no "itemselect", so nothing is loaded.
    DUI_Helper::str_2_comboBox_itemText(name, m_paramTemplate_list);
    return true;
}

bool RipParam_Template_Control::m_paramTemplate_Delete_Click()
{
    KLOG_SCOPE();
    const std::wstring name = DUI_Helper::comboBox_2_str_itemText(m_paramTemplate_list);
    if (name.empty())
        return false;
    const fs::path path = FileHelper::fs_path(listed_path(name));
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Tested before the error, because a library may report a missing file as an error as well. A
    // file that is already gone ends the method without a question or a log line.
    if (status.type() == fs::file_type::not_found)
        return false;
    if (error)
    {
        KLOG(Error) << "failure: " << error.message();
        return false;
    }
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring question =
        texts.StringConnect({texts.StringResource(104), texts.StringResource(311), texts.StringResource(441), L"\"" + name + L"\"?"});
    // Only the answer 1 deletes; any other result leaves the file in place.
    if (MessageBoxUI::MsgBox_Confirm(window_get(), question, L"Tips") != 1)
        return false;
    // Removes the file only. m_template is not assigned here, so the template being edited does
    // not depend on its file.
    if (!FileHelper::remove_file(FileHelper::wide_path_get(path)))
        return templatePage_failure("the template file was not removed");
    if (!paramTemplate_list_reload())
        return templatePage_failure("the list after deleting");
    return true;
}

bool RipParam_Template_Control::m_ripParam_Reset_Click()
{
    KLOG_SCOPE();
    // A reset takes the same route as picking a file, with a default-constructed template in place
    // of a loaded one.
    if (!DataParam(Serialize_RipColorTemplate()))
    {
        MessageBoxUI::MsgBox_Failure(window_get());
        return false;
    }
    if (!Select_Item(L"CMYK"))
        KLOG(Error) << "failure: the CMYK tab";
    return true;
}

bool RipParam_Template_Control::m_spotColor_Add_Click()
{
    KLOG_SCOPE();
    std::vector<SSpotColorChannelControl> channels = m_template->SpotColorChannelControl_list();
    SSpotColorChannelControl channel;
    // Numbered by the count: with two channels present, the new one is called W3.
    channel.name(L"W" + std::to_wstring(channels.size() + 1));
    channels.push_back(channel);
    if (!m_template->SpotColorChannelControl_list(channels, false))
        return templatePage_failure("the channel list");
    // The channel is the template's now: shown also when the working copy could not take it.
    const bool written = dataParam_2_configFile_default();
    DataParam_2_UI();
    // Must follow DataParam_2_UI, which rebuilds the tabs and ends on CMYK; before it, the new
    // channel has no tab to select.
    if (!Select_Item(channel.name()))
        KLOG(Error) << "failure: the new channel's tab";
    // Tells whether the working copy was written; a failed tab selection is only logged.
    return written;
}

bool RipParam_Template_Control::m_spotColor_Remove_Click()
{
    KLOG_SCOPE();
    std::vector<SSpotColorChannelControl> channels = m_template->SpotColorChannelControl_list();
    // Nothing to remove counts as success, and neither the file nor the tabs are touched.
    if (channels.empty())
        return true;
    // Takes the last channel of the list, whichever tab is open.
    channels.pop_back();
    if (!m_template->SpotColorChannelControl_list(channels, false))
        return templatePage_failure("the channel list");
    const bool written = dataParam_2_configFile_default();
    // The rebuild stands on the left of && so that it runs even when writing failed. The other way
    // round, a failed write would leave the removed channel's tab on the bar.
    return DataParam_2_UI() && written;
}

bool RipParam_Template_Control::DataParam(const Serialize_RipColorTemplate& colorTemplate)
{
    *m_template = colorTemplate;
    // By now m_template already holds the new data, so false means that showing it failed, not
    // that the old template is back.
    return DataParam_2_UI();
}

bool RipParam_Template_Control::DataParam_2_UI()
{
    KLOG_SCOPE();
    if (!TabItemControl_Reload())
        return templatePage_failure("the tabs");
    // In a window the selection's "selectchanged" shows the page; before, it is shown here.
    m_contentUpdated = false;
    Select_Item(L"CMYK");
    // The flag decides, not the result of Select_Item, which is also true when the option was
    // selected but no message reached Notify. This way the page is built by one route or the
    // other, not by both.
    if (!m_contentUpdated)
        return update_content_control(L"CMYK");
    return true;
}

// Page changes and the Add and Remove buttons end up here, so edits are kept on disk without the
// user saving a named template.
bool RipParam_Template_Control::dataParam_2_configFile_default()
{
    KLOG_SCOPE();
    if (!m_template->Serialize(Default_Path()))
        return templatePage_failure("the working copy was not written");
    return true;
}

// Changes only m_template. The caller has to run DataParam_2_UI afterwards, as Initialize does, to
// make the tabs and the page follow.
bool RipParam_Template_Control::dataParam_update_from_configFile_default()
{
    KLOG_SCOPE();
    if (!m_template->Deserialize(Default_Path()))
        return templatePage_failure("the working copy was not read");
    return true;
}

bool RipParam_Template_Control::TabItemControl_Reload()
{
    KLOG_SCOPE();
    if (!m_tabBar)
        return templatePage_failure("no tab bar");
    // CMYK goes in first and so is always the first tab, which Select_Item falls back on.
    std::vector<std::wstring> names{SRipParam_CMYK::name()};
    for (const SSpotColorChannelControl& channel : m_template->SpotColorChannelControl_list())
        names.push_back(channel.name());
    // The list holds plain pointers to options that go away when the bar is refilled, so it is
    // emptied before that.
    m_tabItems.clear();
    TabPage_Family::Items items;
    for (const std::wstring& name : names)
    {
        DuiLib::COptionUI* option = TabPage_Family::Option_create(templatePage_Style(), name);
        m_tabItems.emplace_back(name, option);
        // The id is the count before adding: with channels W1 and W2, CMYK gets 0, W1 gets 1 and
        // W2 gets 2.
        items.emplace_back(static_cast<int>(items.size()), option);
    }
    // The old options go with the bar's cells.
    if (!TabPage_Family::Bar_Fill(templatePage_Style(), m_pm, items, m_tabBar))
        return templatePage_failure("the tab bar");
    if (m_grid)
        m_grid->Layout();
    return true;
}

bool RipParam_Template_Control::Select_Item(const std::wstring& name)
{
    KLOG_SCOPE();
    if (m_tabItems.empty())
        return templatePage_failure("no tabs");
    auto found = std::find_if(m_tabItems.begin(), m_tabItems.end(), [&](const auto& item) { return item.first == name; });
    // An unknown name selects the first tab instead of failing, so false means only that there are
    // no tabs at all.
    DuiLib::COptionUI* option = found != m_tabItems.end() ? found->second : m_tabItems.front().second;
    // The second argument asks for the "selectchanged" message, which leads through Notify to the
    // new page.
    option->Selected(true, true);
    return true;
}

bool RipParam_Template_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    for (const auto& [name, option] : m_tabItems)
    {
        // Matched by pointer. The check box on the CMYK page sends the same message type, so a
        // sender that is no tab is normal, and the method then returns true without doing
        // anything.
        if (option != sender)
            continue;
        if (!update_content_control(name))
            return templatePage_failure("the tab's page");
        return true;
    }
    return true;
}

bool RipParam_Template_Control::update_content_control(const std::wstring& name)
{
    KLOG_SCOPE();
    // Set before anything can fail, so DataParam_2_UI does not try a second time after a failed
    // attempt.
    m_contentUpdated = true;
    m_content->RemoveAll();
    // The old page has just been taken out of the content, so the pointer must not survive it, not
    // even when no new page can be made.
    m_currentPage = nullptr;
    DuiLib::CControlUI* page = create_content_control(name);
    if (!page)
        return templatePage_failure("the sub-page");
    m_content->Add(page);
    // The new size travels outwards: the content takes the page's size, the grid is laid out
    // again, and this control then takes the grid's size.
    DUI_Helper::set_fixed_size(m_content, SIZE{page->GetFixedWidth(), page->GetFixedHeight()});
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    m_currentPage = page;
    // Action 2 is sent last, when the sizes are set and m_currentPage points to the new page, so
    // the owner's handler can use both.
    invoke_RunAction(2, this, nullptr);
    return true;
}

// Returns a new page without a parent, which the caller must add to the content. Null comes back
// only before a page has been made, so nothing is left over.
DuiLib::CControlUI* RipParam_Template_Control::create_content_control(const std::wstring& name)
{
    KLOG_SCOPE();
    if (name.empty())
    {
        templatePage_failure("no tab name");
        return nullptr;
    }
    namespace ph = boost::placeholders;
    if (name == SRipParam_CMYK::name())
    {
        const SRipParam_CMYK& cmyk = m_template->ripParam_CMYK();
        const SColorChannelsControl& channels = cmyk.colorChannelsControl();
        auto* page = new RipParam_CMYK_Control(m_pm);
        // Set without a message, so the page does not adjust its sliders by itself; the
        // gamma_enable_update call further down does it.
        page->m_gamma_global_enable->SetCheck(cmyk.gamma_global_enable(), false);
        page->m_gamma_global->actual_value(cmyk.gamma_global());
        page->m_gamma_c->actual_value(channels.gamma_c());
        page->m_gamma_m->actual_value(channels.gamma_m());
        page->m_gamma_y->actual_value(channels.gamma_y());
        page->m_gamma_k->actual_value(channels.gamma_k());
        page->m_brightness->actual_value(channels.brightness());
        page->m_contrast->actual_value(channels.contrast());
        page->m_saturation->actual_value(channels.saturation());
        page->m_removeBlack->actual_value(channels.removeBlack());
        page->gamma_enable_update();
        // Connected only after all values are in. Connected earlier, filling the sliders could
        // come back as a user change and rewrite the working copy.
        page->connect_RunAction(boost::bind(&RipParam_Template_Control::RipParam_CMYK_Control_RunAction, this, ph::_1, ph::_2, ph::_3));
        return page;
    }
    const std::vector<SSpotColorChannelControl>& list = m_template->SpotColorChannelControl_list();
    // If two channels share a name, the first one in the list is shown.
    auto found = std::find_if(list.begin(), list.end(), [&](const SSpotColorChannelControl& c) { return c.name() == name; });
    if (found == list.end())
    {
        templatePage_failure("no channel of the tab's name");
        return nullptr;
    }
    auto* page = new RipParam_SpotColor_Control(m_pm);
    page->DataParam(*found);
    // Connected after loading, for the same reason as on the CMYK page.
    page->connect_RunAction(boost::bind(&RipParam_Template_Control::RipParam_SpotColor_Control_RunAction, this, ph::_1, ph::_2, ph::_3));
    return page;
}

bool RipParam_Template_Control::RipParam_CMYK_Control_RunAction(int action, RipParam_CMYK_Control* sender, void* /*param*/)
{
    KLOG_SCOPE();
    // Other actions are ignored and count as handled.
    if (action != 1)
        return true;
    if (!sender)
        return templatePage_failure("no CMYK page");
    // The record is built anew from all the controls, because the action does not say which one
    // changed.
    SRipParam_CMYK cmyk;
    cmyk.Init();
    cmyk.gamma_global_enable(sender->m_gamma_global_enable->GetCheck());
    cmyk.gamma_global(static_cast<float>(sender->m_gamma_global->actual_value()));
    SColorChannelsControl channels = cmyk.colorChannelsControl();
    // gamma_add takes no channel name, so the order C, M, Y, K alone says which value belongs to
    // which ink. It must match the order in which gamma_c to gamma_k read them.
    for (SliderBar_Custom* gamma : {sender->m_gamma_c, sender->m_gamma_m, sender->m_gamma_y, sender->m_gamma_k})
        channels.gamma_add(static_cast<float>(gamma->actual_value()));
    channels.brightness(static_cast<float>(sender->m_brightness->actual_value()));
    channels.contrast(static_cast<float>(sender->m_contrast->actual_value()));
    channels.saturation(static_cast<float>(sender->m_saturation->actual_value()));
    channels.removeBlack(static_cast<float>(sender->m_removeBlack->actual_value()));
    cmyk.colorChannelsControl(channels);
    // A record the template does not accept ends here, before the working copy is written.
    if (!m_template->ripParam_CMYK(cmyk, false))
        return templatePage_failure("the CMYK record");
    return dataParam_2_configFile_default();
}

bool RipParam_Template_Control::RipParam_SpotColor_Control_RunAction(int action, RipParam_SpotColor_Control* sender, void* /*param*/)
{
    KLOG_SCOPE();
    if (action != 1)
        return true;
    if (!sender)
        return templatePage_failure("no spot-colour page");
    // Starts blank and is replaced as a whole by UI_2_DataParam, including the name the next step
    // searches by.
    SSpotColorChannelControl channel;
    sender->UI_2_DataParam(channel);
    if (!m_template->SpotColorChannelControl_update_by_name(channel, false))
        return templatePage_failure("the channel");
    // The tabs are not rebuilt after a page change: no name has changed, and a rebuild would
    // remove the very page whose signal is being handled.
    return dataParam_2_configFile_default();
}
