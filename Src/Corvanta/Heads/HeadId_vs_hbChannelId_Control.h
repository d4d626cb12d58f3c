#pragma once
// The head-to-channel mapping page: every head of the pattern colour group with a chooser of the
// head boards' data channels; Set writes the whole assignment into the map-id settings ("MapId.xml")
// when no channel is given twice, and tells the outcome by a text message.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CComboUI;
} // namespace DuiLib
class ButtonUI_Custom;

class HeadId_vs_hbChannelId_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit HeadId_vs_hbChannelId_Control(DuiLib::CPaintManagerUI* pm);
    ~HeadId_vs_hbChannelId_Control() override;

    // Controls, layout, then the notifier; without heads "failure", false and an empty page.
    bool Initialize();
    // "click" of Set; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // (-1, "no channel"), then (i, "i + 1") for every channel: as many as the head boards have, or as
    // the largest head id needs. False ("failure") when the head list cannot be read or is empty.
    bool hbChannelId_vs_ChannelName_list(std::vector<std::pair<int, std::wstring>>& list);
    // Stores the choosers' channels and posts 432 or 155; false only when the post is refused.
    bool m_button_Set_clicked();
    // False, storing nothing, when a channel is chosen for two heads; false ("failure") when the file
    // is not written (the table then holds the new channels in memory).
    bool Update_UI_2_ConfigFile();

private:
    struct SItem
    {
        int headId = 0;
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CComboUI* combo = nullptr;
    };

    bool Initialize_Control();
    bool Initialize_Control_ItemInfo();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    ButtonUI_Custom* m_button_Set = nullptr;
    std::vector<SItem> m_items;
};
