#pragma once
// The ink channel mapping page: one sub-page per standard line of the ink-channel settings, each head
// of a line with a chooser of the line's keys; Set writes the key of every unit (a line's keys may
// only be exchanged between its heads) whole or not at all, and tells the outcome by a text message.
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class GridLayoutUI;


// (unit id, key) per unit, line by line, head by head, unit by unit.
using InkChannelMap = std::vector<std::pair<int, SCartUnit>>;

class InkChannelConfig_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit InkChannelConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~InkChannelConfig_Control() override;

    // Controls, background, layout, notifier; a line that fails stops the set-up ("failure", false)
    // and leaves the page without layout.
    bool Initialize();
    // "click" of Set; nothing else is acted on.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The map of every line in line order; the first failing line fails it.
    virtual bool InkChannelMapInfo_Generate(InkChannelMap& map);
    // The map handed whole to the cartridge-unit settings.
    bool Update_InkChannelMapInfo_2_ConfigFile();
    // Stores and posts 432 or 155; false only when the post is refused.
    bool m_button_Set_clicked();

protected:
    bool Initialize_Control();
    // One sub-page per line, in line order, added to m_lines.
    virtual bool Initialize_Control_InkChannelConfig_Line();

    // One sub-page of the kind per line, in line order; the first that fails frees every one made.
    template <class Line>
    bool Lines_Create(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            auto* line = new Line(m_pm);
            m_lines.push_back(line);
            if (!line->Initialize(static_cast<int>(i)))
            {
                // Not yet in the control tree: nothing else would free them.
                for (DuiLib::CControlUI* made : m_lines)
                    delete made;
                m_lines.clear();
                return false;
            }
        }
        return true;
    }
    // The maps of the lines, in line order; the first failing line fails it.
    template <class Line>
    bool Lines_Map(InkChannelMap& map)
    {
        map.clear();
        for (DuiLib::CControlUI* control : m_lines)
        {
            InkChannelMap lineMap;
            if (!static_cast<Line*>(control)->LineInkMapInfo_Generate(lineMap))
                return false;
            map.insert(map.end(), lineMap.begin(), lineMap.end());
        }
        return true;
    }

    DuiLib::CPaintManagerUI* m_pm;
    std::vector<DuiLib::CControlUI*> m_lines; // the line sub-pages (the control tree owns them)

private:
    DuiLib::CLabelUI* m_title = nullptr;
    ButtonUI_Custom* m_button_Set = nullptr;
};
