#include "Cali_Horizon_Control.h"

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPageFrame.h"
#include "CaliSettingBarLink.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "ECaliHorizonSubType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"

#include <algorithm>

using CaliPageFrame::Failure;

namespace
{
std::vector<int> horizonPage_DefaultSubTypes()
{
    std::vector<int> subTypes;
    if (GC_Helper::ActualHeadLayout().HeadCount() > 1)
        subTypes = {3, 4};
    subTypes.insert(subTypes.end(), {1, 2, 6});
    return subTypes;
}
} // namespace

Cali_Horizon_Control::Cali_Horizon_Control(DuiLib::CPaintManagerUI* pm, const std::vector<int>* subTypes)
    : ICustomNotifier(pm), m_pm(pm), m_subTypes(subTypes ? *subTypes : horizonPage_DefaultSubTypes())
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        Failure("controls");
    Initialize_Layout();
    // The stored sub-type always names the page shown.
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.subType = SubType_Current();
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
        Failure("store the sub-type shown");
    Notifier_Add();
}

Cali_Horizon_Control::~Cali_Horizon_Control()
{
    Notifier_Remove();
    // The sub-page may outlive this object by one dispatch; the bar goes with the page.
    if (m_subControl_link)
        m_subControl_link->SettingBar_Connection_End();
}

bool Cali_Horizon_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon::DisplayData_get(m_displayData))
        return Failure("display texts");
    m_settingBar = new Cali_Horizon_Setting_Control(m_pm);
    if (m_subTypes.size() >= 2)
    {
        m_label_subType = DUI_Helper::label_create(m_displayData.caption);
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_label_subType);
        std::vector<std::pair<int, std::wstring>> items;
        for (const int subType : m_subTypes)
            items.emplace_back(subType, Enum_2_String::from_ECaliHorizonSubType(static_cast<ECaliHorizonSubType>(subType)));
        m_combo_subType = ComboUI_Custom::create_instance_int(m_pm, items);
    }
    m_separator = CaliPageFrame::Separator_create();
    m_subControlHost = new DuiLib::CContainerUI();
    Info_Cali_Horizon::SCommonData stored;
    if (!Info_Cali_Horizon::CommonData_get(stored))
        Failure("stored sub-type");
    if (m_combo_subType)
    {
        const bool listed = std::find(m_subTypes.begin(), m_subTypes.end(), stored.subType) != m_subTypes.end();
        ComboUI_Custom::select_int(listed ? stored.subType : m_subTypes.front(), m_combo_subType);
    }
    if (!SubControl_Reload())
        return Failure("first sub-page");
    return true;
}

bool Cali_Horizon_Control::Initialize_Layout()
{
    SetInset(RECT{0, 0, 0, 0});
    m_grid_root = new GridLayoutUI(1);
    m_grid_root->SetInset(RECT{8, 8, 8, 8});
    m_grid_root->SetChildPadding(8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid_root);
    m_grid_root->AddData(m_settingBar, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    if (m_combo_subType)
    {
        m_grid_chooser = new GridLayoutUI(2);
        m_grid_chooser->SetChildPadding(8);
        m_grid_chooser->AddData(m_label_subType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
        m_grid_chooser->AddData(m_combo_subType, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
        DUI_Helper::set_fixed_size(m_grid_chooser, m_grid_chooser->PreferredContainerSize());
        m_grid_root->AddData(m_grid_chooser, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    }
    m_grid_root->AddData(m_separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid_root->AddData(m_subControlHost, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    const SIZE size = m_grid_root->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid_root, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid_root);
    return true;
}

int Cali_Horizon_Control::SubType_Current() const
{
    if (m_subTypes.size() == 1)
        return m_subTypes.front();
    if (!m_combo_subType || m_combo_subType->GetCurSel() < 0)
        return 0;
    return ComboUI_Custom::selected_int(m_combo_subType);
}

void Cali_Horizon_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg, {.itemSelect = [this](DuiLib::CControlUI* sender) {
                                                   if (!sender || sender != m_combo_subType)
                                                       return;
                                                   On_UIData_Changed();
                                                   SubControl_Reload();
                                               }});
}

bool Cali_Horizon_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store the sub-type");
    return true;
}

bool Cali_Horizon_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    const int subType = SubType_Current();
    if (!Info_Cali_Horizon::CommonData_set(Info_Cali_Horizon::SCommonData{.subType = subType}))
        return Failure("sub-type " + std::to_string(subType));
    return true;
}

bool Cali_Horizon_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    if (!SubControl_Layout_Clear())
        return Failure("clear");
    if (!SubControl_Create())
        return Failure("create");
    if (!SubControl_Layout_Update())
        return Failure("layout");
    return true;
}

