#pragma once
// The process-wide job parameters of the data processing and the senders (Tessaline::PrintParam()).
//
// Filled in stages, each before the stages that read it start: Print_Prepare once per print (print
// process), PrintWay_Prepare once per RIP job and ColorGroup_Prepare once per colour group (RIP-file
// data processor). The object has no lock; the few values written while other threads read them (the
// progress values, the current Y position, the job index, the job-start empty lines, the step
// correction and the bidirectional correction) are atomics.
//
// Sources by feature: CPrintParamGlobal.cpp (job, colour group, step motor), ..._Annotation.cpp
// (annotation band), ..._InkStripe.cpp (ink stripes, spit slot, overlap masks).
#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BandEnums.h"
#include "CCaliInfo_Vertical.h"
#include "CMaskDataStorage.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CUnitInfo_Horizon.h"
#include "EColorCode.h"
#include "EMotorId.h"
#include "EPrintSpeedMode.h"
#include "EPrintType.h"
#include "OverlapMask.h"
#include "PrintProgress_CopyCount.h"
#include "RipFileFormats.h"
#include "SMaskParam.h"

class CBandData;
class CPrintDataCache;
class InkStripeData_Base;
class JobInformation;
struct SInkStripeParam_Pixel;

// Copies and print region of the job, in job pixels.
struct SCopyRegionConfig_Pixel
{
    int32_t copyCount_X = 0;
    int32_t copyCount_Y = 0;
    int32_t copyInterval_X = 0;
    int32_t copyInterval_Y = 0;
    int32_t regionStart_X = 0;
    int32_t regionStart_Y = 0;
    int32_t regionWidth = 0;
    int32_t regionHeight = 0;

    bool operator==(const SCopyRegionConfig_Pixel&) const = default;
};

// The spit slot in pixels: the extension of the passes beyond the job's left and right edge to reach
// the slot (0 on the side without it), the slot width (pixels of the printed X resolution divided by
// the mask's XPassDivisor) and the distance from the X origin to a slot on the home side (printer
// pixels).
struct SSpitSlotParam_Pixel
{
    int32_t leftWidth = 0;
    int32_t rightWidth = 0;
    int32_t slotWidth = 0;
    int32_t dis_of_origin_2_spitSlot = 0;

    bool operator==(const SSpitSlotParam_Pixel&) const = default;
};

// A unit's lines at the job start and at the job end (lines divided by SplitRes_Y).
struct SInkStripeIntersectUnit_pixel
{
    int32_t start_Begin = 0;
    int32_t start_End = 0;
    int32_t end_Begin = 0;
    int32_t end_End = 0;

    bool operator==(const SInkStripeIntersectUnit_pixel&) const = default;
};

class CPrintParamGlobal
{
public:
    CPrintParamGlobal();
    ~CPrintParamGlobal();
    CPrintParamGlobal(const CPrintParamGlobal&) = delete;
    CPrintParamGlobal& operator=(const CPrintParamGlobal&) = delete;

    // ---- preparation ----
    bool Print_Prepare();
    bool PrintWay_Prepare();
    bool Init_FrequencyDivision();
    bool Init_UnitInfo_Horizon();
    bool Init_UnitInfo_Horizon(const SCaliInfo_Horizon_Key& key);
    bool ColorGroup_Prepare(const std::wstring& colorGroupKey);
    bool ColorGroup_Release();
    bool FreeMemoryAfterOneJob();

    // Steps of ColorGroup_Prepare that callers also run alone.
    bool Init_ColorGroupInfo(const std::wstring& colorGroupKey);
    bool Init_MaskData();
    bool Init_InkStripeParam();
    bool SpitSlotParam_Init();
    bool Init_Annotation_Band();
    // The same with the time the text shows handed in.
    bool Init_Annotation_Band(std::time_t now);

    // The pattern colour group of the settings with the pattern calibration's used-nozzle fraction.
    static bool colorGroup_pattern_by_apply_fraction(CColorGroupInfo& group);
    static bool apply_fraction_2_colorGroup_pattern(CColorGroupInfo& group);

