#pragma once
// The one watch on a board that stops answering, shared by the job senders' steps, their band-command
// thread and the motion procedures. A step that retries or waits on the board opens a watch when it
// starts to wait, notes every successful board read of its own, and asks Answering() once per round.
// When no read of its own succeeded for ProbeInterval_ms, the watch reads the board itself (at most
// once per ProbeInterval_ms): on the packet link the channel's band-command queue state, on a USB link
// the link flag and the main board's link byte. A board that answers, whatever it answers (a full
// queue, motors busy), keeps the step's retries going. Once the board has been silent for the silence
// limit (BoardSilence_ms unless given), Answering() is false and stays false: the step gives up
// whatever its retry rule. All times are CTiberonClock time. One watch serves one thread.
#include <cstdint>

class BoardWatch
{
public:
    static constexpr uint32_t ProbeInterval_ms = 1000;
    // Clock time without a successful board read after which a step that retries or waits on the board
    // gives up ("board not answering").
    static constexpr uint32_t BoardSilence_ms = 10000;

    // Silence limit BoardSilence_ms; probes on data channel 0.
    BoardWatch();
    BoardWatch(int channel, uint32_t silence_ms);

    // Starts a watch: the board counts as heard now. A watch already open is restarted.
    void Begin();
    // Ends the watch (the step got what it waited for); the next Answering() opens a new one.
    void End();
    bool IsOpen() const { return m_open; }

    // A board read of the step's own succeeded (opens the watch when it was not open).
    void Read_Succeeded();
    // One round of the step's retry or wait. Opens the watch when it was not open, probes the board when
    // nothing was heard for ProbeInterval_ms and no probe was made within that time, and tells whether
    // the board was heard within the silence limit. Past the limit the board is asked once more unless a
    // probe that failed already ended past it; false from then on. The caller logs "board not answering"
    // and gives up.
    bool Answering();

    // Channel whose queue state the probe reads.
    void Channel_Set(int channel) { m_channel = channel; }
    uint32_t Silence_ms() const { return m_silence_ms; }
    // Clock time since the board was last heard (0 while the watch is not open).
    int64_t SilentFor_ms() const;
    // Probes made since construction (for tests and logs).
    uint32_t ProbeCount() const { return m_probeCount; }

private:
    bool Probe();

    int m_channel = 0;
    uint32_t m_silence_ms = 0;
    bool m_open = false;
    bool m_gaveUp = false;
    int64_t m_lastHeard_ms = 0;
    int64_t m_lastProbe_ms = 0;
    // When the last probe's answer (or its reply time-out) came.
    int64_t m_lastProbeEnd_ms = 0;
    uint32_t m_probeCount = 0;
};
