#pragma once
// Builds, for one colour group of the current job, the chain of threads that turns the job's raster
// lines into one band stream per colour, shifted by the colour's vertical calibration:
//   source stage (the raster-file reader, or the network receiver while the print-data server's client
//   sends the job) -> dispatcher -> one colour reader per colour -> one Y-shift processor per reader.
// All job values come from the job parameters (Tessaline::PrintParam()), prepared for the colour group
// before Create.
//
// The receiver is built only for the server's current hot-folder file; any other file that is not
// complete yet gets the file reader, which follows it while its writer appends. A stage whose Create
// fails is deleted at once; the stages built before it keep running until Stop, WaitExit and the
// destructor take them down. The destructor stops every stage and deletes them consumers first, each
// joined by its own destructor, so no thread outlives what it uses.
#include <memory>
#include <string>
#include <vector>

#include "CRyxPtrQueueBuffer.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

class ColorDataReader_Base;
class SourceBandDispatcher;
class SourceBandReader;
class SourceBandReceiver;
class YShiftProcessor;

class SrcBandReader
{
public:
    struct SInParam
    {
        int bandLineCount = 0;                                       // BandHeight x SplitRes_Y of the mask
        CRyxPtrQueueBuffer<ExpandBuffer>* inputProcessor = nullptr;   // the print-data server's pool
    };

    // One file band holds at most this many bytes (all planes of its rows).
    static constexpr int64_t kReaderBandBytes_Max = 209715200;

    SrcBandReader();
    SrcBandReader(const SrcBandReader&) = delete;
    SrcBandReader& operator=(const SrcBandReader&) = delete;
    ~SrcBandReader();

    // Builds and starts the chain; false (logged "failure") at the first step that fails.
    bool Create(const SInParam& param);
    // Asks every stage to stop, from the end of the chain to its start; true.
    bool Stop();
    // Waits for every stage, from the start of the chain to its end; false when a colour reader or a
    // Y-shift processor wait fails.
    bool WaitExit();
    // True when a stage has ended without marking its output complete, so that the Y-shift outputs
    // would never complete; stage then names it ("ColorDataReader 1", ...). For the owner's wait on the
    // bands of the chain it feeds.
    bool StageFailure_Get(std::string& stage) const;
    const std::vector<YShiftProcessor*>& YShiftProcessor_list() const { return m_yShiftProcessor_list; }

    // The stages, for the owner's diagnostics and the tests.
    SourceBandReceiver* SourceBandReceiver_Get() const { return m_sourceBandReceiver; }
    SourceBandReader* SourceBandReader_Get() const { return m_sourceBandReader; }
    SourceBandDispatcher* SourceBandDispatcher_Get() const { return m_sourceBandDispatcher; }
    const std::vector<ColorDataReader_Base*>& ColorDataReader_list() const { return m_colorDataReader_list; }

    // Rows per file band: the mask's rows, cut so that one band of all planes stays within
    // kReaderBandBytes_Max, at least 1.
    static int ReaderBandLineCount(const SRipJobInfo& jobInfo, int maskRows);
    // True when the path names the print-data server's current hot-folder file.
    static bool IsCurrentClientFile(const std::wstring& jobFilePath);
    // A job file the print-data server announced whose client it serves no more: logged, the print
    // cancelled (message 18); false.
    static bool ClientGone_Cancel(const std::wstring& jobFilePath);

private:
    bool Values_Check() const;
    bool IsContentComplete() const;
    bool SourceBandReceiver_Create();
    bool SourceBandReader_Create();
    bool SourceBandDispatcher_Create();
    // One reader per colour; the reader's input record is filled in the source file, which knows it.
    bool ColorDataReader_Create();
    bool YShiftProcessor_Create();

    void SourceBandReceiver_Stop();
    void SourceBandReader_Stop();
    void SourceBandDispatcher_Stop();
    void ColorDataReader_Stop();
    void YShiftProcessor_Stop();
    bool ColorDataReader_WaitExit();
    bool YShiftProcessor_WaitExit();
    void SourceBandReceiver_Clear();
    void SourceBandReader_Clear();
    void SourceBandDispatcher_Clear();
    void ColorDataReader_Clear();
    void YShiftProcessor_Clear();

    SourceBandReceiver* m_sourceBandReceiver = nullptr;
    SourceBandReader* m_sourceBandReader = nullptr;
    SourceBandDispatcher* m_sourceBandDispatcher = nullptr;
    std::vector<ColorDataReader_Base*> m_colorDataReader_list;
    std::vector<YShiftProcessor*> m_yShiftProcessor_list;
    SInParam m_param;
};
