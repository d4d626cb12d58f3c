#pragma once
// Source stage of a colour group read from a raster file ("SourceBandReader"): packs the rows of the
// job's printed area into source bands, each image row as one line per colour plane of the file in
// the file's plane order. Applies the copies and intervals in X and Y, reads the region from its first
// row down (forward) or from its last row up (backward), and while reading forward follows a file that
// is still being written ("Wait Rip File Data..." every 100 ms until the rows are there).
//
// The second band and later ones are read once the first band's hold is off (CFirstBandHold).
//
// Source bands are read-only downstream: a pooled band of unchanged geometry is refilled without a new
// zero fill (its bytes outside the copies are still zero; blank rows are cleared).
//
// A region that starts on a byte of the file's lines is read straight into the band's rows (one
// scattered read per band piece; the bits behind the region in its last byte are cleared, further
// copies in X are placed from the first); any other region is read into a buffer and placed bit by bit.
//
// Refused by Create: a layout outside the file's image (region start below 0, region past the width or
// the height, negative intervals or copy counts) and a printed width or one band that does not fit an
// int. A copy count, region width or region height of 0 gives no band and the complete flag at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CustomThreadBase.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

class CRipParserPlug_Base;

class SourceBandReader : public CustomThreadBase
{
public:
    struct SInParam
    {
        std::wstring jobFilePath;
        int bandLineCount = 0; // most image rows per band, at least 1
        SCopyRegionConfig_Pixel copyRegion;
        int yPrintDirection = 1; // 1 positive, 2 negative
        bool mirror_Y = false;
    };

    // Bands in the output pool: one. The dispatcher lends it to the colour readers, and it comes back to
    // be refilled once they have made their colours' bands of it.
    static constexpr int kPoolBandCount = 1;
    // The job's first band, read straight in, is read in up to this many pieces at once, each on a
    // thread with a reader of its own on the file: nothing downstream runs yet, so the cores are free,
    // and that read is the first step of the road's first band. Later bands are read on this thread.
    static constexpr int kFirstBandReadParts = 8;

    SourceBandReader();
    // Stops and joins the thread before the pool, the file and a held band go; a thread still running
    // after 5000 ms is logged and joined all the same.
    ~SourceBandReader() override;

    // Opens the file, checks the layout, makes the output pool and starts the thread; false (logged)
    // without a thread otherwise.
    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_outputProcessor.get(); }
    const SInParam& SourceBandReaderParam_Get() const { return m_param; }
    bool IsForward() const { return m_isForward; }
    int PrintWidth() const { return m_printWidth; }
    // Threads that read rows of the job's first band (1 when it was read on this stage's thread alone);
    // read it once the first band is out.
    int FirstBand_ReadThreads() const { return m_firstBandThreads; }

    // Also ends a wait before the second band (CFirstBandHold).
    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Places the rows of `source` (lines of srcBytesPerLine bytes, ColorCount lines per row) into the
    // band from image row rowOffset on: the region of each line copyCount_X times, copyInterval_X
    // pixels apart. Exposed for the benchmark.
    static bool AC_Assign_2_BandData(const uint8_t* source, int64_t srcBytesPerLine, int64_t srcLines,
                                     const SCopyRegionConfig_Pixel& layout, int colorCount, int64_t rowOffset,
                                     CBandData& band);

private:
    struct SPlugRelease
    {
        void operator()(CRipParserPlug_Base* plug) const;
    };

    bool Init_Param(const SInParam& param);
    bool Init_JobInfo();
    bool Layout_Check() const;
    bool Create_OutputProcessor();
    bool Seek(int line);

    int RestLineCount_CurCopy_Forward() const;
    int RestLineCount_CurCopy_Backward() const;
    int RestLineCount_CurBand(int rest) const;
    int BandRowCount() const { return m_curBand->Height() / m_jobInfo.ColorCount; }

    // Makes the current band `rows` rows high, zero outside the copies of its rows.
    bool Band_Prepare(int rows);
    // Reads n image rows straight into the current band from row rowOffset on (downwards or upwards)
    // and finishes their lines; false when the rows cannot be read.
    bool Rows_Read_Direct(int n, bool forward, int rowOffset);
    // As Rows_Read_Direct's read, in `parts` pieces at once; the file is left where the whole read
    // leaves it, or where it was when a piece fails.
    bool Rows_Read_Parts(int n, bool forward, int parts, uint8_t* rows, int64_t bytes);
    // The region's lines as the band wants them: the file's bits behind the region cleared, the
    // further copies in X placed from the first.
    bool Lines_Finish(uint8_t* rows, int64_t lines) const;
    void BlankRows_Clear(int rowOffset, int rows);
    bool OneBand_Forward_InitParam();
    void OneBand_Forward_Judge();
    // 1 rows placed, 0 rows not in the file yet, -1 failure.
    int OneBand_Forward_Read();
    // Rows not in the file yet: false (and the print cancelled) once the file has not grown for the
    // server's read time-out, so that a writer gone for good holds no print for ever.
    bool FileWait_Go_On();
    bool OneBand_Backward_Begin();
    bool Copy_Finished();
    bool Process();

    int m_processState = 0;
    SInParam m_param;
    CBandData* m_curBand = nullptr;
    std::unique_ptr<CBandDataQueueBuffer> m_outputProcessor;
    std::unique_ptr<CRipParserPlug_Base, SPlugRelease> m_ripPlug;
    int m_copyRestCount = 0;
    int m_bandIndex = 0;
    bool m_isForward = true;
    bool m_layoutEmpty = false;
    int m_curLineIndex = 0;
    int m_blankLineCount = 0;
    int m_printWidth = 0;
    SRipJobInfo m_jobInfo{};
    int m_copyRestLineCount = 0;
    int m_bandRestLineCount = 0;
    // The wait for rows still to be written: since when the file has held this many bytes (-1: no wait).
    int64_t m_fileWaitSince_ms = -1;
    int64_t m_fileWaitSize = -1;
    ExpandBuffer m_readBuffer;
    CBandData m_readBand;
    // The straight read: the region's bytes of a file line, from which byte, and the mask that keeps
    // the region's bits of the last one.
    bool m_direct = false;
    bool m_budgetOpen = false; // this reader opened the road's budget for its job
    bool m_holdOpen = false;   // and the first band's hold
    int64_t m_directSkip = 0;
    int64_t m_directTake = 0;
    uint8_t m_directLastMask = 0xFF;
    // The first band's further readers on the file (one a piece but the last, which this stage's own
    // reader reads), opened on the first read in pieces and closed once the first band is out.
    std::vector<std::unique_ptr<CRipParserPlug_Base, SPlugRelease>> m_partPlugs;
    int m_firstBandThreads = 0;
};
