#pragma once
// The ready check page: once a second (paint-manager timer 1), whether each condition of the idle
// head protection holds and whether the carriage stands at its spit position, each row's value field
// green (holds) or red. The row of the Z motor exists only where the Z axis is fitted. Every tick
// asks afresh; nothing is kept between ticks.
#include <array>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib

class ReadyParamVerify_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    static constexpr UINT TimerId = 1;
    static constexpr UINT TimerPeriod_ms = 1000;
    static constexpr DWORD Colour_Holds = 0xFF00FF00;
    static constexpr DWORD Colour_Fails = 0xFFFF0000;
    static constexpr int RowCount = 10;
    // Row 8 (index 7): the Z motor.
    static constexpr int Row_ZBusy = 7;

    struct SRow
    {
        DuiLib::CLabelUI* name = nullptr;
        DuiLib::CLabelUI* value = nullptr;
    };

    explicit ReadyParamVerify_Control(DuiLib::CPaintManagerUI* pm);
    ~ReadyParamVerify_Control() override;

    // A "timer" goes to On_Timer; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only this page's timer 1: every row evaluated and coloured, the status named; false otherwise.
    bool On_Timer(const DuiLib::TNotifyUI& msg);

    DuiLib::CLabelUI* Title_Get() const { return m_title; }
    // The rows in table order; row 8's labels null without the Z axis.
    const std::array<SRow, RowCount>& Rows_Get() const { return m_rows; }

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    std::array<SRow, RowCount> m_rows{};
};
