#include "Advanced_Control.h"

#include <algorithm>

#include "BI_Helper.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CSerialize_CommonBasic.h"
#include "DUI_Helper.h"
#include "FWUpdate_Control.h"
#include "FactoryInfo_Control.h"
#include "Fendrake.h"
#include "GridLayoutUI.h"
#include "Info_FWUpdate.h"
#include "Info_RegisterMonitor.h"
#include "Init_Container_Control.h"
#include "MotorVerify_Control.h"
#include "OptionUI_Custom_fore.h"
#include "OtherInfo_Control.h"
#include "PWCConfigTool_Control.h"
#include "PeripheralVerify_Control.h"
#include "RegisterMonitor_Control.h"
#include "SettingsHost_Kit.h"
#include "Setting_Preference_Control.h"
#include "SoftPassword.h"
#include "VersionInfo_Control.h"
#include "Wave_Main_Control.h"

namespace
{
const wchar_t* const AdvancedControl_Group = L"ADVANCED_CONTROL_OPTION_GROUP_1";

Advanced_Control::SItemParam advancedItem_make(Advanced_Control::EItemType type, const std::wstring& text, const wchar_t* stem,
                                               int32_t functionId)
{
    Advanced_Control::SItemParam item;
    item.type = type;
    item.functionId = functionId;
    item.text = text;
    const std::wstring path = std::wstring(L"Advanced/") + stem;
    item.image_normal = path + L"_Normal.png";
    item.image_hot = path + L"_Hot.png";
    item.image_selected = path + L"_Selected.png";
    return item;
}

bool advancedItem_permitted(const Advanced_Control::SItemParam& item)
{
    return BI_Helper::SoftPassword_get().permit_function(EFunctionId(item.functionId));
}
} // namespace

Advanced_Control::Advanced_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

Advanced_Control::~Advanced_Control()
{
    Notifier_Remove();
    m_items.clear();
}

bool Advanced_Control::Initialize()
{
    KLOG_SCOPE();
    // The constructor builds the page; the owner's call after it must not build a second one.
    if (m_initializeRun)
        return m_initialized;
    m_initializeRun = true;
    m_currentItem = EItemType_None;
    m_navigate = nullptr;
    m_content = nullptr;
    m_grid_main = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the advanced page's controls";
        return false;
    }
    DUI_Helper::SetBkImage(this, L"Advanced/bk.png", false, false);
    SetBorderRound(SIZE{8, 8});
    const SUIData_Advanced& look = Fendrake::UIConfig().SUIData_get().advanced;
    m_grid_main = new GridLayoutUI(2);
    m_grid_main->Spacing(8, 8);
    const RECT margins = DUI_Helper::rect_from_hex(look.margin_hex);
    m_grid_main->Margins(margins.left, margins.top, margins.right, margins.bottom);
    m_grid_main->AddData(m_navigate, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    m_grid_main->AddData(m_content, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Add(m_grid_main);
    Notifier_Add();
    m_initialized = true;
    return true;
}

void Advanced_Control::SetPos(RECT rc, bool bNeedInvalidate)
{
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    SettingsHost_Kit::grid_fill(this, m_grid_main, rc, bNeedInvalidate);
}

bool Advanced_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_itemParam_list())
    {
        KLOG(Error) << "failure: the item list";
        return false;
    }
    m_content = new DuiLib::CContainerUI();
    m_content->SetInset(RECT{8, 8, 8, 8});
    Initialize_Control_leftNavigate();
    // Not registered yet: the selection notifies nobody, so the page of the selected button is put in
    // place here.
    Select_Item(Factory_Mode);
    EItemType shown = EItemType_None;
    for (const SItemParam& item : m_items)
    {
        if (item.option && item.option->IsSelected())
        {
            shown = item.type;
            break;
        }
    }
    update_content_control(shown);
    return true;
}

bool Advanced_Control::Initialize_Control_itemParam_list()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const bool network = Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
    m_items.clear();
    m_items.push_back(advancedItem_make(Factory_Mode, texts.StringConnect({254, 274}), L"Factory_Mode", 0));
    m_items.push_back(advancedItem_make(VersionInfo, texts.StringConnect({487, 206}), L"VersionInfo", 0));
    if (network)
    {
        Info_FWUpdate::SDisplayData firmware;
        // Only the title is used; whatever the procedure filled stands.
        Info_FWUpdate::DisplayData_get(firmware);
        m_items.push_back(advancedItem_make(FirmwareUpgrade, firmware.title, L"FirmwareUpgrade", 0));
    }
    m_items.push_back(advancedItem_make(Advanced_Config, texts.StringConnect({13, 74}), L"Advanced_Config", 17));
    m_items.push_back(advancedItem_make(MotorInitAction, texts.StringResource(207), L"MotorInitAction", 31));
    m_items.push_back(advancedItem_make(MotorVerify, texts.StringConnect({277, 442}), L"MotorVerify", 32));
    if (network)
        m_items.push_back(advancedItem_make(PeripheralVerify, texts.StringConnect({322, 442}), L"PeripheralVerify", 33));
    m_items.push_back(advancedItem_make(Clean_Config, texts.StringConnect({60, 74}), L"Clean_Config", 34));
    // The waveform item stands after the cleaning item although its value is 11.
    if (WaveEditor_Available())
        m_items.push_back(advancedItem_make(Waveform, texts.StringResource(495), L"Waveform", 0));
    m_items.push_back(advancedItem_make(Advanced_Other, texts.StringResource(303), L"Advanced_Other", 35));
    if (network)
    {
        Info_RegisterMonitor::SDisplayData registers;
        if (!Info_RegisterMonitor::DisplayData_get(registers))
        {
            KLOG(Error) << "failure: the register monitor's settings";
            return false;
        }
        m_items.push_back(advancedItem_make(Register, registers.title, L"Register", 36));
    }
    return true;
}

