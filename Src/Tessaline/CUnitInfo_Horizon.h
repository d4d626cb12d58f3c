#pragma once
// Per-unit X offsets of a job for left-to-right and right-to-left passes, from the cart's unit layout
// and the stored horizontal calibration, and the bidirectional correction as stored and at printer
// resolution. Filled once per print way; the bidirectional value can change from a front end while
// the data processing reads it, so it and its printer-resolution correction are atomics.
#include <atomic>
#include <vector>

#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"

class CUnitInfo_Horizon
{
public:
    struct SInParam
    {
        SCaliInfo_Horizon_Key key;
        bool apply_unidir = true;
    };

    CUnitInfo_Horizon();
    ~CUnitInfo_Horizon();
    CUnitInfo_Horizon(const CUnitInfo_Horizon&) = delete;
    CUnitInfo_Horizon& operator=(const CUnitInfo_Horizon&) = delete;

    bool Init(const SInParam& param);

    int XMaxOffset_Left2Right_Get() const { return m_xMaxOffset_Left2Right; }
    int XMaxOffset_Right2Left_Get() const { return m_xMaxOffset_Right2Left; }
    int XMaxOffset_CartInfo_Get() const { return m_xMaxOffset_CartInfo; }
    const std::vector<SUnidir_CaliInfo_Unit>& HorizonInfoList_Get() const { return m_unitInfo_list; }
    // The first entry of the unit; an unknown unit is logged ("unitId = ") and gives a zero record with
    // that id.
    const SUnidir_CaliInfo_Unit& HorizonInfo_Get(int unitId) const;

    float Bidir_Left2Right() const { return m_bidir_Left2Right.load(); }
    // Stores the value in the settings (file written), then updates the printer-resolution correction.
    bool Bidir_Left2Right(float value);
    int Bidir_PrinterResolution() const { return m_bidir_printerResolution.load(); }
    const SCaliInfo_Horizon_Key& Key() const { return m_key; }

private:
    bool ApplyHorizonCaliInfo();
    bool ApplyHorizonCaliInfo_unidir();
    bool ApplyHorizonCaliInfo_bidir();
    bool Calculate_Bidir_Adjust();
    // Refuses (logged, member unchanged) an origin type other than 1 and 2 and a correction that is
    // not finite or lies outside int.
    bool Bidir_PrinterResolution_Update();

    SCaliInfo_Horizon_Key m_key;
    bool m_apply_unidir = true;
    std::atomic<float> m_bidir_Left2Right{0.0f};
    float m_bidir_adjust = 0.0f;
    std::atomic<int> m_bidir_printerResolution{0};
    std::vector<SUnidir_CaliInfo_Unit> m_unitInfo_list;
    int m_xMaxOffset_CartInfo = 0;
    int m_xMaxOffset_Left2Right = 0;
    int m_xMaxOffset_Right2Left = 0;
};
