#pragma once
// The generator of test and calibration patterns: takes ready vectors of unit bands (one per board
// band) from a queue, maps them and pushes the board bands into its output pool. The vectors' bands
// become the generator's and are deleted once their board band is out.
#include <vector>

#include "CRyxPtrQueue.h"
#include "UnitData2BoardData_Base.h"

class UnitData2BoardData_Pattern : public UnitData2BoardData_Base
{
public:
    using InputQueue = CRyxPtrQueue<std::vector<CBandData*>>;

    explicit UnitData2BoardData_Pattern(EDotSizeMode dotSizeMode);
    ~UnitData2BoardData_Pattern() override;

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;
    bool jumpWhite_X() override { return false; }
    bool is_pattern() override { return true; }
    bool AddInkStripe_U_Left(CBandData& band) override;
    bool AddInkStripe_U_Right(CBandData& band) override;

    // Keeps the queue (borrowed), restarts the band index, makes the output pool and starts the
    // thread; false with "failure".
    bool Create(InputQueue& inputQueue);
    int ProcessState_Get() const { return m_processState; }

private:
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag();
    bool PrepareData_RestUnitId();
    bool Input_2_UnitData();
    bool UnitId_2_MapId();
    bool JudgeOutputBuffer();
    bool AllocateOutputBuffer();
    bool Process();
    bool Input_Release();
    bool Last_Procedure();

    int m_processState = 0;
    InputQueue* m_inputQueue = nullptr;
};
