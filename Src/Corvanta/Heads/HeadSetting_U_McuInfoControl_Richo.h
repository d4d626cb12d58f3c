#pragma once
// The head MCU information page of the Ricoh head boards (193, 194, 198, 202, 458): the MCU version,
// the heads' temperatures from their thermistor readings, and per head a target temperature and a
// temperature offset that the page keeps in the head settings and writes to the head MCU as
// thermistor readings, in the protocol the check box chooses. It never selects head boards.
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

class HeadSetting_U_McuInfoControl_Richo : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    HeadSetting_U_McuInfoControl_Richo(DuiLib::CPaintManagerUI* pm, int heads);
    ~HeadSetting_U_McuInfoControl_Richo() override;

    // "killfocus" of a target field colours it and, changed, stores it (an offset field likewise,
    // without colour) and saves the head settings; "click" on refresh reads and tells a failure, on
    // a write button writes and tells the outcome; "selectchanged" on the protocol box sets the flag.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool McuInfo_mcuVersion_get();
    bool McuInfo_Temperature_get();
    bool Temperature_Target_Write2Dev();
    bool Temperature_Offset_Write2Dev();
    bool Initialize_Control_groupBox_TempAndVolt();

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
    void Refresh_clicked();

    int m_heads;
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
