#pragma once
// The head MCU information page of the USB generation (head boards 121, 136 and every type without
// a page of its own): the MCU version, each head's temperature and, for the engineer (access
// function 19), its voltage, read in the old or the new head-MCU protocol as the check box chooses.
// Read once when built and on the refresh button; it runs on the UI thread, which the reads block.
#include <vector>

#include "ICustomNotifier.h"
#include "McuInfo_Reads.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CEditUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

// One head of the table; the voltage field is null without access function 19.
struct SMcuInfoItem
{
    DuiLib::CLabelUI* name = nullptr;
    DuiLib::CEditUI* temperature = nullptr;
    DuiLib::CEditUI* voltage = nullptr;
};

class HeadSetting_U_McuInfoControl : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The access function that shows the voltage row.
    static constexpr int Function_Voltage = 19;

    HeadSetting_U_McuInfoControl(DuiLib::CPaintManagerUI* pm, int heads);
    ~HeadSetting_U_McuInfoControl() override;

    // "click" on the refresh button reads again; "selectchanged" on the protocol box sets the flag
    // in memory (saved with the head settings by another page).
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool McuInfo_Refresh();
    bool McuInfo_OldMode_2H_mcuVersion_get();
    bool McuInfo_NewMode_2H_mcuVersion_get();
    bool McuInfo_OldMode_2H_TempAndVolt_get();
    bool McuInfo_OldMode_TemperatureAndVoltage_get();
    bool McuInfo_NewMode_2H_TempAndVolt_get();
    bool McuInfo_NewMode_TemperatureAndVoltage_get();
    bool Initialize_Control_groupBox_TempAndVolt();

    const std::vector<SMcuInfoItem>& Items_Get() const { return m_items; }
    DuiLib::CEditUI* Version_Get() const;
    CheckBoxUI_Custom* Protocol_Get() const { return m_protocol; }
    ButtonUI_Custom* Refresh_Get() const { return m_refresh; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    McuInfo_Reads Reads_Get() const;

    int m_heads;
    DuiLib::CLabelUI* m_mcuCaption = nullptr;
    EditUI_Custom* m_mcuVersion = nullptr;
    GroupBoxUI_Custom* m_mcuGroup = nullptr;
    std::vector<SMcuInfoItem> m_items;
    GroupBoxUI_Custom* m_tempAndVoltGroup = nullptr;
    CheckBoxUI_Custom* m_protocol = nullptr;
    ButtonUI_Custom* m_refresh = nullptr;
    GridLayoutUI* m_buttonBar = nullptr;
    DuiLib::CPaintManagerUI* m_pm;
};
