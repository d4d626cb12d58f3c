// JPEG through libjpeg-turbo's libjpeg API over the open file. Colour images decode to blue-first
// 3-byte pixels and greyscale to 1-byte pixels, as the platform decoder laid them out; CMYK (and YCCK,
// which the library turns into CMYK) to 3-byte pixels, blue = 255 - min(255, Y + K), green from M,
// red from C, the inks inverted first when an Adobe marker is present.
//
// The library reports errors through a handler that must not return: it leaves by longjmp. So every
// library call runs inside HotJpeg_Run, which holds no C++ object (no destructor can be skipped), and
// every callback the library makes is plain C-style code. What the converter does with the rows runs
// in the sink's functions, which return normally and throw nothing.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "CCustomBoostLog.h"
#include "CHotImage.h"
#include "CHotImageSource.h"

namespace
{
struct SHotJpegError
{
    jpeg_error_mgr pub; // first: the library's pointer to it is ours
    std::jmp_buf jump;
    int warnings;
    char firstWarning[JMSG_LENGTH_MAX];
    char error[JMSG_LENGTH_MAX];
};

struct SHotJpegProgress
{
    jpeg_progress_mgr pub; // first
    int scansMax;
    // While the library takes in the scans of a multi-scan image (inside jpeg_start_decompress, which
    // reads the whole file), the stop is asked at every report, so that a stop does not wait for it.
    int absorbing;
    int stopped;
    int (*stop)(void* context);
    void* context;
};

// What the decoding hands to the C++ side, and what it learns of the image.
struct SHotJpegJob
{
    jpeg_decompress_struct cinfo;
    SHotJpegError error;
    SHotJpegProgress progress;
    std::FILE* file;
    long memoryMax;
    long long pixelsMax;
    int headerOnly;
    // Called once the output format is known (0 ends the decoding), for every row (0 ends it), and
    // every HotImage_StopCheck_Rows rows (nonzero ends it).
    int (*begin)(void* context, const jpeg_decompress_struct* cinfo);
    int (*row)(void* context, int row, const unsigned char* line);
    int (*stop)(void* context);
    void* context;
    // Results.
    int headerRead;
    int sawJfif;
    int densityUnit;
    int xDensity;
    int yDensity;
    int tooLarge;
    int stopped;
    int refused; // begin or row said no
};

void HotJpeg_Leave(j_common_ptr cinfo, const char* text)
{
    auto* error = reinterpret_cast<SHotJpegError*>(cinfo->err);
    std::snprintf(error->error, sizeof error->error, "%s", text);
    std::longjmp(error->jump, 1);
}

void HotJpeg_ErrorExit(j_common_ptr cinfo)
{
    auto* error = reinterpret_cast<SHotJpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->error);
    std::longjmp(error->jump, 1);
}

// Warnings are counted and the first one kept, to be logged once per image. A premature end of the
// data refuses the image: the library would fill the rest with grey, which prints as ink.
void HotJpeg_EmitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    auto* error = reinterpret_cast<SHotJpegError*>(cinfo->err);
    const int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
        HotJpeg_ErrorExit(cinfo);
    if (error->warnings++ == 0)
        (*cinfo->err->format_message)(cinfo, error->firstWarning);
}

void HotJpeg_Progress(j_common_ptr cinfo)
{
    auto* progress = reinterpret_cast<SHotJpegProgress*>(cinfo->progress);
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > progress->scansMax)
        HotJpeg_Leave(cinfo, "too many scans");
    if (progress->absorbing && progress->stop(progress->context))
    {
        progress->stopped = 1;
        HotJpeg_Leave(cinfo, "decoding stopped");
    }
}

void HotJpeg_Density_Keep(SHotJpegJob* job)
{
    job->sawJfif = job->cinfo.saw_JFIF_marker ? 1 : 0;
    job->densityUnit = job->cinfo.density_unit;
    job->xDensity = job->cinfo.X_density;
    job->yDensity = job->cinfo.Y_density;
}

