#pragma once
// The colour-to-board chain of one colour group: a pass splitter per source stream, a colour-to-unit
// stage per splitter and one unit-to-board generator fed by all of them, linked by band pools. It has no
// thread of its own and is used from its owner's thread only. The owner calls Create, reads board bands
// from OutputProcessor_Get until that pool is complete, then Stop, WaitExit and deletes it (also after a
// failed Create, which leaves the stages made so far running).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "CRyxPtrQueueBuffer.h"
#include "ColorPassSplit.h"

class CBandData;
class CBandDataQueueBuffer;
class CColorData2UnitData;
class UnitData2BoardData_Job;

class CColorData2BoardData
{
public:
    CColorData2BoardData();
    // Deletes the stages downstream first (generator, colour-to-unit stages, splitters): a stage whose
    // thread outlived the owner's WaitExit is ended by its own destructor while the pool it reads and
    // gives bands back to still exists.
    ~CColorData2BoardData();
    // A copy would share the stages.
    CColorData2BoardData(const CColorData2BoardData&) = delete;
    CColorData2BoardData& operator=(const CColorData2BoardData&) = delete;

    // Builds and starts the chain, one splitter per element in its order; false with "failure" at the
    // first step that fails, the stages made so far left in place. Once only: a second call fails.
    bool Create(const std::vector<ColorPassSplit::SInParam>& params);
    // The generator's pool of board bands; null before a successful Create.
    CRyxPtrQueueBuffer<CBandData>* OutputProcessor_Get();
    // Asks every stage to stop, downstream first; does not wait.
    void Stop();
    // Waits up to ms for each stage, downstream first; false at the first that has not ended (the
    // stages after it are not waited for). A stage never made counts as ended.
    bool WaitExit(unsigned ms);
    // True when a stage has ended without marking its output complete, so that the board-band pool
    // would never complete; stage then names it ("ColorPassSplit 0: YPassProcess", ...). For the
    // owner's wait on the board bands.
    bool StageFailure_Get(std::string& stage) const;

    // What Create built, for the owner's diagnostics and the tests.
    size_t ColorPassSplit_Count() const { return m_colorPassSplit_list ? m_colorPassSplit_list->size() : 0; }
    size_t ColorData2UnitData_Count() const
    {
        return m_colorData2UnitData_list ? m_colorData2UnitData_list->size() : 0;
    }
    const UnitData2BoardData_Job* UnitData2BoardData_Get() const { return m_unitData2BoardData.get(); }

private:
    bool ColorPassSplit_Create(const std::vector<ColorPassSplit::SInParam>& params);
    bool ColorData2UnitData_Create();
    bool UnitData2BoardData_Create();
    bool ColorData2UnitData_Output_Get(std::vector<CBandDataQueueBuffer*>& pools);
    bool ColorPassSplit_WaitExit(unsigned ms);
    bool ColorData2UnitData_WaitExit(unsigned ms);
    void ColorPassSplit_Release();
    void ColorData2UnitData_Release();

    std::unique_ptr<std::vector<std::unique_ptr<ColorPassSplit>>> m_colorPassSplit_list;
    std::unique_ptr<std::vector<std::unique_ptr<CColorData2UnitData>>> m_colorData2UnitData_list;
    std::unique_ptr<UnitData2BoardData_Job> m_unitData2BoardData;
};
