#pragma once
// Y-shift processor ("YShiftProcessor"), the last stage of a colour's source band chain: puts the
// colour's head blank lines (head extra lines + shift) in front of its data and its tail blank lines
// (tail extra lines + max shift - shift) behind it, and re-cuts the stream into bands of exactly
// bandHeight lines; only the last bands of the job may be shorter. Every colour of a group thus
// outputs input lines + head extra + tail extra + max shift lines.
//
// Input bands must match the output lines (width, depth and alignment give the bytes per line) and
// be at most bandHeight lines high; another band fails the step rather than copy across lines.
//
// An input band that is a whole output band as it stands (nothing accumulated, bandHeight lines of the
// output's geometry) goes on without a copy: its buffer is lent to the output band, and the input band
// goes back to the colour reader, with its buffer, once the pass layout has given the output band back.
// The colour reader's band and the output band so hold one buffer between them: the colour reader makes
// its next band once the layout has laid out the last, and the output band frees a buffer of its own.
#include <cstdint>
#include <memory>

#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class CMaskData_Base;

class YShiftProcessor : public CustomThreadBase
{
public:
    struct SInParam
    {
        CMaskData_Base* maskData = nullptr;              // carried for the colour's pass split
        CBandDataQueueBuffer* inputProcessor = nullptr;  // the colour reader's pool; not owned
        int32_t shift = 0;                               // lines, 0 .. maxShift
        int32_t maxShift = 0;                            // lines
        int32_t bandHeight = 0;                          // lines of every output band but the last ones
        int32_t width = 0;                               // pixels
        int32_t bitsPerPixel = 0;                        // 1 or 2
        int32_t alignBytesPerLine = 0;                   // line alignment in bytes, for CBandData::Create
        int32_t headExtraLines = 0;
        int32_t tailExtraLines = 0;
    };

    // Bands of the output pool: one, so the processor and the pass layout run in lock step (and the band
    // free again is the one that holds a lent buffer).
    static constexpr int kOutputBandCount = 1;

    YShiftProcessor();
    // Stops and joins the thread before the pool and the held bands go.
    ~YShiftProcessor() override;

    // Checks and keeps the parameters (0 <= shift <= maxShift, width, band height, depth and
    // alignment at least 1, extra lines not negative), makes the output pool and starts the thread;
    // false (logged "failure") otherwise, with no thread running.
    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_outputProcessor.get(); }
    const SInParam& YShiftProcessorParam_Get() const { return m_param; }

    bool OneLoop() override;
    bool Prepare() override;

private:
    bool Init_YShiftProcessorParam(const SInParam& param);
    bool Create_OutputProcessor();
    bool Initialize();
    bool ShiftData_Head_Process();
    bool ShiftData_Head_Prepare();
    int Input_Get();
    bool Input_Check(const CBandData& band) const;
    bool Process();
    bool Input_Release();
    bool LastData_Process();
    // A free output band of `lines` lines, blank unless the caller overwrites every byte of it
    // (overwritten true lets a band of that geometry keep its old bytes).
    bool ApplyOutputBuffer(int lines, CBandData*& band, bool overwritten = false);
    bool OutputOneBandData(CBandData*& band);
    // Whether the input band can go on as the output band itself.
    bool Lendable(const CBandData& input) const;
    // Lends the input band's buffer to the free output band and pushes it; the input band is held.
    bool Output_Lend();
    // With a buffer lent: takes the output band back (waiting up to the pool's step), returns its buffer
    // to the lent band and that band to the colour reader. True when nothing was lent.
    bool Lend_TakeBack();
    bool Accumulator_Recreate(int lines);
    void Release_All();

    int m_processState = 0;
    SInParam m_param;
    std::unique_ptr<CBandData> m_accumulator; // lines received but not yet output, fewer than bandHeight
    CBandBudget::CHold m_accumulatorHold{"YShift accumulator"}; // the accumulator on the road's budget
    std::unique_ptr<CBandDataQueueBuffer> m_outputProcessor;
    CBandData* m_inputBand = nullptr;
    // The input band whose buffer the output band holds, and that buffer's bytes, which its own pool
    // counts while the output pool counts them too.
    CBandData* m_lentBand = nullptr;
    CBandBudget::CHold m_lentHold{"YShift lent"};
    int m_outputIndex = 0;
    int32_t m_colorIndex = -1;
    int64_t m_headLinesLeft = 0;
    int64_t m_tailLinesLeft = 0;
};
