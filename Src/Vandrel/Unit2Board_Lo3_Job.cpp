/*
 * Interleaves the input bands into frames of 16-bit slots, one slot per unit id. The lines between
 * the empty ones give the byte count per band, that count gives the frames and the board length,
 * and Interleave_Bands of the base class then copies the bands in, starting at the first frame.
 */
#include "Unit2Board_Lo3_Job.h"

#include <limits>

#include "CCustomBoostLog.h"
#include "CPrintUnitDataMap_Base.h"

Unit2Board_Lo3_Job::Unit2Board_Lo3_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Job(dotSizeMode) {}

Unit2Board_Lo3_Job::~Unit2Board_Lo3_Job()
{
    Thread_End();
}

bool Unit2Board_Lo3_Job::GenerateBandData()
{
    KLOG_SCOPE();
    if (m_outputBand == nullptr || m_dataMap == nullptr || m_inputBands.empty() || m_inputBands.front().first == nullptr)
    {
        KLOG(Error) << "failure: no board band, data map or input band";
        return false;
    }
    CBandData& board = *m_outputBand;
    WhiteBandSet_PlaceWhole(board);
    const CBandData& first = *m_inputBands.front().first;
    const int64_t frameWidth = m_dataMap->DataFrameWidth();
    const int64_t fireCount = int64_t(first.Height()) - board.emptyPixel_end() - board.emptyPixel_start();
    const int64_t b = fireCount * first.BytesPerLine();
    if (fireCount < 0 || frameWidth < 1 || b > std::numeric_limits<int>::max())
    {
        KLOG(Error) << "failure: fire count " << fireCount << " (height " << first.Height() << ", empty lines "
                    << board.emptyPixel_start() << ", " << board.emptyPixel_end() << "), frame width " << frameWidth;
        return false;
    }
    // An odd byte count needs one more frame for its last byte: 7 bytes make 3 pairs and 4 frames,
    // so with 16 slots the board band is 2 * 16 * 4 = 128 bytes.
    const int64_t pairs = b / 2;
    const int64_t frames = b % 2 == 0 ? pairs : pairs + 1;
    if (!BoardLength_Set(board, 2 * frameWidth * frames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    board.fireCount(int(fireCount));
    // Every band, also those marked empty, into the slot of its unit id.
    std::vector<SInterleaveBand> bands;
    // A null band gets slot -1, which Interleave_Bands refuses.
    for (const InputPair& pair : m_inputBands)
        bands.push_back({pair.first, pair.first != nullptr ? pair.first->UnitId() : -1, false});
    if (!Interleave_Bands(bands, b, int(frameWidth), frames, false, board))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
