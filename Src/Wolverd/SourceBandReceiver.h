#pragma once
// Network source band receiver ("SourceBandReceiver"): the source stage of a colour group's chain
// while the print-data server's client still sends the job. It takes the job header the server
// received and packs the server's received lines, in arrival order, into source bands laid out as the
// file reader's (rows of colour-count lines, planes in the header's order), bandLineCount rows each
// and the last band the rest. Whatever ends it, its Finally closes the client connection.
//
// The server's pool is kept alive by a share held from Create to the destructor. Every copied line
// takes min(header's, band's bytes per line) bytes and the band line from its last pixel on is
// cleared, so a client's padding never becomes ink. A header with a width below 1, a colour count
// outside 1 .. 80, a depth other than 1 or 2 or fewer bytes per line than its pixels need stops the
// receiver before any band.
#include <cstdint>
#include <memory>

#include "CBandDataQueueBuffer.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

class SourceBandReceiver : public CustomThreadBase
{
public:
    struct SInParam
    {
        int bandLineCount = 0;                                   // most image rows per band
        CRyxPtrQueueBuffer<ExpandBuffer>* inputProcessor = nullptr; // the server's pool; not owned
    };

    static constexpr int kOutputBandCount = 2;
    // One band's bytes stay within this (rows per band are cut to fit, at least one row).
    static constexpr int64_t kBandBytes_Max = 200LL * 1024 * 1024;

    SourceBandReceiver();
    // Stops and joins the thread, then gives a held buffer back to the server's pool and frees the
    // own pool.
    ~SourceBandReceiver() override;

    // Copies the input, takes the server's pool share (none, or one that is not inputProcessor,
    // fails), makes the own pool and starts the thread; false (logged "failure") on any failure.
    bool Create(const SInParam& param);
    CBandDataQueueBuffer* OutputProcessor_Get() { return m_outputProcessor.get(); }
    // The header values the bands are made from: width at least 1, 1 .. 80 colours, 1 or 2 bits per
    // pixel, bytes per line at least what the pixels need; false logs "failure" with the values.
    static bool Header_Check(const SRipFileHeadInfo_QH_0x4557524B_1& header);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Create_OutputProcessor();
    bool GetJobInfo();
    // 1 a band is ready, 0 none free yet, 2 every row is out; -1 failure.
    int Prepare_OutputBuffer();
    bool GetInputData();
    bool Process();
    bool InputBuffer_GiveBack();

    int m_processState = 0;
    SInParam m_param;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> m_serverPool;
    std::unique_ptr<CBandDataQueueBuffer> m_outputProcessor;
    int64_t m_doneLineCount = 0;
    SRipFileHeadInfo_QH_0x4557524B_1 m_headerInfo{};
    int m_rowsPerBand = 0;
    CBandData* m_curBand = nullptr;
    int m_bandFillLineCount = 0;
    ExpandBuffer* m_inputBuffer = nullptr;
    int m_inputLineIndex = 0;
};
