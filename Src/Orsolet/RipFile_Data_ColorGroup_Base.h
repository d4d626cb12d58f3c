#pragma once
// What every colour-group thread shares: Create prepares the colour group in the job parameters, writes
// its UV lamp parameters, builds its pipeline (the source band reader, one pass splitter per Y-shift
// output in the colour-to-board chain) and its output pool of band records, and starts the thread
// "RipFile_Data_ColorGroup_Base". What the thread does with the chain's board bands is the printer
// style's (RipFile_Data_ColorGroup_Machine and the style classes).
//
// Ownership: the reader, the chain, the output pool and every band or record still held belong to this
// object. The chain reads the reader's Y-shift pools, so it is ended and deleted before the reader.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ColorPassSplit.h"
#include "CustomThreadBase.h"
#include "IRipFile_Data_ColorGroup.h"

class BandInfo_Base;
class CBandData;
class CBoardBandHome;
class CColorData2BoardData;
class SrcBandReader;

class RipFile_Data_ColorGroup_Base : public CustomThreadBase, public IRipFile_Data_ColorGroup
{
public:
    // The thread's name, which every style's thread carries, and its output pool's name.
    static constexpr const char* ColorGroup_ThreadName = "RipFile_Data_ColorGroup_Base";
    // Records of the output pool: the thread runs at most this many records ahead of the data
    // processor. The benchmark shows no stall on a full pool at two.
    static constexpr int OutputRecord_Count = 2;
    // Board bands of the generator's pool, granted whatever the budget and made no more (one more
    // would only wait on its way, the sender sending one band at a time): this thread's two (the band
    // held back for the next band's step and the one it takes) and under Y white skipping the one the
    // print process holds back for the next band's start. The records carry the bands' own bytes
    // (lent, not copied) to the sender, which gives them back once it has packed them (the packet
    // face, its packets counted on the budget) or written them to the board (the USB face): neither
    // waits for a band before it, so the generator's wait for a band back always ends.
    static int BoardBands_Held(bool yWhite) { return yWhite ? 3 : 2; }

    RipFile_Data_ColorGroup_Base();
    // Ends the thread first, then the chain and the reader (both stopped and waited for), deletes the
    // chain before the reader, and releases the colour group's data in the job parameters.
    ~RipFile_Data_ColorGroup_Base() override;

    // The thread, then the chain, then the reader; a part not built yet is skipped. No lock of its own.
    void Stop() override;
    bool OneLoop() override = 0;

    // IRipFile_Data_ColorGroup
    bool Create(const std::wstring& colorGroupKey) override;
    bool I_Wait_Exit(unsigned ms) override;
    void I_Stop() override;
    CRyxPtrQueueBuffer<BandInfo_Base>* I_OutputProcessor_Get() override;

    // Posts message 25 with one byte: the flag (0 the signal is awaited, 1 it is present). False with
    // "failure" when the bus refuses it.
    static bool Report_PrintStartSignal(bool present);

    // The pass-split entries of the chain, one per Y-shift processor of the reader in its order: the
    // processor's mask and output pool, the virtual job height, the first-move flag of the Y axis and
    // the step mode. False with "failure" when the reader has no Y-shift processor.
    static bool PassSplitEntries_Build(const SrcBandReader& reader, std::vector<ColorPassSplit::SInParam>& entries);

    // Test hook: while set, OutputProcessor_Create fails (no pool is made).
    static void OutputProcessor_Create_Fail_Set(bool fail);

protected:
    // Create's steps.
    bool SrcBandReader_Create();
    bool ColorData2BoardData_Create();
    bool OutputProcessor_Create();

    // Test seam, never called by production: runs the style's thread on a pool of board bands that the
    // caller fills and owns (it must outlive this object), without the colour group's preparation and
    // pipeline. The job parameters must hold a prepared colour group.
    bool Start_OnBoardBands(CRyxPtrQueueBuffer<CBandData>* boardBands);

    // Whether a stage of the reader or of the chain has ended without completing its output, which would
    // leave the board-band pool incomplete for ever; which names the stage.
    bool PipelineStage_Failed(std::string& which) const;

    int m_virtualJobHeight = 0;
    int m_bandIndex = 0;
    SrcBandReader* m_srcBandReader = nullptr;
    CColorData2BoardData* m_colorData2BoardData = nullptr;
    CRyxPtrQueueBuffer<CBandData>* m_boardBandInput = nullptr;
    CBandData* m_curBand = nullptr;
    CBandData* m_heldBand = nullptr;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_outputProcessor = nullptr;
    BandInfo_Base* m_bandInfo = nullptr;
    // Where a board band lent to a record goes back; closed before the pool goes.
    std::shared_ptr<CBoardBandHome> m_boardBandHome;
    std::atomic<int> m_processState{0};

private:
    // Stops and joins this object's own thread.
    void Thread_End();
    // Gives a board band still held back to its pool (deleted when the pool takes it no more).
    void BoardBand_Release(CBandData*& band);
    // The home of the bands lent to records, and the pool's need for the bands on their way.
    void BoardBands_Lend_Prepare();

    static std::atomic<bool> s_outputProcessorFail;
};
