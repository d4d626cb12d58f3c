#pragma once
// Second thread of a colour's pass split ("YPassProcess"): gathers a window of WindowHeight lines from
// the layout's bands, cuts it into N Y-pass bands (window line i goes to band i mod N, line i / N) under
// the mask rows of the next mask position (row i over window line i, repeated across the line every
// MaskBytesPerLine bytes), gives each band its Y position and hands it on; the window then slides by
// one input band. Lines past the window's last whole group of N stay unwritten.
//
// YOffset of output band n (Y pass r) = (n / N) * BandHeight + PassOffset_Y[r]
//   + job-start empty lines / SplitRes_Y + WindowHeight - PassOffset_Base;
// a band at or past the virtual job height goes back to the pool (logged) instead of on. The job's first
// window is cut in parts of its lines on threads beside the stage's own (FirstBandParts).
// No band is taken before the job-start empty line count is published. A source band whose width,
// bits per pixel, alignment or bytes per line differ from its window's first fails the step.
//
// A source band is either a band with bytes of its own or a view of the layout's ring (PassRing): its
// lines are then read row by row from the ring, across the ring's wrap, for as long as it is held.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CustomThreadBase.h"

class CMaskData_Base;
class PassRing;

class YPassProcess : public CustomThreadBase
{
public:
    struct SInParam
    {
        CBandDataQueueBuffer* input = nullptr;
        CMaskData_Base* maskData = nullptr;
        int virtualJobHeight = 0;
        uint8_t yAxisFlag = 0;
        int stepMode = 0;
        std::vector<std::vector<int>> miniStepTable;
        const PassRing* ring = nullptr; // the ring the source bands may be views of
        // The Y-pass threads that work at once (one per colour): the first window's parts share the
        // cores among them. firstBandParts > 0 sets the parts instead (1 to FirstBandParts::kMost).
        int stageThreads = 1;
        int firstBandParts = 0;
    };

    YPassProcess();
    // Stops and joins the thread first (a thread still running after 5000 ms is logged and joined all
    // the same), then lets go of the bands it holds.
    ~YPassProcess() override;

    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_output.get(); }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // The parts the job's first window was cut in (0 before it); read it while the thread does not run.
    int FirstBandParts_Get() const { return m_firstBandParts; }

    struct SFootprint
    {
        int64_t bands = 0;
        int64_t bytes = 0;
    };
    // Band objects and bytes of its pool (the bands made so far); read it while the thread does not run.
    SFootprint Footprint_Get() const;

private:
    bool OutputProcessor_Create();
    bool Initialize();
    bool Wait_job_start_empty_line_count();
    int Input_Get();
    bool Judge_Complete_Flag() const;
    bool OutputBuffer_Get();
    bool AllocateOutputBuffer();
    bool Process();
    bool ProcessAllSourceBand();
    // Line line of a source band, in its own bytes or the ring's.
    struct SLines
    {
        const uint8_t* bytes = nullptr; // a band's own lines, null for a view
        const PassRing* ring = nullptr;
        int64_t first = 0; // a view's first ring row
        int64_t bytesPerLine = 0;
        const uint8_t* Line(int64_t line) const;
    };
    // Writes window lines [from, to) of the source band whose first window line is firstLine, with
    // maskLine as the part's own mask line.
    void ProcessOneSourceBand(const CBandData& band, const SLines& lines, int64_t firstLine, int64_t from,
                              int64_t to, const uint8_t* maskRows, std::vector<uint8_t>& maskLine);
    // False (logged) when a band's lines cannot be read: its geometry does not fit its bytes or the ring.
    bool Lines_Get(const CBandData& band, SLines& lines) const;
    // Zeroes the Y pass rows of window lines [from, to) (lines past the last whole group excluded).
    void WindowLines_Clear(int64_t from, int64_t to);
    // True when a source band can be read into its window (logged otherwise).
    bool SourceBand_Check(const CBandData& band, SLines& lines) const;
    bool OutputData();
    bool Input_Release_FirstSourceBand();
    void ReleaseInput();
    void ReleaseOutput();

    int m_processState = 0;
    SInParam m_inParam;
    CMaskData_Base* m_maskData = nullptr;
    int m_yResPass = 0;
    int m_positionIndex = -1;
    std::deque<CBandData*> m_sourceList;
    int64_t m_heldLines = 0;
    int64_t m_windowLines = 0;
    int m_emptyLineCount = 0;
    std::vector<CBandData*> m_yPassList;
    int m_outputCounter = 0;
    int m_colorIndex = -1;
    std::vector<uint8_t> m_maskLine; // one mask row repeated, a whole number of rows long
    int m_windowsCut = 0;
    int m_firstBandParts = 0;
    std::unique_ptr<CBandDataQueueBuffer> m_output;
    std::vector<CBandData*> m_outputBands; // the bands its pool made, owned by m_output
};