// Every library call; returns 1 when the image was read through (or its header, for headerOnly).
int HotJpeg_Run(SHotJpegJob* job)
{
    j_decompress_ptr cinfo = &job->cinfo;
    cinfo->err = jpeg_std_error(&job->error.pub);
    job->error.pub.error_exit = HotJpeg_ErrorExit;
    job->error.pub.emit_message = HotJpeg_EmitMessage;
    if (setjmp(job->error.jump))
    {
        HotJpeg_Density_Keep(job);
        jpeg_destroy_decompress(cinfo);
        return 0;
    }
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = job->memoryMax;
    job->progress.pub.progress_monitor = HotJpeg_Progress;
    cinfo->progress = &job->progress.pub;
    jpeg_stdio_src(cinfo, job->file);
    jpeg_read_header(cinfo, TRUE);
    job->headerRead = 1;
    HotJpeg_Density_Keep(job);
    if (job->headerOnly)
    {
        jpeg_destroy_decompress(cinfo);
        return 1;
    }
    if ((long long)cinfo->image_width * (long long)cinfo->image_height > job->pixelsMax)
    {
        job->tooLarge = 1;
        jpeg_destroy_decompress(cinfo);
        return 0;
    }
    switch (cinfo->jpeg_color_space)
    {
    case JCS_GRAYSCALE:
        cinfo->out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo->out_color_space = JCS_EXT_BGR;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        break;
    default:
        HotJpeg_Leave((j_common_ptr)cinfo, "an unknown colour space");
    }
    job->progress.absorbing = 1;
    jpeg_start_decompress(cinfo);
    job->progress.absorbing = 0;
    JSAMPARRAY line = (*cinfo->mem->alloc_sarray)((j_common_ptr)cinfo, JPOOL_IMAGE,
                                                   cinfo->output_width * (JDIMENSION)cinfo->output_components, 1);
    if (!job->begin(job->context, cinfo))
    {
        job->refused = 1;
        jpeg_destroy_decompress(cinfo);
        return 0;
    }
    while (cinfo->output_scanline < cinfo->output_height)
    {
        if (cinfo->output_scanline % HotImage_StopCheck_Rows == 0 && job->stop(job->context))
        {
            job->stopped = 1;
            jpeg_destroy_decompress(cinfo);
            return 0;
        }
        const int row = (int)cinfo->output_scanline;
        if (jpeg_read_scanlines(cinfo, line, 1) != 1)
            HotJpeg_Leave((j_common_ptr)cinfo, "no scanline");
        if (!job->row(job->context, row, line[0]))
        {
            job->refused = 1;
            jpeg_destroy_decompress(cinfo);
            return 0;
        }
    }
    // Every row is in; what follows the last scan does not change the image.
    jpeg_destroy_decompress(cinfo);
    return 1;
}
} // namespace

// The C++ side of the decoding: the image's key plane and row flags, and the CMYK conversion.
struct CHotImage::SJpegSink
{
    CHotImage* image = nullptr;
    const StopPredicate* stop = nullptr;
    bool cmyk = false;
    bool inverted = false;
    std::vector<uint8_t> converted;

    static int Begin(void* context, const jpeg_decompress_struct* cinfo)
    {
        auto* sink = static_cast<SJpegSink*>(context);
        sink->cmyk = cinfo->out_color_space == JCS_CMYK;
        sink->inverted = sink->cmyk && cinfo->saw_Adobe_marker;
        const int32_t bitCount = cinfo->out_color_space == JCS_GRAYSCALE ? 8 : 24;
        int64_t scratch = int64_t(cinfo->output_width) * cinfo->output_components;
        try
        {
            if (sink->cmyk)
                sink->converted.resize(size_t(cinfo->output_width) * 3);
        }
        catch (const std::bad_alloc&)
        {
            return 0;
        }
        scratch += int64_t(sink->converted.size());
        return sink->image->Rows_Begin(int32_t(cinfo->output_width), int32_t(cinfo->output_height), bitCount, scratch)
                   ? 1
                   : 0;
    }

