#include "Setting_Control.h"

#include <algorithm>

#include "AutoClean_Control.h"
#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CleanSimpleConfig_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GeneralSensorConfig_Control.h"
#include "GeneralSensorConfig_Control_U.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Page_Create.h"
#include "Info_AutoClean.h"
#include "Info_GeneralSensorConfig.h"
#include "Info_PrintColorGroup.h"
#include "ManualPurgeInk_Control.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "PrintColorGroup_Control.h"
#include "ReadyParamRelative_Control.h"
#include "SettingsHost_Kit.h"
#include "Setting_General_Control.h"
#include "SoftPassword.h"
#include "Z_Axis_Relative_Control.h"

namespace
{
Setting_Control::EItemType& settingControl_refusedTitle()
{
    static Setting_Control::EItemType refused = Setting_Control::EItemType_None;
    return refused;
}

// One listed item before its option is made.
struct SSettingNavRow
{
    Setting_Control::EItemType item;
    std::wstring text;
    const wchar_t* icon;
};

// The title of a page procedure's display record; false when the procedure fails.
template <class TInfo>
bool settingControl_title(Setting_Control::EItemType item, std::wstring& title)
{
    typename TInfo::SDisplayData display;
    if (settingControl_refusedTitle() == item || !TInfo::DisplayData_get(display))
        return false;
    title = display.title;
    return true;
}

bool settingControl_usbLink()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
}

// A page that is set up by a call after its constructor; one that fails is shown as far as it got.
template <class TPage>
DuiLib::CControlUI* settingControl_initialized(DuiLib::CPaintManagerUI* pm, const char* name)
{
    auto* page = new TPage(pm);
    if (!page->Initialize())
        SettingsHost_Kit::page_setupFailed(name);
    return page;
}
} // namespace

void Setting_Control::TitleRefused_Test_Set(EItemType item)
{
    settingControl_refusedTitle() = item;
}

Setting_Control::Setting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

Setting_Control::~Setting_Control()
{
    Notifier_Remove();
    m_items.clear();
}

bool Setting_Control::Initialize()
{
    KLOG_SCOPE();
    // The constructor builds the page; the owner's call after it must not build a second one.
    if (m_initializeRun)
        return m_initialized;
    m_initializeRun = true;
    m_currentItem = EItemType_None;
    m_navigate = nullptr;
    m_content = nullptr;
    m_currentPage = nullptr;
    m_grid_main = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the settings page's controls";
        return false;
    }
    DUI_Helper::SetBkImage(this, L"Setting/bk.png", false, false);
    SetBorderRound(SIZE{8, 8});
    Initialize_Layout_main();
    if (m_grid_main)
        Add(m_grid_main);
    Notifier_Add();
    m_initialized = true;
    return true;
}

bool Setting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_itemParam_list())
    {
        KLOG(Error) << "failure: the item list";
        return false;
    }
    m_content = new DuiLib::CContainerUI();
    m_content->SetInset(RECT{0, 0, 0, 0});
    // Not registered yet: the selection notifies nobody, so the General page is put in place here.
    Select_Item(General);
    update_content_control(General);
    return true;
}

bool Setting_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SoftPassword& access = BI_Helper::SoftPassword_get();
    const auto permitted = [&access](int32_t id) { return access.permit_function(EFunctionId(id)); };
    std::vector<SSettingNavRow> rows = {
        {General, texts.StringConnect({175}), L"General"},
        {Voltage, texts.StringResource(490), L"Voltage"},
        {Load_Ink, texts.StringConnect({244}), L"Load_Ink"},
        {Manual_Clean, texts.StringConnect({60}), L"Manual_Clean"},
    };
    if (permitted(5) && GC_Helper::AxisParam().AxisCommon_z().zEnable)
        rows.push_back({Z_Axis_Relative, texts.StringConnect({180}), L"Z_Axis_Relative"});
    if (permitted(4))
        rows.push_back({Spit_Setting, texts.StringConnect({413, 399}), L"Spit_Setting"});
    // The titles come from the page procedures; one that fails ends the list and leaves the page
    // empty. No option is made before every title is had, so none is left without a parent.
    std::wstring title;
    if (permitted(18))
    {
        if (!settingControl_title<Info_PrintColorGroup>(PrintColorGroup, title))
        {
            KLOG(Error) << "failure: the colour group's title";
            return false;
        }
        rows.push_back({PrintColorGroup, title, L"PrintColorGroup"});
    }
    if (permitted(21))
    {
        if (!settingControl_title<Info_AutoClean>(PrintClean, title))
        {
            KLOG(Error) << "failure: the automatic cleaning's title";
            return false;
        }
        rows.push_back({PrintClean, title, L"PrintClean"});
    }
    if (permitted(20))
    {
        if (!settingControl_title<Info_GeneralSensorConfig>(GeneralSensor, title))
        {
            KLOG(Error) << "failure: the sensor settings' title";
            return false;
        }
        rows.push_back({GeneralSensor, title, L"GeneralSensor"});
    }
    for (const SSettingNavRow& row : rows)
    {
        const std::wstring stem = std::wstring(L"Setting/") + row.icon;
        m_items.emplace_back(row.item, OptionUI_create(row.text, stem + L"_Normal.png", stem + L"_Hot.png", stem + L"_Selected.png"));
    }
    return true;
}

