#pragma once
// The X move parameters: speed and acceleration distance of the X motions (manual moves, the print
// return, the print pass and, with a camera, the CCD scan), shown in the operator's length unit and
// stored in X pixels; the print motions are pushed to the board after each store.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
class CEditUI;
} // namespace DuiLib
class GroupBoxUI_Custom;
class GridLayoutUI;
struct SMotorParam;
enum class EMotorParamType : int32_t;

class MotorParam_X_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_X_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_X_Move_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_KillFocus(DuiLib::CControlUI* sender);

    bool m_speed_manualMove_pulse_Control_valueChanged();
    bool m_accelerate_manualMove_pulse_Control_valueChanged();
    bool m_speed_printReturn_pulse_Control_valueChanged();
    bool m_accelerate_printReturn_pulse_Control_valueChanged();
    bool m_speed_printBefore_pulse_Control_valueChanged();
    bool m_accelerate_printBefore_pulse_Control_valueChanged();

private:
    // The board push after a store: none, or one of the three X-speed writes.
    enum class EPush
    {
        None,
        PrintSpeed,
        PrintReturnSpeed,
        SpeedupTime,
    };
    // One row: label, edit, what it shows, and the profile field it edits.
    struct SRow
    {
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CEditUI* edit = nullptr;
        EditShownValue value;
    };

    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Control_speed_manualMove();
    bool Initialize_Control_accDistance_manualMove_pulse();
    bool Initialize_Control_speed_printReturn_pulse();
    bool Initialize_Control_accDistance_printReturn_pulse();
    bool Initialize_Control_speed_printBefore_pulse();
    bool Initialize_Control_accDistance_printBefore_pulse();
    bool Initialize_Control_CCDscan_pulse();
    bool Initialize_Control_accDistance_CCDscan_pulse();
    // Creates the row's label and edit, then shows the stored field of the profile in the current unit.
    bool row_build(SRow& row, const std::wstring& text, bool plainEdit, EMotorParamType type, int32_t SMotorParam::*field);
    // The row's edit, when changed, to the profile's field (X pixels) with save, then the push.
    bool row_store(SRow& row, EMotorParamType type, int32_t SMotorParam::*field, EPush push);

    enum ERow
    {
        Row_SpeedManual,
        Row_AccManual,
        Row_SpeedPrintReturn,
        Row_AccPrintReturn,
        Row_SpeedPrintBefore,
        Row_AccPrintBefore,
        Row_SpeedCcd,
        Row_AccCcd,
        Row_Count,
    };

    DuiLib::CPaintManagerUI* m_pm;
    SRow m_rows[Row_Count];
    // The edits by the names the handlers are named after.
    DuiLib::CEditUI*& m_speed_manualMove_pulse_Control = m_rows[Row_SpeedManual].edit;
    DuiLib::CEditUI*& m_accelerate_manualMove_pulse_Control = m_rows[Row_AccManual].edit;
    DuiLib::CEditUI*& m_speed_printReturn_pulse_Control = m_rows[Row_SpeedPrintReturn].edit;
    DuiLib::CEditUI*& m_accelerate_printReturn_pulse_Control = m_rows[Row_AccPrintReturn].edit;
    DuiLib::CEditUI*& m_speed_printBefore_pulse_Control = m_rows[Row_SpeedPrintBefore].edit;
    DuiLib::CEditUI*& m_accelerate_printBefore_pulse_Control = m_rows[Row_AccPrintBefore].edit;
    DuiLib::CEditUI*& m_speed_CCDscan_pulse_Control = m_rows[Row_SpeedCcd].edit;
    DuiLib::CEditUI*& m_accelerate_CCDscan_pulse_Control = m_rows[Row_AccCcd].edit;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
