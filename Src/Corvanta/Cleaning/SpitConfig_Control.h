#pragma once
// The spit parameters that the spit step and ready-state pages embed: count (network link only),
// frequency, interval and, on USB links, the spit range. Its host shows and reads a record and stores
// it when the editor raises run action 1: an edit left with a text other than the one shown.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "Info_SpitConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CPWCParam_SpitParam;
class EditUI_Custom;
class GridLayoutUI;
class GroupBoxUI_Custom;

class SpitConfig_Control : public DuiLib::CContainerUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public ISignal_RunAction
{
public:
    // The count written where the count row is not made (USB links).
    static constexpr int SpitCount_Usb = 30;

    // One row: its label, its edit and the value the edit stands for (null when not made).
    struct SRow
    {
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        EditShownValue value;
    };

    explicit SpitConfig_Control(DuiLib::CPaintManagerUI* pm);
    ~SpitConfig_Control() override;

    // One of the edits left with a changed text: action 1.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Writes count (30 without its row), interval, frequency and, where made, the range; every
    // negative value but the range minimum stored as 0, the fields of rows not made left as they were.
    bool DataParam_Get(CPWCParam_SpitParam& param);
    // Shows the fields of the rows made, as whole numbers.
    bool DataParam_Set(const CPWCParam_SpitParam& param);

    const SRow& Count_Get() const { return m_count; }
    const SRow& Frequency_Get() const { return m_frequency; }
    const SRow& Interval_Get() const { return m_interval; }
    const SRow& RangeMax_Get() const { return m_rangeMax; }
    const SRow& RangeMin_Get() const { return m_rangeMin; }
    GroupBoxUI_Custom* GroupBox_Get() const { return m_groupBox; }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_SpitRange();
    bool Initialize_Layout();
    bool Initialize_Layout_main();
    bool Initialize_Layout_groupBox();
    SRow* Row_Of(const DuiLib::CControlUI* edit);

    DuiLib::CPaintManagerUI* m_pm;
    Info_SpitConfig::SDisplayData m_displayData;
    SRow m_count;
    SRow m_frequency;
    SRow m_interval;
    SRow m_rangeMax;
    SRow m_rangeMin;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
};
