// print_to_emulator [--style Ve01|...|Lo04|number] [--kind n] [--threads n] [--clock-factor f] [--verify] FILE
//
// Prints a raster file (any header form the raster readers take) on the emulated printer through the
// whole road (the job list and the print queue thread of the style, source bands, pass split, colour to
// board, the print process, the sender of the style) with the harness machine fitted to the file, in a
// temporary start folder (the launcher of its name, in the folder above its own, makes it and
// removes it afterwards; a relative FILE is the caller's). A progress bar on stderr follows the bus (bands completed of the
// colour group's total, colour group k of n). Exit 0 once the job completed (message 10); otherwise the
// failing log lines and a non-zero code, at once with the queue's reason when the print queue refuses the
// job. --verify decodes what the printer received and prints "identical" or the first differing pixel.
//
// The flatbed styles print with their own data procedure kind: Lo01 11, Lo02 12, Lo03 13, Lo04 14.
// Lo01, Lo03 and Lo04 take 1-bit files. Lo02 turns 2-bit bands only: a 2-bit file prints as it is, a
// 1-bit file is widened to 2 bits on the way (word 6 = 2), each set pixel a big dot (3).
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "CTiberonClock.h"
#include "CommandLine.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PipelineDecoder.h"
#include "PipelineDriver.h"
#include "PipelineMachine.h"
#include "PipelinePrinter.h"
#include "PipelineQueue.h"
#include "Tessaline.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace
{
struct SOptions
{
    EPrinterStyle style = EPrinterStyle::Ve01;
    int kind = 0;  // 0: the style's own (7 for the packet-side styles, 11 to 14 for Lo01 to Lo04)
    int threads = 1;
    double clockFactor = 10.0;
    bool verify = false;
    std::string file;
};

bool Style_Parse(const std::string& text, EPrinterStyle& style)
{
    static const char* names[] = {"None", "Ve01", "Ve02", "Ve03", "Ve04", "Ve05", "Ve06", "Ve07", "Ve08",
                                  "Ve80", "Ve81", "Ve82", "Ve83", "Lo01", "Lo02", "Lo03", "Lo04", "Lo05"};
    for (int i = 0; i < 18; ++i)
        if (text == names[i])
        {
            style = EPrinterStyle(i);
            return true;
        }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 0 || value > 17)
        return false;
    style = EPrinterStyle(value);
    return true;
}

commandline::SUsage Usage_Of()
{
    return {
        .program = "print_to_emulator",
        .forms = {"[--style Ve01|...|Lo04|number] [--kind n] [--threads n] [--clock-factor f] [--verify] FILE"},
        .options = {{"style", "S", "the printer style, by name or number (default Ve01)"},
                    {"kind", "n", "the data procedure kind (default: the style's own)"},
                    {"threads", "n", "threads of the print road (default 1)"},
                    {"clock-factor", "f", "the emulator's clock factor, 1 to 1000 (default 10)"},
                    {"verify", "", "decode what the printer received and compare it with FILE"}},
        .fewest = 1,
        .most = 1,
        .about = "Prints the raster file FILE on the emulated printer in a temporary start folder.\n"
                 "flatbed styles: Lo01, Lo03 and Lo04 print 1-bit files; Lo02 prints 2-bit files and widens a 1-bit\n"
                 "file to 2 bits (each set pixel a big dot)",
    };
}

// The options of the line the reader took; false with the reason for a value it does not take.
bool Options_Take(const commandline::CCommandLine& line, SOptions& options, std::string& error)
{
    if (line.Has("style") && !Style_Parse(line.Value("style"), options.style))
    {
        error = "--style takes a style name or number";
        return false;
    }
    for (const char* name : {"kind", "threads"})
        if (!line.Integer(name, 1, 1000000, name == std::string("kind") ? options.kind : options.threads))
        {
            error = std::string("--") + name + " takes a positive number";
            return false;
        }
    if (!line.Number("clock-factor", 1.0, 1000.0, options.clockFactor))
    {
        error = "--clock-factor takes a factor from 1 to 1000";
        return false;
    }
    options.verify = line.Has("verify");
    // Started in a folder of its own: a relative FILE is the caller's.
    const char* caller = std::getenv("PRINTER_CALLER_FOLDER");
    const fs::path file = line.Arguments().front();
    options.file = (caller != nullptr && file.is_relative() ? fs::path(std::string(caller)) / file : file).string();
    return true;
}

