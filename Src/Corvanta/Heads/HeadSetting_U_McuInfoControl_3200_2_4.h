#pragma once
// The head MCU information page of the head boards 117, 130, 132 and 165: the MCU version and the
// heads' temperatures, and per head a target temperature and a temperature offset that the page
// keeps in the head settings and writes to the head MCU on request (always in the new protocol).
// Boards 117 and 165 read and write in a six-head mode of their own (6H1600) and have no offsets.
#include <vector>

#include "ICustomNotifier.h"
#include "McuInfoPage_Kit.h"
#include "UIContainer.h"

class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;
using McuInfoPage_Kit::SMcuInfoTempItem;

class HeadSetting_U_McuInfoControl_3200_2_4 : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    HeadSetting_U_McuInfoControl_3200_2_4(DuiLib::CPaintManagerUI* pm, int heads);
    ~HeadSetting_U_McuInfoControl_3200_2_4() override;

    // "killfocus" of a target or offset field stores a changed value and saves the head settings;
    // "click" on refresh reads, on a write button writes and tells the outcome; "selectchanged" on
    // the protocol box sets the flag in memory.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool McuInfo_Refresh();
    bool McuInfo_NewMode_6H1600_mcuVersion_get();
    bool McuInfo_NewMode_6H1600_TempAndVolt_get();
    bool Temperature_Target_Write2Dev();
    bool Temperature_Offset_Write2Dev();
    bool McuInfo_NewMode_6H1600_TempAndVolt_set();

    // The head boards of the six-head mode.
    static bool Is6H1600(int headBoard) { return headBoard == 117 || headBoard == 165; }

    const std::vector<SMcuInfoTempItem>& Items_Get() const { return m_items; }
    DuiLib::CEditUI* Version_Get() const;
    CheckBoxUI_Custom* Protocol_Get() const { return m_protocol; }
    ButtonUI_Custom* Refresh_Get() const { return m_refresh; }
    ButtonUI_Custom* WriteTarget_Get() const { return m_writeTarget; }
    ButtonUI_Custom* WriteOffset_Get() const { return m_writeOffset; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Write(bool target);

    int m_heads;
    bool m_6h1600;
    DuiLib::CLabelUI* m_mcuCaption = nullptr;
    EditUI_Custom* m_mcuVersion = nullptr;
    GroupBoxUI_Custom* m_mcuGroup = nullptr;
    std::vector<SMcuInfoTempItem> m_items;
    std::vector<McuInfoPage_Kit::STemperatureField> m_fields;
    GroupBoxUI_Custom* m_tempGroup = nullptr;
    CheckBoxUI_Custom* m_protocol = nullptr;
    ButtonUI_Custom* m_refresh = nullptr;
    ButtonUI_Custom* m_writeTarget = nullptr;
    ButtonUI_Custom* m_writeOffset = nullptr;
    GridLayoutUI* m_buttonBar = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
};