bool Cali_Horizon_Control::SubControl_Layout_Clear()
{
    KLOG_SCOPE();
    if (!m_subControlHost)
        return Failure("no sub-page host");
    // The old page hears nothing more from the bar, even before the layer destroys it.
    if (m_subControl_link)
        m_subControl_link->SettingBar_Connection_End();
    m_subControl_link = nullptr;
    m_subControlHost->RemoveAll();
    m_subControl = nullptr;
    return true;
}

template <class TPage> void Cali_Horizon_Control::SettingBar_Connect(TPage* page)
{
    m_subControl = page;
    m_subControl_link = page;
    if (m_settingBar)
        page->SettingBar_Connection_Keep(m_settingBar->connect_RunAction(
            [page](ISignal_RunAction::EActionType action) { return page->Cali_Horizon_Setting_Control_RunAction(action); }));
}

bool Cali_Horizon_Control::SubControl_Create()
{
    KLOG_SCOPE();
    const int subType = SubType_Current();
    // A sub-page whose Initialize failed is shown as far as it was built.
    switch (static_cast<ECaliHorizonSubType>(subType))
    {
    case ECaliHorizonSubType::Unidir_Unit_Left2Right:
    case ECaliHorizonSubType::Unidir_Unit_Right2Left: {
        auto* page = new Cali_Horizon_Unidir_Control(m_pm);
        page->Initialize(static_cast<ECaliHorizonSubType>(subType));
        SettingBar_Connect(page);
        page->connect_RunAction([this](int action, Cali_Horizon_Unidir_Control* sender, void*) {
            return Cali_Horizon_Unidir_Control_RunAction(action, sender);
        });
        return true;
    }
    case ECaliHorizonSubType::Unidir_Head_Left2Right:
    case ECaliHorizonSubType::Unidir_Head_Right2Left: {
        auto* page = new Cali_Horizon_Unidir_Head_Control(m_pm);
        page->Initialize(static_cast<ECaliHorizonSubType>(subType));
        SettingBar_Connect(page);
        return true;
    }
    case ECaliHorizonSubType::Bidir: {
        auto* page = new Cali_Horizon_bidir_Control(m_pm);
        page->Initialize();
        SettingBar_Connect(page);
        return true;
    }
    case ECaliHorizonSubType::Verify:
        SettingBar_Connect(new Cali_Horizon_Verify_Control(m_pm));
        return true;
    default:
        return Failure("no page for sub-type " + std::to_string(subType));
    }
}

bool Cali_Horizon_Control::SubControl_Layout_Update()
{
    KLOG_SCOPE();
    if (!m_subControlHost || !m_subControl)
        return Failure("no sub-page host or no sub-page");
    m_subControlHost->Add(m_subControl);
    SubControl_Resize();
    return true;
}

void Cali_Horizon_Control::SubControl_Resize()
{
    if (!m_subControlHost || !m_subControl)
        return;
    DUI_Helper::set_fixed_size(m_subControlHost, SIZE{m_subControl->GetFixedWidth(), m_subControl->GetFixedHeight()});
    // During construction the root grid does not exist yet; its layout sizes the rest.
    if (!m_grid_root)
        return;
    m_grid_root->Layout();
    const SIZE size = m_grid_root->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid_root, size);
    DUI_Helper::set_fixed_size(this, size);
}

bool Cali_Horizon_Control::Cali_Horizon_Unidir_Control_RunAction(int action, Cali_Horizon_Unidir_Control* /*sender*/)
{
    if (action == Cali_Horizon_Unidir_Control::Action_SizeChanged)
        SubControl_Resize();
    return true;
}
