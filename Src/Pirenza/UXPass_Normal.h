#pragma once
// Worker thread "UXPass_Normal" of the unit X-pass: per unit band it blanks abandoned rows, then per X
// pass extracts the pass's pixels (every count-th pixel of a line from the pass index on), blanks rows
// for the nozzle fraction, widens 1-bit data to 2 bits where asked, pads each line to whole 32-bit
// words, counts the white word columns at both ends and writes the pass into an output band framed by
// the unit pads, ink-stripe and spit areas, with stripes and spit slots painted in.
//
// Output line (one nozzle row, bits MSB first): m_margin_Right pixels, the padded pass, m_margin_Left
// pixels; 2-byte line alignment. The output pool holds one band per X pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "UXPass_Base.h"

class UXPass_Normal : public UXPass_Base
{
public:
    UXPass_Normal();
    // Stops and joins the thread before the pools and bands go.
    ~UXPass_Normal() override;

    bool OneLoop() override;
    bool Prepare() override;
    // Gives held bands back to their pools.
    void Finally() override;
    // Copies the block, builds the output pool and starts the thread; "failure" and false when the
    // block cannot work (no input, no mask, an X pass count below 1 or a nozzle fraction whose
    // denominator is below 1) or the pool or the thread fails.
    bool Create(const SInParam& param) override;
    CBandDataQueueBuffer* OutputProcessor_Get() override { return m_output.get(); }
    // Creates the output band of the current pass from m_widthBand and the margins.
    virtual bool AllocateBuffer(CBandData& band);

private:
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Process_Prepare();
    bool X_Pass_Split();
    bool supportBit_Band();
    bool extendWidth_Band();
    bool CopyBandData_supportBit_2_extendWidth();
    bool JumpWhite_Calculate();
    bool Cal_EmptyContent(CBandData& band) const;
    bool Judge_OutputBuffer();
    bool Process();
    int Process_Complete();
    bool Input_Release();
    bool Last_Procedure();
    bool Init_CurBandParam();
    bool CopyOneBand(CBandData& band) const;
    bool AddInkStripe(CBandData& band);
    bool AddInkStripe_Left(CBandData& band) const;
    bool AddInkStripe_Right(CBandData& band) const;
    bool AddSpitSlot(CBandData& band) const;
    bool AddSpitSlot_Left(CBandData& band) const;
    bool AddSpitSlot_Right(CBandData& band) const;
    // Copies stripe bits into every line at a pixel offset; the read stops at the stripe line's end and
    // the write is clipped to the line.
    bool InkStripe_Paint(CBandData& band, int64_t pixelOffset) const;
    bool SpitSlot_Paint(CBandData& band, int64_t pixelOffset) const;
    bool OutputProcessor_Create();
    void OutputProcessor_Release();
    void Held_Release();

    CBandData* m_inputBand = nullptr;
    CBandData m_xPassBand;
    CBandData m_bitBand;
    CBandData m_widthBand;
    CBandData* m_passSource = &m_xPassBand; // the X pass: m_xPassBand when split, else the unit band itself
    CBandData* m_bitSource = &m_xPassBand;   // m_bitBand after widening, else the pass band itself
    CBandData* m_widthSource = &m_xPassBand; // m_widthBand after padding, else the band before it
    // The padded width in pixels, and where and how many bits of m_widthSource's lines go into the
    // padded line (the padding lies before them, or after them for origin type 2, as zero bits).
    int m_widthPixels = 0;
    int64_t m_padLeadBits = 0;
    int64_t m_padCopyBits = 0;
    EScanDirection_X m_scanDir = EScanDirection_X::None;
    int m_unitPad_Left = 0;
    int m_unitPad_Right = 0;
    int m_margin_Left = 0;
    int m_margin_Right = 0;
    int m_xPassIndex = 0;
    int m_processState = 0;
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    CBandData* m_outputBand = nullptr; // taken in state 9, pushed in state 10
    int m_bandIndex = 0;
    int m_lastStripeY = 0;
    int m_xPassCount = 1;
};
