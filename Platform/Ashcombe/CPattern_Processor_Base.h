#pragma once
// The base of every calibration and test pattern process: the kernel's print process with the
// pattern's own data processor. What a pattern draws belongs to the pattern library; here the data
// processor answers the kernel's queries with the machine's own values, queues the records a test has
// scripted (none by default) and marks its output complete, so a pattern runs the kernel's whole life
// and ends by itself.
#include <vector>

#include "BandInfo_Base.h"
#include "EPrintType.h"
#include "Print_Process_Base.h"

class CPattern_Processor_Base : public Print_Process_Base
{
public:
    CPattern_Processor_Base();
    // Ends the thread first (it runs this class's overrides).
    ~CPattern_Processor_Base() override;

    // The print type this class prints.
    virtual EPrintType PatternType_Get() const = 0;

    // ---- test hook ----
    // The records every pattern data processor made afterwards queues before it completes its output;
    // an empty list restores the default (none). Production never sets it.
    static void Records_Test_Set(std::vector<BandInfo_Base> records);

protected:
    // The pattern prepares its own job parameters: nothing of a RIP job is read.
    bool Init_Param() override;
    bool New_DataProcessor() override;
    // Pattern bands come ready for the board.
    bool PrepareBand_PrintData(BandInfo_Base& band) override;
    bool AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next) override;
};

// The step patterns (8 to 11).
class CPatternStep_Processor_Base : public CPattern_Processor_Base
{
public:
    ~CPatternStep_Processor_Base() override;
};

// The horizontal and bidirectional patterns (12, 13).
class CPatternHorizon_Processor_Base : public CPattern_Processor_Base
{
public:
    ~CPatternHorizon_Processor_Base() override;
};
