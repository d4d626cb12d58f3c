#pragma once
// Thread "URotate_Hardware": turns each unit band byte by byte so that each output line is one byte
// column of the input (one position along X across all nozzle rows), the pixel packing of the bytes
// unchanged. Output: width = input height, height = input bytes per line, 8 bits per pixel, 1-byte
// alignment, the input's attributes with bitsPerPixel_actual = the input's bits per pixel.
//
// Static rotations (source S: H lines of B bytes; destination D: B lines of H bytes, byte k of line i):
//   RowIndexStart2End_ColIndexStart2End   D[i][k] = S[k][i]
//   RowIndexEnd2Start_ColIndexStart2End   D[i][k] = S[H - 1 - k][i]
//   RowIndexStart2End_ColIndexEnd2Start   D[i][k] = S[k][B - 1 - i]
//   RowIndexEnd2Start_ColIndexEnd2Start   D[i][k] = S[H - 1 - k][B - 1 - i]
// A destination that does not have the geometry OriginUnit_2_AllocateDstUnit gives is refused
// ("failure", false).
#include <memory>

#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class URotate_Hardware : public CustomThreadBase
{
public:
    struct SInParam
    {
        SInParam() = default;
        SInParam(const SInParam&) = default;
        SInParam& operator=(const SInParam&) = default;
        SInParam(SInParam&&) = default;
        SInParam& operator=(SInParam&&) = default;

        CBandDataQueueBuffer* input = nullptr; // not owned
        int yDirection = 1;
        int mirrorX = 0; // carried only; the rotation does not depend on it
    };

    // Bands in the output pool: two, so that this stage and its consumer overlap.
    static constexpr int kOutputBandCount = 2;

    URotate_Hardware();
    // Stops and joins the thread, then frees the held band and the pool.
    ~URotate_Hardware() override;

    bool OneLoop() override;
    bool Prepare() override;
    // Gives held bands back to their pools.
    void Finally() override;

    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_output.get(); }

    static bool OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination);

private:
    bool Initialize();
    bool Input_Get();
    bool Judge_Complete_Flag() const;
    bool Judge_OutputBuffer();
    bool Process();
    bool Input_Release();
    bool Last_Procedure();
    bool AllocateBuffer(CBandData& band) const;
    bool CopyBand(const CBandData& source, CBandData& destination) const;
    bool CopyBand_Left2Right(const CBandData& source, CBandData& destination) const;
    bool CopyBand_Right2Left(const CBandData& source, CBandData& destination) const;
    bool OutputProcessor_Create();
    void OutputProcessor_Release();

    int m_processState = 0;
    SInParam m_inParam;
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    CBandData* m_inputBand = nullptr;
    CBandData* m_outputBand = nullptr; // taken in state 4, pushed in state 5
};
