#include "Firmware_Control.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "DUI_Helper.h"
#include "FWUpdate_Control.h"
#include "Info_FWUpdate.h"
#include "InitInfo_Control.h"
#include "MotorVerify_Control.h"
#include "PeripheralVerify_Control.h"
#include "SettingsHost_Kit.h"

namespace
{
const wchar_t* const Firmware_Group = L"FIRMWARE_CONTROL_OPTIONUI_GROUP";
} // namespace

Firmware_Control::Firmware_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Firmware_Control::~Firmware_Control()
{
    Notifier_Remove();
    m_items.clear();
}

bool Firmware_Control::Initialize()
{
    KLOG_SCOPE();
    if (m_initialized)
        return true;
    m_initialized = true;
    m_currentItem = EItemType_None;
    m_content = nullptr;
    Initialize_Control();
    m_left = new DuiLib::CVerticalLayoutUI();
    m_left->SetFixedWidth(200);
    m_left->SetInset(RECT{10, 50, 0, 0});
    m_left->SetBkColor(0xFF606060);
    for (const auto& [item, option] : m_items)
        m_left->Add(option);
    auto* row = new DuiLib::CHorizontalLayoutUI();
    row->Add(m_left);
    row->Add(m_content);
    Add(row);
    Notifier_Add();
    return true;
}

bool Firmware_Control::Initialize_Control()
{
    KLOG_SCOPE();
    SetBkImage(L"file='Common\\NormalBk.png' xtiled='false' ytiled='false'");
    const CSerialize_LocalString& texts = CC_LocalString();
    Info_FWUpdate::SDisplayData firmware;
    Info_FWUpdate::DisplayData_get(firmware);
    const std::pair<EItemType, std::wstring> rows[] = {
        {EItemType_InitInfo, texts.StringResource(207)},
        {EItemType_MotorVerify, texts.StringConnect({277, 442})},
        {EItemType_PeripheralVerify, texts.StringConnect({322, 442})},
        {EItemType_FWUpdate, firmware.title},
    };
    for (const auto& [item, text] : rows)
        m_items.emplace_back(item, DUI_Helper::OptionUI_Create(Firmware_Group, text, L"Common\\Option\\Bk_Normal.png",
                                                               L"Common\\Option\\Bk_Hover.png", L"Common\\Option\\Bk_Selected.png"));
    m_content = new DuiLib::CContainerUI();
    // Not registered yet: the selection notifies nobody, so item 1 is put in place here.
    Select_Item(EItemType_InitInfo);
    update_content_control(EItemType_InitInfo);
    return true;
}

bool Firmware_Control::Select_Item(EItemType item)
{
    KLOG_SCOPE();
    for (const auto& [type, option] : m_items)
    {
        if (type == item)
        {
            option->Selected(true, true);
            return true;
        }
    }
    KLOG(Error) << "failure: no option for the firmware item " << static_cast<int32_t>(item);
    return false;
}

bool Firmware_Control::update_content_control(EItemType item)
{
    KLOG_SCOPE();
    if (item == m_currentItem || !m_content)
        return true;
    SettingsHost_Kit::content_clear(m_content);
    DuiLib::CControlUI* page = create_content_control(item);
    if (!page)
        return true;
    m_content->Add(page);
    m_currentItem = item;
    return true;
}

DuiLib::CControlUI* Firmware_Control::create_content_control(EItemType item)
{
    switch (item)
    {
    // Each page sets itself up in its constructor.
    case EItemType_InitInfo: return new InitInfo_Control(m_pm);
    case EItemType_MotorVerify: return new MotorVerify_Control(m_pm);
    case EItemType_PeripheralVerify: return new PeripheralVerify_Control(m_pm);
    case EItemType_FWUpdate: return new FWUpdate_Control(m_pm);
    default: return nullptr;
    }
}

bool Firmware_Control::Notify_SelectChanged(DuiLib::CControlUI* sender)
{
    const auto entry = std::find_if(m_items.begin(), m_items.end(), [sender](const auto& item) { return item.second == sender; });
    if (entry == m_items.end())
        return true;
    return update_content_control(entry->first);
}

void Firmware_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
        Notify_SelectChanged(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_WINDOWINIT)
        Select_Item(EItemType_InitInfo);
}
