#pragma once
// One custom line of the custom ink channel mapping page: the line's heads with their unit names and a
// chooser of the keys of the standard line each head draws on, at first the key of the standard head
// that holds the custom head's first unit.
#include <vector>

#include "CSerialize_CartUnit.h"
#include "ICustomNotifier.h"
#include "Info_InkChannelConfig_Custom_Line.h"
#include "InkChannelConfig_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CComboUI;
class CLabelUI;
} // namespace DuiLib

class InkChannelConfig_Custom_Line_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit InkChannelConfig_Custom_Line_Control(DuiLib::CPaintManagerUI* pm);

    // False ("failure") when a head's settings cannot be read or its first unit lies in no standard line.
    bool Initialize(int customLine);
    void Notify(DuiLib::TNotifyUI&) override {}

    bool headParam_init();
    static bool Src_Index_get(int customLine, int head, int& line, int& srcHead);
    static bool Src_HeadIndex_get(int customLine, int head, int& srcHead);
    static bool InkChannelKey_list_get(int customLine, int head, std::vector<SCartUnit>& keys);
    // Every unit of every head with the key its chooser shows, out of the head's own key list.
    bool LineInkMapInfo_Generate(InkChannelMap& map);

private:
    struct SRow
    {
        int headIndex = 0;
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CComboUI* combo = nullptr;
    };

    DuiLib::CPaintManagerUI* m_pm;
    int m_customLine = -1;
    Info_InkChannelConfig_Custom_Line::SDisplayData m_param; // per head: flag, names, source head, keys, items
    std::vector<SRow> m_rows;
};
