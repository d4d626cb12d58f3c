#pragma once
// One standard line of the ink channel mapping page: a group box titled with the line's name, every
// head's unit names and a chooser of the line's keys (the keys its heads print now); the chooser of a
// head whose last unit's flag is clear is shown disabled and still takes part in the map.
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "ICustomNotifier.h"
#include "Info_InkChannelConfig_Line.h"
#include "InkChannelConfig_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CComboUI;
class CLabelUI;
} // namespace DuiLib

// The look both kinds of line share: a group box titled with the line's name holding a row layout
// (padding 8, the box's inset taken over) of every head's label and chooser; the line takes the
// layout's size. A chooser is enabled only where the head's flag is set.
struct SInkChannelLineRow
{
    DuiLib::CLabelUI* label = nullptr;
    DuiLib::CComboUI* combo = nullptr;
};
bool InkChannelLine_Layout(DuiLib::CVerticalLayoutUI* line, DuiLib::CPaintManagerUI* pm, const std::wstring& name,
                           const std::vector<SInkChannelLineRow>& rows);

class InkChannelConfig_Line_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit InkChannelConfig_Line_Control(DuiLib::CPaintManagerUI* pm);

    // The line's keys, heads and choosers, laid out; false ("failure") when the settings of the line
    // cannot be read.
    bool Initialize(int line);
    // The choosers are read only by the page's Set.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool localParam_init();
    // The keys of the line: the key of each head's first unit, in head order.
    static bool InkChannelKey_list_init(int line, std::vector<SCartUnit>& keys);
    // The line's part of the map from the choosers' current keys.
    bool LineInkMapInfo_Generate(InkChannelMap& map);
    // Every unit of each head of the choice with the head's key; fails for a key of the line no head
    // takes (the line's keys may only be exchanged among its heads).
    static bool LineInkMapInfo_Generate(int line, const std::vector<std::pair<int, int>>& choice,
                                        const std::vector<SCartUnit>& keys, InkChannelMap& map);

private:
    struct SRow
    {
        int headIndex = 0;
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CComboUI* combo = nullptr;
    };

    DuiLib::CPaintManagerUI* m_pm;
    int m_line = -1;
    Info_InkChannelConfig_Line::SDisplayData m_param; // keys, head entries, chooser items
    std::vector<SRow> m_rows;
};
