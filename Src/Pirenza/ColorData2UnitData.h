#pragma once
// Owner of one colour's colour-to-unit chain: builds, wires, stops and deletes the stage threads that
// turn the pass-split bands of one colour into the bands of its units. No thread of its own; used from
// one thread.
//
// The chain, by the settings read while it is built (repair mode: word 0 of the nozzle-abandon common
// data; kind: DPOption word 8; variant: DPOption word 4):
//   repair on           XPassProcess -> ...
//   always              Color2Head (one pool per head) -> Head2Unit per head (one pool per unit) ->
//   kinds 11 to 14      UXPass_Normal per unit -> URotate_Software (kind 12) or URotate_Hardware
//   other kinds         XPass_Normal_ByUnit (variant 1) or XPass_Normal_ByPixel (variant 2) per unit
// With repair on the extraction stage has cut the X passes already, so the X-pass stages then pass each
// band through as one pass (their xPassSplit flag is cleared).
//
// Only this owner reads settings; every stage gets what it needs through its parameter block.
#include <memory>
#include <string>
#include <vector>

#include "Color2Head.h"
#include "Head2Unit.h"
#include "UXPass_Base.h"
#include "XPass_Base.h"

class CBandDataQueueBuffer;
class CColorGroupInfo;
class URotate_Hardware;
class URotate_Software;
class XPassProcess;

class CColorData2UnitData
{
public:
    CColorData2UnitData();
    // Deletes the stages downstream first: each stage's own destructor stops and joins its thread and
    // gives the band it holds back to its input pool, which the upstream stage still owns. A thread
    // that does not end within 5000 ms is logged ("failure") and awaited.
    ~CColorData2UnitData();
    CColorData2UnitData(const CColorData2UnitData&) = delete;
    CColorData2UnitData& operator=(const CColorData2UnitData&) = delete;

    // Builds and starts the chain on the colour stream pool; "failure" and false at the first step that
    // fails (the stages made so far stay, running, until the owner is deleted).
    bool Create(CBandDataQueueBuffer* input);
    // Empties out and appends the last stage's pools, one per stage in list order: hardware rotations,
    // else software rotations, else X-pass split stages, else unit X-pass stages; false when none exist.
    bool OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const;
    // Asks every stage to stop, downstream first; does not wait.
    void Stop();
    // Waits for every stage, downstream first; false at the first that does not end within ms.
    bool WaitExit(unsigned ms);
    // True when a stage thread has ended without marking every output pool of it complete (its
    // consumer would wait for ever); stage then names it ("Head2Unit 1", ...).
    bool StageFailure_Get(std::string& stage) const;

    // The colour-to-head stage's pools (head order) and the head-to-unit stages' pools (head order, then
    // unit order); empty before Create.
    std::vector<CBandDataQueueBuffer*> HeadPools_Get() const;
    std::vector<CBandDataQueueBuffer*> UnitPools_Get() const;
    // Whether the X-pass extraction stage was made (nozzle repair on).
    bool ExtractionStage_Exists() const { return m_color2ColorUnit != nullptr; }

    // Parameter builders, public for the tests that check what the chain hands its stages.
    static bool SParam_Head2Unit_Init(Head2Unit::SInParam& param, CBandDataQueueBuffer* pool);
    static bool XPass_Base_SInParam_Create(int colorIndex, int headIndex, int unitIndex, XPass_Base::SInParam& param);
    static bool UXPass_Base_SInParam_Create(int colorIndex, int headIndex, int unitIndex, UXPass_Base::SInParam& param);
    static bool Color2Head_SInParam_Create(CBandDataQueueBuffer* pool, Color2Head::SInParam& param);

private:
    bool Color2ColorUnit_Create(CBandDataQueueBuffer* input);
    bool Color2Head_Create(CBandDataQueueBuffer* pool);
    bool Head2Unit_Create();
    bool XPassProcessor_Create();
    bool UXPass_Create();
    bool URotate_Hardware_Create();
    bool URotate_Software_Create();
    static std::unique_ptr<XPass_Base> New_XPass_Normal();

    std::unique_ptr<XPassProcess> m_color2ColorUnit;
    std::unique_ptr<Color2Head> m_color2Head;
    std::unique_ptr<std::vector<std::unique_ptr<Head2Unit>>> m_head2UnitList;
    std::unique_ptr<std::vector<std::unique_ptr<XPass_Base>>> m_xPassList;
    std::unique_ptr<std::vector<std::unique_ptr<UXPass_Base>>> m_uxPassList;
    std::unique_ptr<std::vector<std::unique_ptr<URotate_Hardware>>> m_rotateHardwareList;
    std::unique_ptr<std::vector<std::unique_ptr<URotate_Software>>> m_rotateSoftwareList;
};
