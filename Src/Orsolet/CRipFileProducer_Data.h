#pragma once
// Writes a synthetic test raster file without a RIP: the 48-byte header of type 0x5555, then a pattern
// band (a staircase of six horizontal lines and vertical lines every 100 mm) repeated down the whole
// image, the same in all four colour planes. With the defaults the file is 482,100,312 bytes, written
// from the band through the stream's buffer, never held in memory.
#include <array>
#include <iosfwd>
#include <memory>
#include <string>

#include "CustomThreadBase.h"
#include "RipFileFormats.h"

class CBandData;

class CRipFileProducer_Data : public CustomThreadBase
{
public:
    CRipFileProducer_Data();
    // Stops and joins the thread, then frees the bands and closes a file still open.
    ~CRipFileProducer_Data() override;

    // Stores the path and starts the thread "CRipFileProducer_Data"; false with "failure" when it
    // does not start.
    bool Create(const std::wstring& path);
    // Usage writes "test.prn" in the start folder, Create_Rip_File "dump/test.prn" there (the folder is
    // not created); each waits for the end. Always true.
    static bool Usage();
    static bool Create_Rip_File();

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- test hooks ----
    // The Height of every producer made afterwards (the header's, and so the file's), for tests that
    // need not write the whole default file; 0 or less restores the default. Production never sets it.
    static void Height_Test_Set(int height);
    // Puts a band into further slot 1 to 4 (null empties it), the per-colour sources of
    // WriteRip_Content_Custom_1, which nothing else fills.
    void FurtherBand_Test_Set(int slot, std::unique_ptr<CBandData> band);

private:
    friend struct CRipFileProducer_Data_TestAccess;

    bool RipFile_create();
    bool do_RipFile_create();
    bool WriteRip_Header();
    bool GenerateSrcBand();
    bool WriteRip_Content_1();
    bool WriteRip_Content_2();
    bool WriteRip_Content_3();
    bool WriteRip_Content_4();
    bool WriteRip_Content_5();
    bool RipFile_release();
    // Closes and deletes the stream; a failed close is reported (when report is set) and gives false.
    bool do_RipFile_release(bool report);
    bool Last_Procedure();

    // Not called by the state machine; none changes the state.
    // A one-line source band, every byte 0xFF.
    bool GenerateSrcBand_Common();
    // A source band of the whole image: its middle line set, and single pixels every 10 mm (odd pitch).
    bool GenerateSrcBand_Grid();
    // Height image lines from the further slots, planes from slots 2, 1, 3 and 4, line y of a slot
    // being its line (y mod the height of slot 1). An empty slot, or a band with fewer lines than
    // slot 1's or shorter lines than the header's: "failure".
    bool WriteRip_Content_Custom_1();

    // One write to the stream; a failure logs "failure" with the path and the system's error text.
    bool Stream_Write(const void* data, size_t bytes, const char* what);
    // The line alignment of every band, in bytes.
    int LineAlignBytes_Get() const { return (m_lineAlignBits + 7) / 8; }

    int m_processState = 0;
    std::unique_ptr<CBandData> m_srcBand;
    std::array<std::unique_ptr<CBandData>, 4> m_furtherBands;
    std::wstring m_path;
    std::unique_ptr<std::ofstream> m_stream;
    int m_headerType = ERipFileHeadType_0x00005555;
    SRipFileHeadInfo_0x00005555_1 m_header{};
    int m_lineAlignBits = 16;
};
