#pragma once
// Hands one band of a print job to the main board of the packet generation: checks that the
// carriage's travel for the band stays inside 0 to the X limit, waits for room in the channel's
// band-command queue and sends the band command (board command 34). One object serves one band.
//
// States: 1 start, 2 X travel check (outside: bus message 20, then 6), 3 queue check, 4 board record,
// 5 send (a refused command is sent again on the next loop), 6 end.
//
// Outcome (CustomSuccess_Get once the thread has ended): true when the band was sent, refused for its
// X travel (sending it again would not help) or met the USB family, whose queue check always reads
// full and which takes no band command; false when the link was lost, the queue stayed full past
// QueueFullBound_ms (polled every QueuePoll_ms), or the thread was stopped before the band went out.
#include <cstdint>
#include <memory>

#include "BandEnums.h"
#include "MotionThread.h"

struct SBandInfo_Board;

// The band record of one board channel that the job senders build (nine 32-bit fields).
struct SBandInfo_PrintData
{
    int32_t channel = 0;
    int32_t index = 0;
    int32_t frameCountOfFire = 0;
    int32_t fireCount = 0;
    EScanDirection_X xDir = EScanDirection_X::None;
    int32_t xStartPos = 0;  // X pixels: the low end of the printed part
    int32_t speed = 0;
    int32_t yStep = 0;      // signed, Y motor pulses
    float progress = 0.0f;  // percent; copied, not used here
};

class CPrint_Band : public CMotionThread
{
public:
    struct SInParam
    {
        int32_t channelCount = 0;          // board channels of the machine; not used by the band step
        int32_t xAccDis_pixel = 0;         // carriage run-up before and after the printed part
        int32_t xLimitPosition_pixel = 0;  // the carriage stays within 0 to this
        int32_t freqDiv = 0;               // X pixels per fire
    };

    static constexpr uint32_t QueuePoll_ms = 100;
    static constexpr uint32_t QueueFullBound_ms = 5000;

    CPrint_Band();
    ~CPrint_Band() override;

    bool Create(const SInParam& input, const SBandInfo_PrintData& band);

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    bool CheckParam();
    bool Judge_BandCmdQueue();
    bool Prepare_BandInfo_Board();
    bool Process();
    bool Last_Procedure();

    int32_t m_processState = 0;
    SInParam m_inParam{};
    SBandInfo_PrintData m_band{};
    std::unique_ptr<SBandInfo_Board> m_bandBoard;  // the board's band command, filled in state 4
    int64_t m_queueDeadline_ms = -1;  // clock time the queue may stay full until; -1 before the first check
};
