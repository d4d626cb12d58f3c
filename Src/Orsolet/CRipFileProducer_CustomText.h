#pragma once
// Writes a test raster file of the kind CRipFileProducer writes (84-byte "KRWE" header, the text band in
// each colour plane alone and then in all four), whose picture is one block of text lines in large type.
#include <iosfwd>
#include <memory>
#include <string>

#include "CustomThreadBase.h"
#include "RipFileFormats.h"

class CBandData;
namespace ripfile_producer
{
struct TextProducer_Loop;
}

class CRipFileProducer_CustomText : public CustomThreadBase
{
public:
    CRipFileProducer_CustomText();
    // Stops and joins the thread, then frees the band and closes a file still open.
    ~CRipFileProducer_CustomText() override;

    // Stores the path and starts the thread "RipFileProducer"; the result of the start.
    bool Create(std::wstring path);
    // Writes "test.prt" in the start folder and waits for the end. Always true.
    static bool Usage();

    bool OneLoop() override;
    bool Prepare() override;

private:
    friend struct CRipFileProducer_CustomText_TestAccess;
    friend struct ripfile_producer::TextProducer_Loop;

    // Creates the stream and opens the path; a path that cannot be opened fails at the header.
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

    // The text of the picture: five lines, four times over.
    static std::wstring Text_Get();
    // Every image line of one section: the band line in plane textPlane (all four for -1), zeros in
    // the others; then state nextState.
    bool WriteRip_Content(int textPlane, int nextState);
    // One write to the stream; a failure logs "failure" with the path and the system's error text.
    bool Stream_Write(const void* data, size_t bytes, const char* what);

    int m_processState = 0;
    std::unique_ptr<CBandData> m_textBand;
    std::wstring m_path;
    std::unique_ptr<std::ofstream> m_stream;
    SRipFileHeadInfo_QH_0x4557524B_1 m_header{};
    int m_openError = 0; // errno of an open that failed, for the report at the header
};