// The flatbed styles print through the emulated printer's USB face.
bool Usb_Style(EPrinterStyle style)
{
    return style >= EPrinterStyle::Lo01 && style <= EPrinterStyle::Lo04;
}

// The harness machine fitted to the file, or the reason it cannot be.
bool Machine_Fit(const SRaster& raster, const SOptions& options, SMachine& machine, std::string& error)
{
    const EPrinterStyle style = options.style;
    int kind = 7;
    if (style == EPrinterStyle::Lo01)
        kind = 11;
    else if (style == EPrinterStyle::Lo03)
        kind = 13;
    else if (style == EPrinterStyle::Lo04)
        kind = 14;
    else if (style == EPrinterStyle::Lo02)
        kind = 12;
    else if (style > EPrinterStyle::Lo04)
    {
        error = "Lo05 is not a style of this harness";
        return false;
    }
    if (options.kind != 0 && options.kind != kind)
    {
        error = "this style prints with data procedure kind " + std::to_string(kind) + " in this harness";
        return false;
    }
    if (Usb_Style(style) && style != EPrinterStyle::Lo02 && raster.bitsPerPixel != 1)
    {
        error = "the flatbed styles Lo01, Lo03 and Lo04 of this harness print 1-bit files";
        return false;
    }
    if (raster.planes.size() > 4)
    {
        error = "more than 4 planes";
        return false;
    }
    // One X and one Y pass: the heads fire at the file's X resolution and their two interleaved units
    // give its Y resolution.
    if (raster.xResolution < 72 || raster.xResolution > 2880)
    {
        error = "X resolution " + std::to_string(raster.xResolution) + " dpi: the machine fires at 72 to 2880 dpi";
        return false;
    }
    if (raster.yResolution < 72 || raster.yResolution > 2880 || raster.yResolution % 2 != 0)
    {
        error = "Y resolution " + std::to_string(raster.yResolution) +
                " dpi: the heads' two interleaved units print an even 72 to 2880 dpi";
        return false;
    }
    machine.fireResolution = raster.xResolution;
    machine.unitResolution = raster.yResolution / 2;
    machine.colours = int(raster.planes.size());
    machine.xResolution = raster.xResolution;
    machine.yResolution = raster.yResolution;
    machine.bitsPerPixel = raster.bitsPerPixel;
    machine.bidirectional = raster.bidirectional;
    machine.style = options.style;
    machine.kind = kind;
    machine.lineThreads = options.threads;
    // Kind 12's turn takes 2-bit bands: a 1-bit file is widened to the dot size.
    if (kind == 12 && raster.bitsPerPixel == 1)
        machine.supportBits = 2;
    return true;
}

// The bar: colour group k of n, bands completed of the group's total.
class CProgress
{
public:
    explicit CProgress(int groups) : m_groups(groups) {}
    void On(EBrannochId id, const unsigned char* data, unsigned length)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (id == EBrannochId::ColorGroup_Begin)
        {
            ++m_group;
            m_done = 0;
        }
        else if (id == EBrannochId::TotalBandCount && length >= 4)
            std::memcpy(&m_total, data, 4);
        else if (id == EBrannochId::Band_Complete)
            ++m_done;
        else
            return;
        Draw();
    }
    void End() { std::cerr << "\n"; }

