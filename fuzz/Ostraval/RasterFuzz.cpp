// Arbitrary bytes as a raster file: through the factory, the holder and a full read of every plane
// in both directions and of all planes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CAutoRipParser.h"
#include "CBandData.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "ExpandBuffer.h"

namespace
{
// In the working folder, a fresh one that scripts/fuzz and the seed replay's test remove afterwards.
const std::filesystem::path& Fuzz_Path()
{
    static const std::filesystem::path path =
        std::filesystem::current_path() / ("fuzz_raster_" + std::to_string(getpid()) + ".prt");
    return path;
}

void Reader_Exercise(CRipParser_Base& reader)
{
    const SRipJobInfo& job = reader.JobInfo();
    reader.IsContentComplete();
    // Bound the work per input; the readers refuse what does not fit anyway.
    const int lines = job.Height < 64 ? job.Height : 64;
    CBandData band;
    for (int plane = 0; plane < job.ColorCount && plane < 8; ++plane)
    {
        reader.CurLineIndex(0);
        reader.BandData_Read_Forward(plane, lines, band);
        reader.BandData_Read_Backward(plane, lines, band);
    }
    reader.Seek_2_Color(0);
    reader.CurLineIndex(0);
    reader.AC_BandData_Read_Forward(lines, band);
    reader.AC_BandData_Read_Backward(lines, band);
    ExpandBuffer buffer;
    reader.CurLineIndex(0);
    reader.AC_BandData_Read_Forward_try(lines);
    reader.AC_BandData_Read_Forward(lines, buffer);
    reader.FileHeaderInfo_Get(buffer);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(Fuzz_Path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    if (CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(Fuzz_Path().wstring()))
    {
        Reader_Exercise(*reader);
        CRipParser_Factory::RipParser_Release(reader);
    }
    CAutoRipParser holder;
    if (holder.Open(Fuzz_Path().wstring()))
        Reader_Exercise(holder.ParserPlug_Get());
    return 0;
}
