#pragma once
// The X-pass split thread ("CXPass_Normal") of one unit: blanks the abandoned rows of each unit band,
// turns it so that each output line (by pixel) or group of lines (by unit) is one firing position,
// takes every c-th position for pass a (c = the mask's X pass count), frames the pass with its margins
// (spit area + ink-stripe area + the unit's X pad), paints stripes and spit slots there, and, where the
// job asks for it, adds a band for the opposite scan direction. The variants lay a position out.
//
// A band's output: Index counts the bands made; ScanDir_X follows the scan mode; xPassIndex = XOffset =
// the pass; YOffset = unit band's YOffset + passMiniStep[pass][yPassIndex] + PassOffset_X[pass]. When
// the owner clears xPassSplit (passes cut upstream) each unit band goes out as one band with its own
// XOffset, xPassIndex and YOffset.
#include <cstdint>
#include <memory>

#include "XPass_Base.h"

class XPass_Normal : public XPass_Base
{
public:
    XPass_Normal();
    // Stops and joins the thread, then deletes a held input band, the output pool, the rotated band and a
    // pending opposite-direction band.
    ~XPass_Normal() override;

    bool OneLoop() override;
    bool Prepare() override;
    // Gives a held unit band back to the input pool (the owner deletes the stages downstream first).
    void Finally() override;
    // Copies the block, checks the values the loop divides and indexes by, builds the output pool (one
    // band per X pass) and starts the thread.
    bool Create(const SInParam& param) override;
    CBandDataQueueBuffer* OutputProcessor_Get() override { return m_output.get(); }

    // Variant steps, in this order.
    virtual bool Rotate_Front2Back();
    virtual bool Rotate_Back2Front();
    virtual bool AllocateBuffer(CBandData& band);
    virtual bool CopyOneOutput_Left2Right(CBandData& band, int pass) = 0;
    virtual bool CopyOneOutput_Right2Left(CBandData& band, int pass) = 0;
    virtual bool AddInkStripe_Left(CBandData& band) = 0;
    virtual bool AddInkStripe_Right(CBandData& band) = 0;
    virtual bool AddSpitSlot_Left(CBandData& band) = 0;
    virtual bool AddSpitSlot_Right(CBandData& band) = 0;
    virtual bool CopyFromNegativeDirBand(CBandData& band) = 0;
    // Whether the copy of the band about to be turned would be the turned band itself, line for line
    // (one pass, no margin before it, lines in order): it is then turned straight into its output
    // band. Read after Init_CurBandParam.
    virtual bool Copy_IsWhole() const { return false; }
    // Whether the turned band has the geometry its copy would have (else the copy takes its usual way).
    virtual bool Copy_Whole_Fits(const CBandData& rotated) const { return false; }
    // The steps of the copy that a band turned straight into its output band still takes.
    virtual bool Copy_Whole(CBandData& band) { return false; }

    // White count over groupCount groups of groupBytes bytes from data (only with white skipping on):
    // empty, emptyPixel_start and emptyPixel_end of band. Always true.
    bool Cal_EmptyContent(CBandData& band, const uint8_t* data, int64_t groupBytes, int64_t groupCount) const;

protected:
    // A line or position count from settings, limited to a range that holds every band (and more), so
    // that placing it never overflows.
    static int64_t Place_Clamp(int64_t value) { return value < -kPlace_Max ? -kPlace_Max : value > kPlace_Max ? kPlace_Max : value; }
    static constexpr int64_t kPlace_Max = int64_t(1) << 40;
    // a * b, limited as Place_Clamp.
    static int64_t Place_Mul(int64_t a, int64_t b)
    {
        int64_t product = 0;
        if (__builtin_mul_overflow(a, b, &product))
            return (a < 0) != (b < 0) ? -kPlace_Max : kPlace_Max;
        return Place_Clamp(product);
    }
    // Passes a unit band is cut into here: the mask's X pass count, or 1 when cut upstream.
    int PassCount_Get() const { return m_passCount; }
    // The lines [first, first + count) of band, clipped to the band, set to all ones.
    static void Lines_Fill(CBandData& band, int64_t first, int64_t count);
    // The lines of source copied onto band's lines from first on, each line as far as both lines reach;
    // lines outside band are skipped.
    static void Lines_Copy(CBandData& band, int64_t first, const CBandData& source, int64_t sourceFirst,
                           int64_t count);

    int m_passOrder = 1;
    std::unique_ptr<CBandData> m_rotatedBand;
    CBandData* m_inputBand = nullptr;
    EScanDirection_X m_scanDir = EScanDirection_X::None;
    int m_unitPad_Left = 0;
    int m_unitPad_Right = 0;
    int m_margin_Left = 0;
    int m_margin_Right = 0;
    int m_xPassIndex = 0;
    std::unique_ptr<CBandData> m_negativeBand;
    int m_timeFlagCounter = 0;

private:
    bool OutputProcessor_Create();
    void OutputProcessor_Release();
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Rotate();
    bool Input_Release();
    bool Judge_OutputBuffer();
    bool Process();
    bool Output_NegativeBand();
    bool Init_CurBandParam();
    // Turns the held unit band into band's bytes and gives the unit band back; false with the turned
    // band in m_rotatedBand instead when band cannot take it as it is (the copy's way then).
    bool Rotate_Into(CBandData& band, bool& whole);
    bool CopyOneBand(CBandData& band);
    bool AddInkStripe(CBandData& band);
    bool AddSpitSlot(CBandData& band);
    bool YOffset_Get(const CBandData::SProperty_1& attributes, int pass, int& yOffset) const;

    int m_processState = 0;
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    int m_bandIndex = 0;
    int m_lastStripeY = 0;
    int m_passCount = 1;
    // The held unit band is turned when its output band is free, straight into it: no turned band is
    // kept beside the output pool.
    bool m_rotateInto = false;
};
