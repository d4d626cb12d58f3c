#pragma once
// Writes a test raster file without a RIP: the 84-byte "KRWE" header, then one band of eight digit
// texts interleaved so that each cell of a 2-column by 4-line pattern shows its own digit, shown in each
// colour plane alone and then in all four planes.
#include <cstdio>
#include <string>

#include "CBandData.h"
#include "CustomThreadBase.h"
#include "RipFileFormats.h"

namespace ripfile_producer
{
struct TextProducer_Loop;
}

class CRipFileProducer : public CustomThreadBase
{
public:
    CRipFileProducer();
    // Stops and joins the thread, then closes a file still open.
    ~CRipFileProducer() override;

    // Stores the path and starts the thread "CRipFileProducer"; false with "failure" when it does not start.
    bool Create(const std::wstring& path);
    // Writes "dump/test.prn" in the start folder (the folder is not created) and waits for the end.
    // Always true.
    static bool Usage();

    bool OneLoop() override;
    bool Prepare() override;

private:
    friend struct CRipFileProducer_TestAccess;
    friend struct ripfile_producer::TextProducer_Loop;

    bool OpenRipFile();
    bool GenerateTextBand();
    bool WriteRip_Header();
    bool WriteRip_Content_1();
    bool WriteRip_Content_2();
    bool WriteRip_Content_3();
    bool WriteRip_Content_4();
    bool WriteRip_Content_5();
    // Closes the file (a failed close is a failure: the file may be short) and stops the thread.
    bool CloseRipFile();

    // Every image line of one section: the text line in plane textPlane (all four for -1), zeros in
    // the others; then state nextState.
    bool WriteRip_Content(int textPlane, int nextState);
    // One block write; a short write logs "failure" with the path and the system's error text.
    bool File_Write(const void* data, size_t bytes, const char* what);

    // The decimal text of number, count times in a row (a leading minus for a negative number).
    static bool int_2_str(int number, int count, std::wstring& text);
    // Column interleave: pixel j of first's line i is output pixel 2j, of second's pixel 2j + 1;
    // width twice the narrower, height the lower. Different bits per pixel: "failure".
    static bool bandData_combine_horizontal(const CBandData& first, const CBandData& second, CBandData& out);
    // Line interleave: line i of band k is output line 4i + k; width the narrowest, height four times
    // the lowest. Different bits per pixel, or a band with shorter lines than the output's: "failure".
    static bool bandData_combine_vertical(const CBandData& band1, const CBandData& band2, const CBandData& band3,
                                          const CBandData& band4, CBandData& out);

    int m_processState = 0;
    CBandData m_textBand;
    std::wstring m_path;
    FILE* m_file = nullptr;
    SRipFileHeadInfo_QH_0x4557524B_1 m_header{};
};