    // ---- job ----
    EPrintType PrintType() const { return m_printType; }
    bool PrintType(EPrintType type);
    // Logs "failure" when no job is stored, and still returns the empty pointer.
    const std::shared_ptr<::JobInformation>& JobInformation() const;
    bool JobInformation(const std::shared_ptr<::JobInformation>& job);
    const SRipJobInfo& JobInfo() const { return m_jobInfo; }
    bool JobInfo(const SRipJobInfo& info);
    const SRipJobInfo& JobInfo_CurPrint() const { return m_jobInfo_CurPrint; }
    bool JobInfo_CurPrint(const SRipJobInfo& info);
    const SCopyRegionConfig_Pixel& CopyRegionConfig_Pixel_Get() const { return m_copyRegionConfig_Pixel; }
    const std::vector<EColorCode>& ColorCode_list() const { return m_colorCode_list; }
    EDotSizeMode DotSizeMode() const { return m_dotSizeMode; }
    bool DotSizeMode(EDotSizeMode mode);
    EPrintSpeedMode XSpeed() const { return m_xSpeed; }
    bool XSpeed(EPrintSpeedMode speed);
    EScanMode_X XScanMode() const { return m_xScanMode; }
    bool XScanMode(EScanMode_X mode);
    EScanDirection_X XFirstScanDirection() const { return m_xFirstScanDirection; }
    float XOrigin_mm() const { return m_xOrigin_mm; }
    int XOrigin_pixel() const;
    float YOrigin_mm() const { return m_yOrigin_mm; }
    // Test setter: the job's Y origin as the colour group's preparation leaves it.
    void YOrigin_mm_Set(float mm) { m_yOrigin_mm = mm; }
    int FireResolution() const { return m_fireResolution; }
    int frequencyDivision() const { return m_frequencyDivision; }
    // Line alignment of every band the stages make, in bytes (16 bits).
    int AlignByteCountPerLine() const { return m_alignByteCountPerLine; }
    CUnitInfo_Horizon& UnitInfo_Horizon() { return m_unitInfo_Horizon; }
    const CUnitInfo_Horizon& UnitInfo_Horizon() const { return m_unitInfo_Horizon; }
    CPrintDataCache* PrintDataCache() const { return m_printDataCache.get(); }
    bool UVOffset_Adjust() { return true; }

    // ---- progress ----
    int JobIndex() const { return m_jobIndex.load(); }
    bool JobIndex_Increase();
    bool JobIndex_Reset();
    float PrintPercent_Get() const { return m_printPercent.load(); }
    bool PrintPercent_Set(float percent);
    int YCurPos_Pixel_Get() const { return m_yCurPos_Pixel.load(); }
    bool YCurPos_Pixel_Set(int pixel);
    // At least 1 whatever was stored.
    int passNum_multiple() const;
    bool passNum_multiple(int multiple);
    bool job_start_empty_line_count_exist() const;
    // The count when the flag is set, else 0.
    int job_start_empty_line_count() const;
    bool job_start_empty_line_count(int count);
    // Test setter: no count published, as after PrintWay_Prepare.
    void job_start_empty_line_count_Clear();
    const PrintProgress_CopyCount& printProgress_CopyCount() const { return m_printProgress_CopyCount; }

    // ---- settings views ----
    bool jumpWhite_Y() const;
    bool jumpWhite_X() const;

    // ---- colour group ----
    const CColorGroupInfo& ColorGroupInfo_Get() const { return m_colorGroupInfo; }
    const CCaliInfo_Vertical& CaliInfo_Vertical() const { return m_caliInfo_Vertical; }
    const std::vector<SCaliInfo_Vertical_Color>& VerticalCaliInfoList_Color_Get() const;
    const SMaskParam& MaskParam_Get() const { return m_maskParam; }
    CMaskData_Base* MaskData() const;
    // The current mask; without one logs "failure" and gives a fixed mask whose counts and divisors
    // are all 1.
    const CMaskData_Base& MaskData_Ref() const;
    CMaskDataStorage& MaskDataStorage() { return m_maskDataStorage; }
    const CMaskDataStorage& MaskDataStorage_const() const { return m_maskDataStorage; }
    CBandData* annotationBand() const { return m_annotationBand.get(); }
    // Test setter: the annotation band the dispatcher appends (null: none).
    void annotationBand_Set(std::unique_ptr<CBandData> band);
    int TotalBandCount() const { return m_totalBandCount; }
    // Stores the count and posts it on the bus (message 9, a 4-byte int); a refused post fails.
    bool TotalBandCount_Set(int count);
    int AddJobHeight_Head_Get() const;
    int AddJobHeight_Tail_Get() const;
    int CurPrint_JobWidth_Get() const;
    int CurPrint_JobHeight_Get() const;
    int VirtualJobHeight_Get() const;
    bool UnitIdList_ExceptColorGroup(std::vector<int>& unitIds) const;

