#pragma once
// Static services for tools: reader shortcuts, the band-split run (one colour plane of a file cut
// into bands written as debug images), and test raster generation.
#include <string>

#include "RipFileFormats.h"

class CRipParser_Base;

class Ostraval
{
public:
    // A reader for the path (owned by the caller, given back through Close), or null.
    static CRipParser_Base* Open(const wchar_t* path);
    static bool Close(CRipParser_Base*& reader);
    // The reader's job record of the file, as the header gives it.
    static bool JobInfo_Get_ByPath(const wchar_t* path, SRipJobInfo& jobInfo);

    // Starts the band-split run; refused while a processor is still held (stop it first).
    static bool ParserRipFile_Start(const wchar_t* path, int ripColorIndex, int oneBandHeight);
    // Stops and frees the held processor. False (the processor stays held) when its thread does not
    // end within the wait; the processor is never freed while its thread runs.
    static bool ParserRipFile_Stop();
    static bool ParserRipFile_IsRunning();
    static bool ParserRipFile_WaitExit(unsigned int milliseconds);

    // The 48-byte 0x6D626F71 header of a job record.
    static bool RipJobInfo_2_RipFileHeadInfo_0x6D626F71(const SRipJobInfo& jobInfo, SRipFileHeadInfo_0x6D626F71& header);
    // A copy of the source with a vertical line at pixel column 177 in every plane (0x6D626F71 format,
    // lines padded to 16 bytes).
    static bool Test_Rip_Add_Line(const std::wstring& sourcePath, const std::wstring& targetPath);
    // The source at double width, each plane line followed by its mirror image (0x6D626F71 format).
    static bool Test_Rip_Add_Mirror(const std::wstring& sourcePath, const std::wstring& targetPath);
    // Creates or empties the target.
    static bool Test_Rip_Generate(const std::wstring& targetPath);
};
