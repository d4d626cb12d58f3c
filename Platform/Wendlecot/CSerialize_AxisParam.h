#pragma once
// Common settings of the axes (X, Y, Z, tray, wiper, Y2), the conditions of Y moves and the distances
// of the simulated print. File "AxisParam.xml"; every element is optional (absent: the value stays).
#include <cstdint>

#include <string>
#include <vector>

#include "GCSerialize_Base.h"
#include "SInitParam.h"
#include "SPositionAfterPrint_X.h"
#include "SPositionAfterPrint_Y.h"

struct SStepMotorInfo;

struct SAxisCommon_X
{
    // The print origin of the axis, millimetres (set by the origin-adjust page).
    float Origin_mm = 0.0f;
    float xLimitPos_mm = 2000.0f; // travel limit of the carriage
    double gearRatio = 1.0;       // motor pulses per X pixel
    int32_t reboundDis_pulse = 0; // distance X moves back after finding its limit
    bool scaleAccByGearRatio = false; // the homing's acceleration time scales with the gear ratio
    float xAccDis_mm = 0.0f;          // run-up of the carriage before and after the printed part of a pass
    SPositionAfterPrint_X positionAfterPrint;      // at the end of a job printed in the positive Y direction
    SPositionAfterPrint_X positionAfterPrint_Ve06; // the other direction, on the one printer style that has it
    float xMinOriginPos_mm = 0.0f; // the lowest X origin: the start of the allowed X range
    bool motor_exist = true;          // a carriage motor is fitted
    bool originSensor_enable = false; // the X origin sensor is used
    // The X origin sensor position, the X grating position and the X grating direction: codes of the
    // machine's initialisation, kept as they are given.
    int32_t xOriginSensorPos = 0;
    int32_t xRasterPos = 0;
    int32_t xRasterDir = 0;
    // Where the X origin counts from: taking the carriage's place as the origin stores its distance
    // beyond this position.
    float xBasePos_mm = 0.0f;
    // The X motor page shows the CCD-scan speed, and a camera station's absolute X move of speed row 0
    // runs with the CCD-scan profile.
    bool ccdScan_enable = false;
    // Where the carriage goes when the machine is initialised (the axis page; the board holds it too).
    float xInitPos_mm = 0.0f;
    // Decimals of the X position in the status bar.
    int32_t decimals = 2;
    float xDistance_mm = 0.0f; // the X distance of the global basic page
    // The hot-parameter bar shows the X origin, and (one printer style) the origin of the negative side.
    bool originOnBar = true;
    float Origin_Negative_mm = 0.0f;
    bool operator==(const SAxisCommon_X&) const = default;
};

// The start positions of a double-Y machine, one per numbered position, each switched on or off.
struct SPosBeforePrintDYC_Y
{
    struct SEntry
    {
        bool isUsed = false;
        float startPos = 0.0f; // in the Y axis's unit, as stored
        bool operator==(const SEntry&) const = default;
    };
    std::vector<SEntry> list;
    // False for an index outside the list (nothing changes then).
    bool SetIsUsed(size_t index, bool used);
    bool SetStartpos(size_t index, float position);
    bool operator==(const SPosBeforePrintDYC_Y&) const = default;
};