private:
    void Draw()
    {
        const int width = 40;
        const int total = std::max(m_total, 1);
        const int filled = std::min(width, m_done * width / total);
        std::cerr << "\rcolour group " << std::max(m_group, 1) << " of " << m_groups << " [" << std::string(size_t(filled), '#')
                  << std::string(size_t(width - filled), '.') << "] " << m_done << "/" << m_total << " bands" << std::flush;
    }
    std::mutex m_mutex;
    int m_groups;
    int m_group = 0;
    int m_total = 0;
    int m_done = 0;
};

int Print(const SOptions& options)
{
    SRaster raster;
    std::string error;
    if (!Raster_Read(FileHelper::wide_path_get(options.file), raster, error))
    {
        std::cerr << "print_to_emulator: " << options.file << ": " << error << "\n";
        return 3;
    }
    SMachine machine;
    if (!Machine_Fit(raster, options, machine, error))
    {
        std::cerr << "print_to_emulator: " << options.file << " does not fit the harness machine: " << error << "\n";
        return 3;
    }
    machine = Print_Machine(machine);
    fs::create_directories(fs::current_path() / "AssemblyData" / "Variable");
    if (!Machine_Write(machine, error) || !Tessaline::Initialize())
    {
        std::cerr << "print_to_emulator: " << error << "\n";
        return 4;
    }
    const std::shared_ptr<JobInformation> job = Job_Load(FileHelper::wide_path_get(options.file), error);
    CEmulatedPrinter printer;
    const bool usb = Usb_Style(machine.style);
    const SDecodeShape shape = SDecodeShape::Of(machine, raster.width, raster.height);
    if (!job || !(usb ? printer.Start_Usb(shape.FireBytes(), options.clockFactor, !options.verify, error)
                      : printer.Start(machine.channels, options.clockFactor, !options.verify, error)))
    {
        std::cerr << "print_to_emulator: " << error << "\n";
        Tessaline::UnInitialize();
        return 4;
    }
    CProgress progress(machine.groups);
    // As the operator prints: the file added to the job list and queued on the style's queue thread.
    SQueueOptions queueOptions;
    queueOptions.observer = [&](EBrannochId id, const unsigned char* data, unsigned length) {
        progress.On(id, data, length);
    };
    const SQueueResult queued = Queue_Print(FileHelper::wide_path_get(options.file), queueOptions);
    const SPrintResult& result = queued.print;
    progress.End();
    int code = 0;
    if (!queued.initialized)
    {
        std::cerr << "print_to_emulator: the print queue does not start\n" << result.errorLog;
        code = 5;
    }
    else if (queued.refused)
    {
        std::cerr << "print_to_emulator: the print queue refused the job"
                  << (queued.reason.empty() ? std::string() : ": " + queued.reason) << "\n"
                  << (result.errorLog.empty() ? ErrorLog_Text() : result.errorLog);
        code = 5;
    }
    else if (!result.Has(EBrannochId::Job_Complete) || !result.ended || !queued.released)
    {
        std::cerr << "print_to_emulator: the job did not complete\n" << result.errorLog;
        code = 5;
    }
    else if (options.verify)
    {
        CDecoder decoder(shape);
        if (!(usb ? Usb_Decode(decoder, machine, error) : Packet_Decode(decoder, machine, error)))
        {
            std::cout << "not decodable: " << error << "\n";
            code = 6;
        }
        else
        {
            // A widened 1-bit file prints the dot size where it is set.
            const int widened = raster.bitsPerPixel == 1 && machine.BoardBits() == 2 ? SMachine::kDotSize : 0;
            std::string difference = decoder.Compare(raster, widened);
            if (difference.empty() && decoder.FiredTwice() > 0)
                difference = std::to_string(decoder.FiredTwice()) + " pixels fired twice";
            std::cout << (difference.empty() ? "identical" : difference) << "\n";
            code = difference.empty() ? 0 : 6;
        }
    }
    printer.Stop();
    Tessaline::UnInitialize();
    return code;
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line(Usage_Of());
    if (!line.Read(argc, argv))
        return line.Status();
    SOptions options;
    std::string error;
    if (!Options_Take(line, options, error))
        return line.Refuse(error);
    return Print(options);
}
