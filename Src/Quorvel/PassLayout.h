#pragma once
// First thread of a colour's pass split ("PassLayout"): lays every input line, split into its X-pass
// pixel phases and its line phase, at the rows of its passes into a ring of rows, and cuts the ring's
// top off band by band into its output pool. Over a job it outputs the lines input plus the largest
// pass offset.
//
// The output bands are views of the ring (PassRing): they hold no bytes, the ring records their rows,
// and those rows are not written again until the band comes back to the pool. The pool holds W bands
// (WindowHeight over BandHeight, rounded up); the ring W x BandHeight + PassOffset_Base rows: the views
// of all bands but one and the BandHeight + PassOffset_Base rows an input band is laid over. So the
// layout takes the next input band only once it holds a free output band and the rows it writes are no
// view's: while the reader holds every band of the pool, the layout waits (and ends on a stop).
//
// Row of input line i (phase y = i mod N, group start i - y), for X pass k with h = inverse[k][y]:
// i - y + h + offset[h * M + k] (M = 1, 2, 4) or i - y + h + offset[y * M + k] (M = 3), where
// offset[y * M + k] = PassOffset_Base - PassOffset_X[k] - PassOffset_Y[y]; M = 1 copies the line over
// its row, the other counts OR the line under pass mask k into it. Rows come back zeroed.
//
// The job's first band is laid in parts on threads beside the layout's own (FirstBandParts), each part
// over ring rows of its own; the ring is made uncleared and zeroed on its first lap as bands reach it.
//
// Refused: a mask or mini-step table that PassSplitRules rejects (Create); an input band taller than
// BandHeight, with bits per pixel other than MaskBitsPerPixel, or with other width, bits per pixel or
// alignment than the first band (the step fails, the output is not marked complete).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"
#include "PassRing.h"

class CMaskData_Base;

class PassLayout : public CustomThreadBase
{
public:
    struct SInParam
    {
        int virtualJobHeight = 0;
        CMaskData_Base* maskData = nullptr;
        CBandDataQueueBuffer* input = nullptr;
        std::vector<std::vector<int>> miniStepTable;
        // The layout threads that work at once (one per colour): the first band's parts share the
        // cores among them. firstBandParts > 0 sets the parts instead (1 to FirstBandParts::kMost).
        int stageThreads = 1;
        int firstBandParts = 0;
    };

    PassLayout();
    // Stops and joins the thread before anything it uses goes; a thread still running after 5000 ms
    // is logged and joined all the same.
    ~PassLayout() override;

    // Checks the mask and the table, makes the output pool and starts the thread; false (logged)
    // without a thread otherwise.
    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_output.get(); }
    // The ring the output bands are views of; its rows exist once the first input band came.
    const PassRing* Ring_Get() const { return &m_ring; }
    // The parts the job's first band was laid in (0 before it); read it while the thread does not run.
    int FirstBandParts_Get() const { return m_firstBandParts; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Band objects and bytes this stage owns (its pool's bands and the ring); read it while the thread
    // does not run.
    struct SFootprint
    {
        int64_t bands = 0;
        int64_t bytes = 0;
    };
    SFootprint Footprint_Get() const;

private:
    bool Init_inParam(const SInParam& param);
    bool OutputProcessor_Create();
    bool Initialize();
    bool Initialize_PassOffset();
    int Input_Get();
    bool Judge_Complete_Flag();
    bool AllocateBigBuffer();
    bool InputBand_Check(const CBandData& band) const;
    bool Process();
    bool ProcessXResPass();
    // Lays the input band's writes to rows [from, to) past the ring's top; fresh, those rows are not
    // yet zeroed and the rows no write reaches are zeroed.
    void Lay(int64_t from, int64_t to, bool fresh);
    int64_t Row_Of(int line, int k) const;
    // The job's first band: laid in parts over the fresh rows it reaches, [0, reach), each part over
    // rows of its own, which it also zeroes where no write reaches them.
    bool FirstBand_Process(bool lay, int64_t reach);
    bool Input_Release();
    // True once a free output band is held (and, with lay, the rows the next input band is laid over
    // are no view's), false while the reader holds them. Rows of views given back are cleared.
    bool Output_Reserve(bool lay);
    void Views_Reclaim();
    bool LayRows_Free() const;
    int OutputData();
    bool OutputData_CurrentBandData();
    uint8_t* Row_Get(int64_t row) { return m_ring.Row(m_ringTop + row); }

    int m_processState = 0;
    SInParam m_inParam;
    CMaskData_Base* m_maskData = nullptr;
    int m_xResPass = 0;
    int m_yResPass = 0;
    int m_bandHeight = 0;
    int64_t m_windowBands = 1;
    std::vector<std::vector<int>> m_inverse;
    std::vector<int> m_passOffset;
    int m_maxPassOffset = 0;
    int64_t m_fillLevel = 0;
    PassRing m_ring;
    CBandBudget::CHold m_bigBufferHold{"PassLayout ring"}; // the ring on the road's budget
    int64_t m_ringTop = 0; // the ring's top row: the rows cut so far
    int64_t m_ringZeroed = 0; // rows zeroed on the ring's first lap (the ring is made uncleared)
    int m_firstBandParts = 0;
    struct SLent
    {
        CBandData* view = nullptr;
        int64_t first = 0;
        int64_t rows = 0;
        bool back = false; // given back, its rows not yet cleared
    };
    std::deque<SLent> m_lent;          // views in the order they were cut
    std::vector<CBandData*> m_freeViews; // free output bands taken from the pool, not yet cut
    std::vector<std::vector<uint8_t>> m_passMaskLines; // per X pass, one mask byte per line byte
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    std::vector<CBandData*> m_outputBands; // the bands its pool made, owned by m_output
    CBandData* m_inputBand = nullptr;
    int m_outputIndex = 0;
    int m_colorIndex = -1;
};