    static int Row(void* context, int row, const unsigned char* line)
    {
        auto* sink = static_cast<SJpegSink*>(context);
        const int64_t width = sink->image->m_width;
        if (!sink->cmyk)
        {
            sink->image->Pixels_Take(row, 0, line, width);
            return 1;
        }
        const unsigned flip = sink->inverted ? 0xFF : 0x00;
        uint8_t* out = sink->converted.data();
        for (int64_t p = 0; p < width; ++p)
        {
            const unsigned c = line[4 * p] ^ flip, m = line[4 * p + 1] ^ flip, y = line[4 * p + 2] ^ flip,
                           k = line[4 * p + 3] ^ flip;
            out[3 * p] = uint8_t(255 - std::min(255u, y + k));
            out[3 * p + 1] = uint8_t(255 - std::min(255u, m + k));
            out[3 * p + 2] = uint8_t(255 - std::min(255u, c + k));
        }
        sink->image->Pixels_Take(row, 0, out, width);
        return 1;
    }

    static int Stop(void* context)
    {
        auto* sink = static_cast<SJpegSink*>(context);
        try
        {
            return (*sink->stop) && (*sink->stop)() ? 1 : 0;
        }
        catch (...)
        {
            return 1;
        }
    }
};

bool CHotImage::Jpeg_Load(CSource& source, const StopPredicate& stop, const SHotImageLimits& limits, bool headerOnly)
{
    KLOG_SCOPE();
    if (!source.Seek(0))
        return Refuse("JPEG: the file cannot be read from its start");
    SJpegSink sink;
    sink.image = this;
    sink.stop = &stop;
    // The library's records are plain C structs: zeroed, as the library expects of what it has not set.
    auto job = std::make_unique<SHotJpegJob>();
    std::memset(job.get(), 0, sizeof *job);
    job->file = source.File();
    job->memoryMax = long(limits.JpegMemoryMax);
    job->pixelsMax = limits.SourcePixelsMax;
    job->progress.scansMax = limits.JpegScansMax;
    job->headerOnly = headerOnly ? 1 : 0;
    job->begin = &SJpegSink::Begin;
    job->row = &SJpegSink::Row;
    job->stop = &SJpegSink::Stop;
    job->context = &sink;
    job->progress.stop = &SJpegSink::Stop;
    job->progress.context = &sink;
    const bool done = HotJpeg_Run(job.get()) == 1;

    // Densities from the JFIF segment as the library read it; only dots per inch give any.
    SHotDensity density;
    if (job->sawJfif && job->densityUnit == 1)
    {
        density.cx = int32_t(double(job->xDensity) / 25.4 * 1000.0);
        density.cy = int32_t(double(job->yDensity) / 25.4 * 1000.0);
    }
    if (headerOnly)
    {
        m_format = EHotImageFormat::Jpeg;
        m_density = density;
        return done;
    }
    if (job->error.warnings > 0)
        KLOG(Error) << "JPEG: " << job->error.warnings << " warning(s), the first: " << job->error.firstWarning;
    if (job->tooLarge)
        return Refuse("JPEG: " + std::to_string(job->cinfo.image_width) + " x " +
                      std::to_string(job->cinfo.image_height) + " pixels pass the limit of " +
                      std::to_string(limits.SourcePixelsMax));
    if (job->stopped || job->progress.stopped)
        return Refuse("JPEG: decoding stopped");
    if (job->refused)
        return m_reason.empty() ? Refuse("JPEG: no memory for a row buffer") : false;
    if (!done)
        return Refuse(std::string("JPEG: ") + job->error.error);
    m_format = EHotImageFormat::Jpeg;
    m_density = density;
    return true;
}
