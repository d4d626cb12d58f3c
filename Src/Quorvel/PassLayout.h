#pragma once
// First thread of a colour's pass split ("PassLayout"): lays every input line, split into its X-pass
// pixel phases and its line phase, at the rows of its passes into a band buffer, and cuts the buffer's
// top off band by band into its output pool. Over a job it outputs the lines input plus the largest
// pass offset.
//
// Row of input line i (phase y = i mod N, group start i - y), for X pass k with h = inverse[k][y]:
// i - y + h + offset[h * M + k] (M = 1, 2, 4) or i - y + h + offset[y * M + k] (M = 3), where
// offset[y * M + k] = PassOffset_Base - PassOffset_X[k] - PassOffset_Y[y]; M = 1 copies the line over
// its row, the other counts OR the line under pass mask k into it. The buffer scrolls by a ring index.
//
// Refused: a mask or mini-step table that PassSplitRules rejects (Create); an input band taller than
// BandHeight, with bits per pixel other than MaskBitsPerPixel, or with other width, bits per pixel or
// alignment than the first band (the step fails, the output is not marked complete).
#include <cstdint>
#include <memory>
#include <vector>

#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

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
    };

    PassLayout();
    // Stops and joins the thread before anything it uses goes; a thread still running after 5000 ms
    // is logged and joined all the same.
    ~PassLayout() override;

    // Checks the mask and the table, makes the output pool and starts the thread; false (logged)
    // without a thread otherwise.
    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_output.get(); }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Band objects and bytes this stage owns (its pool's bands and the band buffer); read it while the
    // thread does not run.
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
    bool Input_Release();
    int OutputData();
    bool OutputData_CurrentBandData();
    uint8_t* Row_Get(int64_t row);

    int m_processState = 0;
    SInParam m_inParam;
    CMaskData_Base* m_maskData = nullptr;
    int m_xResPass = 0;
    int m_yResPass = 0;
    int m_bandHeight = 0;
    std::vector<std::vector<int>> m_inverse;
    std::vector<int> m_passOffset;
    int m_maxPassOffset = 0;
    int64_t m_fillLevel = 0;
    std::unique_ptr<CBandData> m_bigBuffer;
    CBandBudget::CHold m_bigBufferHold{"PassLayout ring"}; // the ring buffer on the road's budget
    int64_t m_ringTop = 0; // physical line of the buffer's top row
    std::vector<std::vector<uint8_t>> m_passMaskLines; // per X pass, one mask byte per line byte
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    std::vector<CBandData*> m_outputBands; // the bands its pool made, owned by m_output
    CBandData* m_inputBand = nullptr;
    int m_outputIndex = 0;
    int m_colorIndex = -1;
};