bool Advanced_Control::Initialize_Control_leftNavigate()
{
    const SUIData_Advanced& look = Fendrake::UIConfig().SUIData_get().advanced;
    m_navigate = SettingsHost_Kit::navigation_create(L"Advanced/leftNavigate_bk.png", DUI_Helper::size_from_hex(look.leftNavigate_border_round_hex));
    for (SItemParam& item : m_items)
    {
        if (!advancedItem_permitted(item))
            continue;
        item.option = option_create(item);
        m_navigate->AddData(item.option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    m_navigate->SetFixedWidth(m_navigate->PreferredContainerWidth());
    return true;
}

OptionUI_Custom_fore* Advanced_Control::option_create(const SItemParam& item)
{
    return SettingsHost_Kit::navOption_create(m_pm, AdvancedControl_Group, L"Advanced/OptionUI_bk_image_selected.png", item.text,
                                              item.image_normal, item.image_hot, item.image_selected);
}

bool Advanced_Control::Select_Item(EItemType type)
{
    KLOG_SCOPE();
    for (const SItemParam& item : m_items)
    {
        if (item.type == type && item.option)
        {
            item.option->Selected(true, true);
            return true;
        }
    }
    KLOG(Error) << "failure: no button for the advanced item " << static_cast<int32_t>(type);
    return false;
}

void Advanced_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(Factory_Mode);
}

bool Advanced_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const auto item = std::find_if(m_items.begin(), m_items.end(), [sender](const SItemParam& entry) { return entry.option && entry.option == sender; });
    // A control of a page, or of another page of the window.
    if (item == m_items.end())
        return true;
    if (!update_content_control(item->type))
    {
        KLOG(Error) << "failure: the page of the chosen button";
        return false;
    }
    return true;
}

bool Advanced_Control::update_content_control(EItemType type)
{
    KLOG_SCOPE();
    if (type == m_currentItem || !m_content)
        return true;
    SettingsHost_Kit::content_clear(m_content);
    DuiLib::CControlUI* page = create_content_control(type);
    if (!page)
        return true;
    m_content->Add(page);
    m_currentItem = type;
    return true;
}

DuiLib::CControlUI* Advanced_Control::create_content_control(EItemType type)
{
    KLOG_SCOPE();
    switch (type)
    {
    case Factory_Mode:
    {
        auto* page = new FactoryInfo_Control(m_pm);
        page->connect_RunAction([this](EActionType_FactoryInfo_Control action, FactoryInfo_Control*, void*) {
            return FactoryInfo_Control_RunAction(static_cast<int>(action));
        });
        return page;
    }
    case VersionInfo: return new VersionInfo_Control(m_pm);
    case FirmwareUpgrade: return new FWUpdate_Control(m_pm);
    case Advanced_Config: return new Setting_Preference_Control(m_pm);
    case MotorInitAction: return new Init_Container_Control(m_pm);
    case MotorVerify: return new MotorVerify_Control(m_pm);
    case PeripheralVerify: return new PeripheralVerify_Control(m_pm);
    // Its constructor builds the whole tool.
    case Clean_Config: return new PWCConfigTool_Control(m_pm);
    case Waveform:
    {
        // The editor reads its own waveform settings object.
        auto* page = new Wave_Main_Control(m_pm);
        if (!page->Initialize())
            SettingsHost_Kit::page_setupFailed("Wave_Main_Control");
        return page;
    }
    case Advanced_Other:
    {
        auto* page = new OtherInfo_Control(m_pm);
        if (!page->Initialize())
            SettingsHost_Kit::page_setupFailed("OtherInfo_Control");
        return page;
    }
    case Register:
    {
        auto* page = new RegisterMonitor_Control(m_pm);
        if (!page->Initialize())
            SettingsHost_Kit::page_setupFailed("RegisterMonitor_Control");
        return page;
    }
    default: return nullptr;
    }
}

bool Advanced_Control::FactoryInfo_Control_RunAction(int action)
{
    KLOG_SCOPE();
    if (action != 1 || !m_navigate)
        return true;
    for (SItemParam& item : m_items)
    {
        if (item.option || !advancedItem_permitted(item))
            continue;
        item.option = option_create(item);
        m_navigate->AddData(item.option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    m_navigate->Layout();
    m_navigate->SetFixedWidth(m_navigate->PreferredContainerWidth());
    return true;
}
