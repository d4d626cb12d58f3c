/*
 * Builds one label and one channel chooser per head and writes the choices back to the map-id
 * settings. Initialize creates the controls, sets each chooser to its stored channel, lays them
 * out and only then adds the notifier, when the pointers Notify relies on are set. A click on Set
 * runs from Notify through m_button_Set_clicked to Update_UI_2_ConfigFile, whose result goes to
 * PageOutcome_Post. m_items ties the steps together: each entry pairs a head id with its controls,
 * in the order of the head list.
 */
#include "HeadId_vs_hbChannelId_Control.h"

#include <algorithm>
#include <set>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PageOutcome.h"
#include "Serialize_MapId.h"

HeadId_vs_hbChannelId_Control::HeadId_vs_hbChannelId_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

HeadId_vs_hbChannelId_Control::~HeadId_vs_hbChannelId_Control()
{
    // Also reached when Initialize failed before Notifier_Add or was never called.
    Notifier_Remove();
}

bool HeadId_vs_hbChannelId_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the channel page's controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the channel page's layout";
        return false;
    }
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool HeadId_vs_hbChannelId_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({186, 56}));
    if (!Initialize_Control_ItemInfo())
    {
        // The page stays empty: the title never reaches a grid, so nothing else would free it.
        delete m_title;
        m_title = nullptr;
        KLOG(Error) << "failure: the heads";
        return false;
    }
    // Created after the heads, so that the failure path above has only the title to free.
    m_button_Set = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(395));
    const Serialize_MapId& mapIds = GC_Helper::MapId();
    for (const SItem& item : m_items)
        DUI_Helper::int32_2_comboBox(mapIds.UnitId_2_MapId(item.headId), item.combo);
    return true;
}

bool HeadId_vs_hbChannelId_Control::hbChannelId_vs_ChannelName_list(std::vector<std::pair<int, std::wstring>>& list)
{
    KLOG_SCOPE();
    std::vector<std::pair<int, std::wstring>> heads;
    if (!GC_Helper::HeadId_vs_HeadName_list(false, heads) || heads.empty())
    {
        KLOG(Error) << "failure: no head list";
        return false;
    }
    // Channels count from 0, so the largest head id needs one channel more than its number: heads
    // 0 to 7 with boards of 4 channels give 8 entries, with boards of 16 they give 16. Starting at
    // -1 makes the head part 0 if no id is larger.
    int largestHead = -1;
    for (const auto& head : heads)
        largestHead = std::max(largestHead, head.first);
    const int count = std::max(largestHead + 1, static_cast<int>(GC_Helper::MapId().CommonInfo().hbChannelCount));
    // Cleared only after the head list was read, so a failure leaves the caller's list as it was.
    list.clear();
    list.emplace_back(-1, CC_LocalString().StringResource(66));
    for (int channel = 0; channel < count; ++channel)
        list.emplace_back(channel, std::to_wstring(channel + 1)); // stored from 0, shown from 1
    return true;
}

bool HeadId_vs_hbChannelId_Control::Initialize_Control_ItemInfo()
{
    KLOG_SCOPE();
    std::vector<std::pair<int, std::wstring>> channels;
    if (!hbChannelId_vs_ChannelName_list(channels))
    {
        KLOG(Error) << "failure: channel list";
        return false;
    }
    std::vector<std::pair<int, std::wstring>> heads;
    if (!GC_Helper::HeadId_vs_HeadName_list(false, heads))
    {
        KLOG(Error) << "failure: head list";
        return false;
    }
    m_items.clear();
    for (const auto& [headId, name] : heads)
    {
        // Every chooser offers the full channel list, so the same channel can be picked twice on
        // the page; the check waits until Set is clicked.
        SItem item{headId, DUI_Helper::label_create(m_pm, name, true), ComboUI_Custom::create_instance_int(m_pm, channels)};
        DUI_Helper::Update_FixedSize_by_Text(m_pm, item.label);
        m_items.push_back(item);
    }
    return true;
}

bool HeadId_vs_hbChannelId_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    // Two heads to a row once the list grows beyond eight.
    const int columns = m_items.size() < 9 ? 2 : 4;
    // A head takes two cells, label and chooser, so 8 heads fill 8 rows of 2 columns, and 9 heads
    // take 5 rows of 4 with the last half full. The title and the Set button span all columns in
    // either case.
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(4, 4);
    grid->Margins(8, 8, 8, 8);
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, columns, 1);
    for (const SItem& item : m_items)
    {
        grid->AddData(item.label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        grid->AddData(item.combo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    }
    grid->AddData(m_button_Set, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, false, false, columns, 1);
    Add(grid);
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

void HeadId_vs_hbChannelId_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // The null test matters while m_button_Set is still null, as after a failed Initialize: a
    // click without a sender would otherwise match it.
    if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr && msg.pSender == m_button_Set)
        m_button_Set_clicked();
}

bool HeadId_vs_hbChannelId_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Serialize_MapId& mapIds = GC_Helper::MapId();
    // All choices are gathered and checked before the first MapId_Update, so a refused assignment
    // leaves the table untouched.
    std::vector<int> chosen;
    for (const SItem& item : m_items)
    {
        // A chooser showing nothing (its stored channel matches no item) keeps the stored channel.
        chosen.push_back(item.combo->GetCurSel() < 0 ? mapIds.UnitId_2_MapId(item.headId)
                                                     : DUI_Helper::comboBox_2_int32(item.combo, 0));
    }
    // "No channel" may repeat; every channel serves one head at most.
    size_t none = 0;
    // The set drops repeats, so the sum falls short when a channel is given twice. Choices 0, 1,
    // -1, -1 count 2 + 2 = 4 and pass; 0, 1, 1, -1 count 1 + 2 = 3 against 4 and are refused.
    std::set<int> channels;
    for (int channel : chosen)
    {
        if (channel < 0)
            ++none;
        else
            channels.insert(channel);
    }
    if (none + channels.size() != chosen.size())
        return false;
    // chosen has one entry per item in the same order, so the index pairs a head with its channel.
    // The file is written once, after the whole table is updated.
    for (size_t i = 0; i < m_items.size(); ++i)
        mapIds.MapId_Update(m_items[i].headId, chosen[i], false);
    if (!mapIds.Serialize())
    {
        KLOG(Error) << "failure: \"MapId.xml\" was not written";
        return false;
    }
    return true;
}

bool HeadId_vs_hbChannelId_Control::m_button_Set_clicked()
{
    KLOG_SCOPE();
    // A doubled channel and a failed write both arrive here as false, so the operator gets the
    // same message for either; the log line is what tells them apart. The value returned is that
    // of the post, not of the storing.
    return PageOutcome_Post(Update_UI_2_ConfigFile());
}
