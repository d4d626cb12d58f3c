#pragma once
// Basic settings. Print: scan mode, skipping white, the varnish extra lengths before and after the
// image and the annotation printed after a job ("SBasicCommonParam"). Maintenance: the positions of
// the ready state (the spit step with its X position, the Z and tray positions while spitting is open)
// and the tray protect position ("BasicConfig"), and the Y step of the simulated print. The RIP's
// launch settings ("SStelvarRipParam"; paths as UTF-8, a mirror mode outside 0 to 2 fails the read).
// The medium feed before and after a print ("SPreStepParam").
// File "BasicConfig.xml"; every element is optional (absent: the value stays).
#include <cstdint>

#include "CPWCParam_PurgeInk.h"
#include "CPWCParam_SpitParam.h"
#include "GCSerialize_Base.h"
#include "SStelvarRipParam.h"

// Defined with its names table by the data-processing library (0 None ... 7 TargetPosition,
// 9 Print_Height); only carried here.
enum class EAxisPosition : int32_t;

// A tray position step: how to move and, for a target position, where to (pulses).
struct PWCParam_Tray_Pos
{
    EAxisPosition m_moveStyle = EAxisPosition(0);
    int32_t m_targetPos_pulse = 0;
    EAxisPosition moveStyle() const { return m_moveStyle; }
    int32_t targetPos_pulse() const { return m_targetPos_pulse; }
    bool operator==(const PWCParam_Tray_Pos&) const = default;
};

// A Z position step: how to move and, for a target position, where to (millimetres).
struct PWCParam_Z_Pos
{
    EAxisPosition m_moveStyle = EAxisPosition(0);
    float m_targetPos_mm = 0.0f;
    EAxisPosition moveStyle() const { return m_moveStyle; }
    float targetPos_mm() const { return m_targetPos_mm; }
    bool operator==(const PWCParam_Z_Pos&) const = default;
};

// Where the heads spit in the ready state: at the X origin, or at a position of its own.
struct PWCParam_Ready_Spit
{
    bool m_spitPos_IsOrigin = true;
    float m_spitPosition_mm = 0.0f;
    CPWCParam_SpitParam m_spitParam;
    bool spitPos_IsOrigin() const { return m_spitPos_IsOrigin; }
    float spitPosition_mm() const { return m_spitPosition_mm; }
    const CPWCParam_SpitParam& pwcParam_SpitParam() const { return m_spitParam; }
    bool operator==(const PWCParam_Ready_Spit&) const = default;
};

struct PWCParam_Ready_SpitOpen
{
    PWCParam_Ready_Spit m_spit;
    PWCParam_Z_Pos m_z;
    PWCParam_Tray_Pos m_tray;
    const PWCParam_Ready_Spit& pwcParam_Ready_Spit() const { return m_spit; }
    const PWCParam_Z_Pos& pwcParam_Z_Pos() const { return m_z; }
    const PWCParam_Tray_Pos& pwcParam_Tray_Pos() const { return m_tray; }
    bool operator==(const PWCParam_Ready_SpitOpen&) const = default;
};

// The protect positions while spitting is closed.
struct PWCParam_Ready_SpitClose
{
    PWCParam_Z_Pos m_z;
    PWCParam_Tray_Pos m_tray;
    const PWCParam_Z_Pos& pwcParam_Z_Pos() const { return m_z; }
    const PWCParam_Tray_Pos& pwcParam_Tray_Pos() const { return m_tray; }
    bool operator==(const PWCParam_Ready_SpitClose&) const = default;
};

// Absorbing ink while the printer stands ready: every interval_s seconds the purge units run duration_ms.
struct PWCParam_Ready_AbsorbInk
{
    bool m_enable = false;
    int32_t m_interval_s = 600;
    int32_t m_duration_ms = 1000;
    CPWCParam_PurgeInk m_purge;
    bool enable() const { return m_enable; }
    int interval_s() const { return m_interval_s; }
    int duration_ms() const { return m_duration_ms; }
    const CPWCParam_PurgeInk& pwcParam_PurgeInk() const { return m_purge; }
    bool operator==(const PWCParam_Ready_AbsorbInk&) const = default;
};

struct CPWCParam_Ready
{
    PWCParam_Ready_SpitOpen m_spitOpen;
    bool m_enable_spit = false;
    PWCParam_Ready_SpitClose m_spitClose;
    PWCParam_Ready_AbsorbInk m_absorbInk;
    const PWCParam_Ready_SpitOpen& pwcParam_Ready_SpitOpen() const { return m_spitOpen; }
    bool enable_spit() const { return m_enable_spit; }
    const PWCParam_Ready_SpitClose& pwcParam_Ready_SpitClose() const { return m_spitClose; }
    const PWCParam_Ready_AbsorbInk& pwcParam_Ready_AbsorbInk() const { return m_absorbInk; }
    bool operator==(const CPWCParam_Ready&) const = default;
};