struct SAxisCommon_Y
{
    float Origin_mm = 0.0f;
    int32_t originLocationMode = 0; // 0: homing returns the Y counter to 0
    bool originSensor_enable = false; // an origin sensor is fitted: positive moves stop at yLimitPos_mm
    float yLimitPos_mm = 1000.0f;     // travel limit of Y counted from its origin
    bool yReturn = false;             // a cleaning run brings Y back to where it stood before
    // Where Y goes when a job ends and the job space before a job (a file without the space length, as
    // files written before it existed, takes the distance, which served as the job space then).
    SPositionAfterPrint_Y positionAfterPrint{};
    // Jobs start from the Y print origin (the hot-parameter bar's Y-origin check box); with
    // originSensor_enable it asks for the move to the origin before a colour group.
    bool printFromOrigin_enable = false;
    // A colour group's first band is preceded by a Y move to where it starts.
    bool firstMove_enable = false;
    // The origin move and the first move of a colour group go as one target move.
    bool combineMove_enable = false;
    // Added to Origin_mm where a sender brings Y to the print origin before the first band.
    float originOffset_mm = 0.0f;
    // Y is homed before a job (senders that home Y; the print queue also asks for it before it homes Y).
    bool homing_enable = false;
    // Z may only go to its print height with Y at or beyond this position (mm).
    float safePos_mm = 0.0f;
    // How Y is brought to the print origin; 3 and 4 move it even without the origin sensor and homing.
    int32_t moveMode = 0;
    bool originSensorEnable() const { return originSensor_enable; }
    // 1: Y is driven to absolute target positions (a band's Y target move then re-homes Y first on the
    // flatbed senders); any other value: relative moves.
    int32_t positioningMode = 0;
    // Y target positions kept per print direction (A: the first, B: the other), in pulses: a flatbed
    // sender of the third style overwrites them in memory with each Y target move of a job, and its
    // print-complete step takes the next copy's Y target from them.
    int32_t loopPosY_A = 0;
    int32_t loopPosY_B = 0;
    // The Y distance (mm) the fourth flatbed style moves Y before printing, always in the positive
    // direction (its sign is not looked at).
    float yDistance_mm = 0.0f;
    // Y positions the medium for a job: only then is a job's height checked against the Y travel.
    bool positioning_enable = false;
    bool motor_exist = true;      // a feed motor is fitted
    int32_t reboundDis_pulse = 0; // distance Y moves back after finding its limit
    // Decimals of the Y position in the status bar (the Y initial position is Origin_mm).
    int32_t decimals = 2;
    // The Y origin negative calibration (mm) of the Y distance page.
    float yOriginNegativeCali_mm = 0.0f;
    SPosBeforePrintDYC_Y posBeforePrintDYC;
    // The hot-parameter bar's Y group: the origin may be edited there, the group is shown, its check
    // box (printFromOrigin_enable) may be switched; and the origin of the negative side.
    bool originEditable = true;
    bool originOnBar = true;
    bool originCheckBox_enable = true;
    float Origin_Negative_mm = 0.0f;
    bool operator==(const SAxisCommon_Y&) const = default;
};

struct SAxisCommon_Z
{
    float zLimitPos_mm = 50.0f;
    bool zAutoHeight = false; // moves towards the negative end stop at counter 0
    bool zEnable = false;            // a Z motor is fitted
    bool heightStopEnable = false;   // the media-height check sensor stops Y homing
    int32_t dualTubeSensorMode = 0;  // EDualTubeSensorMode; not 0: the check sensor stops Y jogs
    bool zMoveBeforeXY = false;      // bring Z to its print height before carriage and medium moves
    bool printOrigin_includeOffset = false; // take the print height with its offset
    float origin_mm = 0.0f;          // the Z origin position
    float printOrigin_mm = 0.0f;     // the print height (the media-height measuring stores it)
    float curOriginOffset_mm = 0.0f; // the current origin offset
    float printHeightOffset_mm = 0.0f; // the offset of the print height
    float measureOffset_mm = 0.0f;   // added to a measured media height
    bool parkAtOrigin = false;       // Z goes to its origin when the heads are parked
    // The flatbed senders' height check before a job: with the check flag set and a sensor mode
    // (heightCheck) of 1, Z rises to the check height; of 2, it goes down to its zero position.
    bool dualTubeCheck = false;
    float checkHeight_mm = 0.0f;
    // The print queue asks the operator to confirm the Z print origin before a print when both are set
    // (the first follows the Z-axis page's Z mode 3).
    bool zOriginConfirm_1 = false;
    bool zOriginConfirm_2 = false;
    // The dual-tube sensor mode is on only while an element prints (the Z-axis page clears this when it
    // switches the mode on for good).
    bool dualTube_PrintOnly = false;
    float printOrigin_mm_include_offset() const { return printOrigin_mm + printHeightOffset_mm; }
    // The dual-tube sensor mode under the name the height check uses (0 off, 1 or 2).
    int32_t heightCheck() const { return dualTubeSensorMode; }
    bool originSensor_enable = false; // the Z origin sensor is used
    // How far Z rises and goes down when it is initialised (pulses).
    float initRiseUp_pulse = 0.0f;
    float initGoDown_pulse = 0.0f;
    // Where Z goes when the machine is initialised, whole pulses held as a float (the axis page).
    float initPos_pulse = 0.0f;
    // Decimals of the Z position in the status bar.
    int32_t decimals = 2;
    // The media-height measuring: its procedure (0 the first, 1 the second), whether it moves X, Y and
    // Z to the measuring point first, that point, and the drive output switched on meanwhile (empty:
    // none).
    uint8_t measureH_style = 0;
    bool measureH_moveToPoint = false;
    float measureH_x_mm = 0.0f;
    float measureH_y_mm = 0.0f;
    float measureH_z_mm = 0.0f;
    std::wstring measureH_drive_name{};
    // The Z-axis page's jog buttons move by inching_distance_mm per click while inching is on.
    bool inching_enable = false;
    float inching_distance_mm = 1.0f;
    // The print height is also the target of the moves before X and Y (zMoveBeforeXY follows the
    // Z mode then).
    bool printHeight_target = false;
    // The hot-parameter bar shows the print origin; a typed one is kept so that with its offset it
    // stays at or below the highest origin; the secondary origin takes it when it follows.
    bool originOnBar = true;
    float printOriginMax_include_offset_mm = 50.0f;
    float secondaryOrigin_mm = 0.0f;
    bool secondaryOrigin_follow = false;
    // The bar's Z check box may be switched; it says whether prints start from the print origin, and
    // the secondary origin's own switch (which follows it with the origin).
    bool originCheckBox_enable = true;
    bool printFromOrigin_enable = false;
    bool secondaryOrigin_enable = false;
    bool operator==(const SAxisCommon_Z&) const = default;
};