OptionUI_Custom_fore* Setting_Control::OptionUI_create(const std::wstring& text, const std::wstring& normalImage, const std::wstring& hotImage,
                                                       const std::wstring& selectedImage)
{
    return SettingsHost_Kit::navOption_create(m_pm, PageOptionGroups::TabPage_Setting_Control, L"Setting/OptionUI_bk_image_selected.png", text,
                                              normalImage, hotImage, selectedImage);
}

bool Setting_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    const SUIData_Setting& look = Fendrake::UIConfig().SUIData_get().setting;
    m_grid_main = new GridLayoutUI(2);
    m_grid_main->Spacing(8, 8);
    const RECT margins = DUI_Helper::rect_from_hex(look.margin_hex);
    m_grid_main->Margins(margins.left, margins.top, margins.right, margins.bottom);
    if (!Initialize_Layout_leftNavigate())
    {
        KLOG(Error) << "failure: the navigation";
        return false;
    }
    m_grid_main->AddData(m_navigate, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid_main->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

bool Setting_Control::Initialize_Layout_leftNavigate()
{
    const SUIData_Setting& look = Fendrake::UIConfig().SUIData_get().setting;
    m_navigate = SettingsHost_Kit::navigation_create(L"Setting/leftNavigate_bk.png", DUI_Helper::size_from_hex(look.leftNavigate_border_round_hex));
    for (const auto& [item, option] : m_items)
        m_navigate->AddData(option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    // Its width only: the column takes the page's height and scrolls when the options need more.
    m_navigate->SetFixedWidth(m_navigate->PreferredContainerWidth());
    return true;
}

bool Setting_Control::Select_Item(EItemType type)
{
    KLOG_SCOPE();
    for (const auto& [item, option] : m_items)
    {
        if (item == type)
        {
            option->Selected(true, true);
            return true;
        }
    }
    KLOG(Error) << "failure: no option for the settings item " << static_cast<int32_t>(type);
    return false;
}

void Setting_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(General);
}

bool Setting_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const auto entry = std::find_if(m_items.begin(), m_items.end(), [sender](const auto& item) { return item.second == sender; });
    // A control of a page, or of another page of the window.
    if (entry == m_items.end())
        return true;
    if (!update_content_control(entry->first))
    {
        KLOG(Error) << "failure: the page of the chosen option";
        return false;
    }
    return true;
}

bool Setting_Control::update_content_control(EItemType type)
{
    KLOG_SCOPE();
    if (type == m_currentItem || !m_content)
        return true;
    m_currentPage = nullptr;
    SettingsHost_Kit::content_clear(m_content);
    if (!create_content_control(type))
    {
        KLOG(Error) << "failure: no page for the settings item " << static_cast<int32_t>(type);
        return false;
    }
    m_content->Add(m_currentPage);
    m_currentItem = type;
    return true;
}

bool Setting_Control::create_content_control(EItemType type)
{
    KLOG_SCOPE();
    m_currentPage = nullptr;
    switch (type)
    {
    case General: m_currentPage = new Setting_General_Control(m_pm); break;
    // The head settings of the machine's generation, by the link read now.
    case Voltage: m_currentPage = HeadSetting_Page_Create(m_pm); break;
    // Their constructors set them up.
    case Load_Ink: m_currentPage = new ManualPurgeInk_Control(m_pm); break;
    case Manual_Clean: m_currentPage = new CleanSimpleConfig_Control(m_pm); break;
    case Z_Axis_Relative: m_currentPage = new Z_Axis_Relative_Control(m_pm); break;
    case Spit_Setting: m_currentPage = new ReadyParamRelative_Control(m_pm); break;
    case PrintColorGroup: m_currentPage = settingControl_initialized<PrintColorGroup_Control>(m_pm, "PrintColorGroup_Control"); break;
    case PrintClean: m_currentPage = settingControl_initialized<AutoClean_Control>(m_pm, "AutoClean_Control"); break;
    case GeneralSensor:
        // The link is read at each build.
        m_currentPage = settingControl_usbLink()
                            ? settingControl_initialized<GeneralSensorConfig_Control_U>(m_pm, "GeneralSensorConfig_Control_U")
                            : settingControl_initialized<GeneralSensorConfig_Control>(m_pm, "GeneralSensorConfig_Control");
        break;
    default: break;
    }
    if (!m_currentPage)
    {
        KLOG(Error) << "failure: the settings item " << static_cast<int32_t>(type) << " has no page";
        return false;
    }
    return true;
}