struct SBasicCommonParam
{
    bool ScanModeFromJob = true; // the job's own X scan mode, else ScanMode
    int32_t ScanMode = 3;        // EScanMode_X: 1 left to right, 2 right to left, 3 both
    bool JumpWhite_X = false;
    bool JumpWhite_Y = false;
    float HeadExtraLength_mm = 0.0f; // varnish jobs: extra length before the image
    float TailExtraLength_mm = 0.0f; // and after it
    bool Annotation_Enable = false;
    int32_t Annotation_FontSize = 32; // pixels
    int32_t Annotation_Direction = 1; // 2: turned
    float Annotation_Gap_mm = 0.0f;   // between image and text
    // Automatic cleaning programmes (clean type 3) run at the end of a job and to cut the paper; below 0: none.
    int32_t AfterPrint_CleanIndex = -1;
    int32_t AfterPrint_CutPaperIndex = -1;
    // Repeated copies of a job (job index above 0) start paused until the medium is changed.
    bool RepeatPrint_Enable = false;
    // A third switch of the advanced page beside the two blank-skipping ones; the page only stores it.
    bool extraFlag = false;
    // The decrypt switch of the combined settings page; the main window's title shows "(Decrypt)".
    bool Decrypt = false;
    // The programmes (clean type 3) run at the first ready state and by the manual paper cut; below 0: none.
    int32_t FirstReady_ActionIndex = -1;
    int32_t CutPaper_ManualIndex = -1;
    // The hot-parameter bar shows its step and bidirectional correction controls.
    bool CorrectionControls_Show = false;
    // Jobs print with the settings their files carry where they carry any.
    bool UseFileSetting = false;
    bool operator==(const SBasicCommonParam&) const = default;
};

// The medium feed around a print ("SPreStepParam"): the feed mode before the print (the queue's
// EPreStepMode: 0 none, 1 back then forward, 2 back only, 3 forward only, 4 forward then back) with its
// forward and back distances, then the same three after the print. Distances in mm.
struct SPreStepParam
{
    int32_t beforePrint_mode = 0;
    float beforePrint_forward_mm = 0.0f;
    float beforePrint_back_mm = 0.0f;
    int32_t afterPrint_mode = 0;
    float afterPrint_forward_mm = 0.0f;
    float afterPrint_back_mm = 0.0f;
    bool operator==(const SPreStepParam&) const = default;
};

class CSerialize_BasicConfig : public GCSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    const SBasicCommonParam& BasicCommonParam() const { return m_common; }
    bool BasicCommonParam_Set(const SBasicCommonParam& value, bool save) { return Record_Set(m_common, value, save); }
    const CPWCParam_Ready& pwcParam_Ready() const { return m_ready; }
    bool pwcParam_Ready_Set(const CPWCParam_Ready& value, bool save) { return Record_Set(m_ready, value, save); }
    // Spitting while the printer stands ready.
    bool enable_spit() const { return m_ready.m_enable_spit; }
    bool enable_spit(bool value, bool save) { return Record_Set(m_ready.m_enable_spit, value, save); }
    // The tray protect position.
    const PWCParam_Tray_Pos& pwcParam_Ready_Tray() const { return m_readyTray; }
    bool pwcParam_Ready_Tray_Set(const PWCParam_Tray_Pos& value, bool save)
    {
        return Record_Set(m_readyTray, value, save);
    }

    const SStelvarRipParam& stelvarRipParam() const { return m_stelvarRipParam; }
    bool stelvarRipParam(const SStelvarRipParam& value, bool save) { return Record_Set(m_stelvarRipParam, value, save); }

    const SPreStepParam& preStepParam() const { return m_preStepParam; }
    bool preStepParam_Set(const SPreStepParam& value, bool save) { return Record_Set(m_preStepParam, value, save); }

    // Y motor pulses the simulated print moves after each pass; negative moves Y backwards.
    int32_t SimulatePrint_Step_Get() const { return m_simulatePrintStep; }
    bool SimulatePrint_Step_Set(int32_t step, bool save) { return Record_Set(m_simulatePrintStep, step, save); }

protected:
    std::wstring XmlFileName() const override { return L"BasicConfig.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SBasicCommonParam m_common;
    CPWCParam_Ready m_ready;
    PWCParam_Tray_Pos m_readyTray;
    int32_t m_simulatePrintStep = 0;
    SStelvarRipParam m_stelvarRipParam;
    SPreStepParam m_preStepParam;
};
