#pragma once
// The machine a start folder is seeded with (scripts/run's run/, the daily flows of the main window):
// the emulated printer's default USB machine (its boards and head-board waveform files) carrying the
// harness machine of a flatbed style through the USB face, four colours at 720 x 600 dpi, with the
// motion a print's checks hold a job to; and the sample job beside it, colour bars over a scale.
// One definition, so that what a newcomer prints and what the tests print cannot drift apart.
#include <mutex>
#include <string>

#include "PipelineMachine.h"

enum class EBrannochId : int32_t;

namespace pipeline
{
// The seeded machine as the harness prints on it (Print_Machine applied).
SMachine Seed_Machine();
// Writes the seeded machine into the settings of the current start folder; false with the reason.
bool Seed_Write(std::string& error);
// Writes the print-data server's port (0: one the system gives) into the settings of the current
// start folder; false with the reason.
bool Seed_PrintDataPort_Write(int port, std::string& error);

// Runs the seeding program (seed_start_folder, as scripts/run calls it) on a new folder "run" in a fresh
// temporary folder (/tmp/seeded.*, removed by Seeded_Remove), below the folder named below there when
// one is given (a name outside ASCII, say); false with the program's words. Its print-data server
// listens on a port the system gives (scripts/run's keeps 9100, which a printer program on this
// computer may hold).
bool Seeded_Make(const std::string& program, std::string& folder, std::string& error, const std::string& below = {});
void Seeded_Remove(const std::string& folder);
// A program that must start in a seeded folder (the libraries take the start folder at load): seeds
// one with the seeding program, runs this program (argv) again inside it with the environment variable
// naming the folder, removes the folder and gives that run's exit status; 4 with the reason when the
// folder cannot be made or the run not started.
int Seeded_RunAgainInside(const std::string& program, const char* variable, char** argv, std::string& error);
// Runs this program again with one argument (a test filter, say) in the new start folder
// <current>/<below>/run, the environment variable set to 1; the libraries take the start folder at
// load. That run's exit status; 100 to 103 when it could not be made.
int RunAgain_Below(const std::string& below, const char* variable, const std::string& argument);

// Listens on the bus from its making to its end for what tells the operator of a failure: each text
// for the operator and each waveform write that failed.
class CFailureWatch
{
public:
    CFailureWatch();
    ~CFailureWatch();
    CFailureWatch(const CFailureWatch&) = delete;
    CFailureWatch& operator=(const CFailureWatch&) = delete;
    // What was told so far, empty when nothing was.
    std::string Told() const;
    // A waveform write ended written.
    bool WaveWritten() const;

private:
    static bool OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
    mutable std::mutex m_mutex;
    std::string m_told;
    bool m_waveWritten = false;
    bool m_listening = false;
};

// The printer ready for the next job after a print through a front end's queue: Ready, the machine
// ready (on a USB machine: the device layer's flag; a network machine has none), nothing printing, head
// protection running (the queue starts it last, once it has parked the carriage and the feed after a
// print), and every job of the list idle.
bool Printer_Idle();

// The sample job's file name in the start folder.
constexpr const char* kSampleFile = "sample.prn";
// The sample job: a raster of the seeded machine, 3 by 1.2 inches: eight colour bars (the four inks,
// their three two-ink mixtures and all four), each full above and half-toned below, over a black scale
// of millimetre ticks (longer every 5 mm and 10 mm).
SRaster Sample_Raster();
// Writes the sample job to the path and its preview beside it (path + ".png", as the RIP writes one:
// the inks over white); false with the reason.
bool Sample_Write(const std::wstring& path, std::string& error);

// The hot-folder converter's folder of the seeded machine, below the start folder; the print hot folder
// is its "Prns" folder, where the converter writes its print files.
constexpr const char* kHotImageFolder = "HotImages";
// What the seeding adds for the operator, in the start folder being seeded (the current one) for the
// start folder it becomes (finalFolder, where the sample job will lie): one operator cleaning list of
// the clean type the menus offer (purge, wait, pumps off, wipe) with the cleaning editor's flag on, the
// pattern colour group naming the machine's first group, the head layout of its units (one head per
// colour), the hot-folder converter (off) at the
// machine's resolution with the print hot folder its "Prns" folder, and the sample job's preview
// registered. False with the reason.
bool Seed_Operator_Write(const std::wstring& finalFolder, std::string& error);
} // namespace pipeline