struct SAxisCommon_Tray
{
    bool motor_exist = false;
    bool liftCheck = false;         // homing lifts first when on the origin sensor and checks the input
    int32_t liftDistance_pulse = 0;
    bool trayFault = false;         // the tray did not reach its origin: X must not move
    bool originSensor_enable = false; // the tray origin sensor is used
    int32_t initRiseUp_pulse = 0;     // how far the tray rises when it is initialised
    bool operator==(const SAxisCommon_Tray&) const = default;
};

struct SAxisCommon_Wiper
{
    bool motor_exist = false;
    bool originSensor_enable = false; // the wiper origin sensor is used
    bool operator==(const SAxisCommon_Wiper&) const = default;
};

// The second feed axis.
struct SAxisCommon_Y2
{
    bool motor_exist = false;
    bool originSensor_enable = false; // the Y2 origin sensor is used
    // A value of the machine initialisation the main board keeps for Y2; carried as it is.
    int32_t blockValue = 0;
    bool operator==(const SAxisCommon_Y2&) const = default;
};

// What a Y move asks for first.
struct SMoveCondition_y
{
    bool reserve = false;        // not used by the moves
    bool tray2Origin = false;    // park the tray
    bool z2PrintOrigin = false;  // bring Z to its print height
    bool wiper2Origin = false;   // park the wiper
    bool operator==(const SMoveCondition_y&) const = default;
};

class CSerialize_AxisParam : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SAxisCommon_X& AxisCommon_x() const { return m_x; }
    const SAxisCommon_Y& AxisCommon_y() const { return m_y; }
    const SAxisCommon_Z& AxisCommon_z() const { return m_z; }
    // The carriage's print origin of the forward direction.
    float XOrigin_Actual_mm() const { return m_x.Origin_mm; }
    bool AxisCommon_x_Set(const SAxisCommon_X& value, bool save) { return Record_Set(m_x, value, save); }
    bool AxisCommon_y_Set(const SAxisCommon_Y& value, bool save) { return Record_Set(m_y, value, save); }
    bool AxisCommon_z_Set(const SAxisCommon_Z& value, bool save) { return Record_Set(m_z, value, save); }
    const SAxisCommon_Tray& AxisCommon_tray() const { return m_tray; }
    const SAxisCommon_Wiper& AxisCommon_wiper() const { return m_wiper; }
    const SMoveCondition_y& MoveCondition_y() const { return m_moveConditionY; }
    bool AxisCommon_tray_Set(const SAxisCommon_Tray& value, bool save) { return Record_Set(m_tray, value, save); }
    bool AxisCommon_wiper_Set(const SAxisCommon_Wiper& value, bool save) { return Record_Set(m_wiper, value, save); }
    const SAxisCommon_Y2& AxisCommon_y2() const { return m_y2; }
    bool AxisCommon_y2_Set(const SAxisCommon_Y2& value, bool save) { return Record_Set(m_y2, value, save); }
    // The distances of the simulated print (element "SSimulatePrintParam", the record's own keys).
    const SSimulatePrintParam& simulatePrintParam() const { return m_simulatePrintParam; }
    bool simulatePrintParam_Set(const SSimulatePrintParam& value, bool save)
    {
        return Record_Set(m_simulatePrintParam, value, save);
    }
    // The step (medium) motors; kept with the print axes' settings (GC_Helper::AxisPrint).
    const std::vector<SStepMotorInfo>& StepMotorInfo_list() const;
    // Replaces the entry of the record's motor ("AxisPrint.xml" saved with save); false ("failure") for a
    // motor the list does not hold or a refused store.
    bool StepMotorInfo_update(const SStepMotorInfo& record, bool save);
    bool MoveCondition_y_Set(const SMoveCondition_y& value, bool save)
    {
        return Record_Set(m_moveConditionY, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"AxisParam.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SAxisCommon_X m_x;
    SAxisCommon_Y m_y;
    SAxisCommon_Z m_z;
    SAxisCommon_Tray m_tray;
    SAxisCommon_Wiper m_wiper;
    SMoveCondition_y m_moveConditionY;
    SAxisCommon_Y2 m_y2;
    SSimulatePrintParam m_simulatePrintParam;
};