    // ---- step motor ----
    EMotorId StepMotorId() const;
    double PulsePerPixel(EMotorId motor) const;
    double PulsePerPixel_of_CurStepMotor() const;
    double PulsePerPixel_by_StepParam(const SStepParam& param) const;
    int StepCorrectDetailNozzle() const;
    bool StepCorrectDetailNozzle(int correction);
    bool UpdateStepByYScanDir(int& step) const;
    bool IsEnable_PrintStartSignal() const;
    // The stored step parameter with the current detail correction.
    SStepParam StepParam_Get() const;

    // ---- ink stripes, spit slot, overlap masks ----
    const SInkStripeParam_Pixel& InkStripeParam_Global() const;
    bool InkStripeParam_Unit(int unitId, SInkStripeParam_Pixel& out) const;
    const CBandData* InkStripe_SingleLine_Get() const;
    const CBandData* InkStripeColorData_Get(int unitId) const;
    bool Init_Unit_InkStripeIntersect(int unitId, SInkStripeIntersectUnit_pixel& out) const;
    const SSpitSlotParam_Pixel& SpitSlotParam() const { return m_spitSlotParam; }
    bool SpitSlotParam_Reset();
    int dis_of_origin_2_spitSlot() const { return m_spitSlotParam.dis_of_origin_2_spitSlot; }
    bool OverlapMask_Create(int overlapNozzles, int abandonNozzles_First, int abandonNozzles_Second, int inkPercent,
                            const OverlapMask*& out);

private:
    // Print_Prepare's steps.
    bool Init_Origin_X();
    bool Init_XFirstScanDir();
    bool XFirstScanDir_Normal();
    bool XFirstScanDir_ByCarriagePosition();
    bool Init_JobInfo();
    // PrintWay_Prepare's steps.
    bool Init_CopyRegion_Pixel();
    // ColorGroup_Prepare's steps.
    bool Init_Origin_Y();
    bool Init_CaliInfo_Vertical();
    bool Init_MaskParam();
    bool MaskData_Check() const;
    bool inkMultiples_max_get(int& inkMultiple) const;
    bool Init_TotalBandCount();
    bool Init_StepParam();
    bool Init_PrintProgress_CopyCount();

    static bool IsDoubleYMode();

    // Members in this order (their release order depends on it).
    EPrintType m_printType = EPrintType::None;
    EDotSizeMode m_dotSizeMode = EDotSizeMode::None;
    CColorGroupInfo m_colorGroupInfo;
    EPrintSpeedMode m_xSpeed = EPrintSpeedMode::None;
    float m_xOrigin_mm = 0.0f;
    float m_yOrigin_mm = 0.0f;
    std::atomic<int> m_yCurPos_Pixel{0};
    EScanMode_X m_xScanMode = EScanMode_X::None;
    EScanDirection_X m_xFirstScanDirection = EScanDirection_X::None;
    std::vector<EColorCode> m_colorCode_list;
    SRipJobInfo m_jobInfo{};
    SRipJobInfo m_jobInfo_CurPrint{};
    SCopyRegionConfig_Pixel m_copyRegionConfig_Pixel;
    CUnitInfo_Horizon m_unitInfo_Horizon;
    int m_fireResolution = 0;
    int m_frequencyDivision = 0;
    const int m_alignByteCountPerLine = 2;
    CCaliInfo_Vertical m_caliInfo_Vertical;
    SMaskParam m_maskParam;
    CMaskDataStorage m_maskDataStorage;
    OverlapMaskStorage m_overlapMaskStorage;
    int m_totalBandCount = 0;
    // The step parameter: nozzle count and pulses are written with the colour group; the detail
    // correction also by the operator while printing. m_stepMotor_saved is the motor whose calibration
    // the parameter came from, where a changed correction is saved.
    SStepParam m_stepParam;
    std::atomic<int> m_stepDetail{0};
    EMotorId m_stepMotor_saved = EMotorId::Y;
    std::unique_ptr<InkStripeData_Base> m_inkStripeData;
    SSpitSlotParam_Pixel m_spitSlotParam;
    std::shared_ptr<::JobInformation> m_jobInformation;
    std::unique_ptr<CPrintDataCache> m_printDataCache;
    std::atomic<float> m_printPercent{0.0f};
    std::atomic<int> m_jobIndex{0};
    std::unique_ptr<CBandData> m_annotationBand;
    // Job-start empty lines: the count is stored before the flag is raised (release) and read after the
    // flag (acquire), so a reader that sees the flag sees this job's count.
    struct SJobStartEmptyLine
    {
        std::atomic<int> count{0};
        std::atomic<bool> exist{true};
    };
    std::unique_ptr<SJobStartEmptyLine> m_jobStartEmptyLine;
    int m_passNum_multiple = 1;
    PrintProgress_CopyCount m_printProgress_CopyCount;
};
