#pragma once
// The generator of the colour-to-board chain: one band from every unit stream per board band, merged,
// mapped and pushed into its output pool of three board bands.
#include <memory>
#include <set>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "UnitData2BoardData_Base.h"

class UnitData2BoardData_Job : public UnitData2BoardData_Base
{
public:
    struct SInParam
    {
        std::vector<CBandDataQueueBuffer*> inputProcessor_list; // one per unit stream, not owned
        std::set<int> varnishUnitId_list;                       // units printing varnish
        bool jumpWhite_X = false;
        bool jumpWhite_Y = false;
    };

    explicit UnitData2BoardData_Job(EDotSizeMode dotSizeMode);
    ~UnitData2BoardData_Job() override;

    bool OneLoop() override;
    bool Prepare() override;
    bool jumpWhite_X() override { return m_inParam.jumpWhite_X; }
    bool is_pattern() override { return false; }
    bool AddInkStripe_U_Left(CBandData& band) override;
    bool AddInkStripe_U_Right(CBandData& band) override;

    // Keeps the parameter, makes the output pool and starts the thread; false with "failure".
    bool Create(const SInParam& param);
    int ProcessState_Get() const { return m_processState; }
    const SInParam& InParam_Get() const { return m_inParam; }

private:
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag();
    bool Judge_Varnish_Data();
    bool PrepareData_RestUnitId();
    bool Input_2_UnitData();
    bool UnitId_2_MapId();
    bool OutputBuffer_Get();
    bool AllocateOutputBuffer();
    bool Process();
    bool Input_Release();
    bool Last_Procedure();
    // Takes the set's bands from whichever pool has one; those of the run's first set are mapped as they
    // come (EarlyMap).
    bool Input_Get_AsTheyCome();
    // Takes, without waiting, a band from each pool of the set that has one and gave none to it yet.
    std::vector<CBandData*> Input_Take_Come();
    // With white skipping in Y, leaves out the bands marked empty: they are not mapped.
    void Whites_Drop(std::vector<CBandData*>& bands) const;
    void Finally() override;

    SInParam m_inParam;
    int m_processState = 0;
    // Woken by every band the input pools are given, while the set's bands are taken as they come.
    std::shared_ptr<CRyxPoolWatch> m_inputWatch;
    // The pool slot of each band of m_inputBands while the set comes in.
    std::vector<size_t> m_inputSlots;
};
