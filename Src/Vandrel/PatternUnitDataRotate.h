#pragma once
// A stage for pattern unit data: takes each unit band of its input pool and holds it while its owner
// turns it a quarter into a 1-bit band (one line per bit of a pixel column) and copies the turned lines
// into an output band; passes the end of the stream on to an output pool of its own. For pattern
// producers outside the print road.
#include <memory>

#include "BandEnums.h"
#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class CPatternUnitDataRotate : public CustomThreadBase
{
public:
    static constexpr int kOutputBandCount = 10;

    CPatternUnitDataRotate() = default;
    ~CPatternUnitDataRotate() override;
    CPatternUnitDataRotate(const CPatternUnitDataRotate&) = delete;
    CPatternUnitDataRotate& operator=(const CPatternUnitDataRotate&) = delete;

    bool OneLoop() override;
    bool Prepare() override;

    bool Create(CBandDataQueueBuffer* input, EScanMode_X scanMode, EScanDirection_X scanDir);
    bool Create_OutputProcessor();
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_outputProcessor.get(); }
    void Clear_OutputProcessor();

    // Turn the held input band clockwise (positive) or anticlockwise (negative) into a 1-bit band.
    // False without a held band or when the turn fails; depths other than 1 and 2 turn nothing.
    bool Rotate_Positive();
    bool Rotate_Negative();
    // Copy every turned line into consecutive lines of `output`, from line `start` (left to right) or
    // `start` x the input's bits per pixel (right to left). False, writing nothing, when there is no
    // turned band (or, right to left, no held input band) or `output` lacks the lines or the bytes.
    bool CopyOneOutput_Left2Right(CBandData& output, int start);
    bool CopyOneOutput_Right2Left(CBandData& output, int start);
    bool Release_Input_Internal();
    // Hands the stage a band to hold outside its loop, for a producer that drives the operations
    // itself without starting the thread; the stage owns it. False when one is held already.
    bool Input_Take(CBandData* band);
    CBandData* CopyOneBand(int index);

    // The turned band; null when none is held.
    const CBandData* RotatedBand_Get() const { return m_rotatedBand.get(); }
    EScanMode_X ScanMode_Get() const { return m_scanMode; }
    EScanDirection_X ScanDir_Get() const { return m_scanDir; }

private:
    bool Rotate(bool positive);
    bool Copy_Lines(CBandData& output, int firstLine, bool forward);
    bool Input_Get();
    bool Input_Release();
    bool Rotate_Release();

    int m_processState = 1;
    CBandDataQueueBuffer* m_inputProcessor = nullptr;
    std::unique_ptr<CBandDataQueueBuffer> m_outputProcessor;
    EScanMode_X m_scanMode = EScanMode_X(0);
    EScanDirection_X m_scanDir = EScanDirection_X::None;
    CBandData* m_inputBand = nullptr;
    std::unique_ptr<CBandData> m_rotatedBand;
    int m_rotateKind = 0;
};
