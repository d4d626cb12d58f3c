#pragma once
// Worker that merges two raster jobs of equal geometry into one whose planes are Job_1's followed by
// Job_2's, written to a file or streamed to the print-data server on the local machine. Progress
// (message 5) and problems (message 6) go to the message bus.
//
// Output: Job_1's header with ColorCount = Job_1's + Job_2's and BytesPerLine = B (Width x BitsPerPixel
// bits rounded up to 16 bytes; for 0x18022502 the reader's corrected bit depth, also written at offset
// 40), then Height lines of Job_1's planes and Job_2's planes, each B bytes, zero-padded.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "CBandData.h"
#include "CustomThreadBase.h"

class CRipParser_Base;

struct SMergeRipParam
{
    std::wstring Job_1_FilePath;
    std::wstring Job_2_FilePath;
    std::wstring Output_FilePath; // used only when not sending to the server
    bool IsSendToServer = false;
};

class CMergeRipFile_Processor : public CustomThreadBase
{
public:
    CMergeRipFile_Processor();
    ~CMergeRipFile_Processor() override;

    // Checks that both jobs exist, copies the request and starts the thread.
    bool Create(const SMergeRipParam& param);

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    struct SConnection; // the I/O context and the client socket, kept out of this header

    bool Initialize();
    bool Check_Param();
    bool Write_HeaderInfo();
    bool Write_LineData();
    bool Last_Procedure();
    bool Output_Data(const void* data, int length);
    bool Connect_Server();
    void ClientSocket_Close();
    void ClientSocket_Relase();

    int32_t m_processState = 0;
    SMergeRipParam m_param;
    std::unique_ptr<CRipParser_Base> m_job1;
    std::unique_ptr<CRipParser_Base> m_job2;
    int32_t m_lineCount = 0;
    CBandData m_band;
    std::unique_ptr<std::ofstream> m_out;
    std::unique_ptr<SConnection> m_connection;
};
