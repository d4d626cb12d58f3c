// seed_start_folder [--print-data-port PORT] [--] FOLDER
// seed_start_folder --pictures FOLDER
// seed_start_folder --print-data-port PORT --in FOLDER
//
// Seeds a start folder for the main program and the Qt host on the emulated printer: the default USB
// machine's settings (its boards and the head board's waveform files), the seeded machine written
// over them, the sample job FOLDER/sample.prn (colour bars over a scale) with its preview registered, a
// cleaning list, the hot-folder converter's folder FOLDER/HotImages (the converter off; the print hot
// folder is its "Prns") and the Qt front end's pictures in FOLDER/AssemblyData/Image. scripts/run seeds run/
// with it; the tests that print the sample job seed their folder with it too. The folder is built
// beside FOLDER and renamed into place once whole, so a seeding that failed leaves no half-seeded
// folder behind. Exit 0 when seeded; a FOLDER that exists already is left as it is (exit 1).
// --pictures gives a start folder seeded before the Qt front end's pictures that it lacks, leaving
// every file it holds as it is (scripts/run runs it on an existing run/); exit 0 when it has them all.
// --print-data-port gives the print-data server that port (0: one the system gives) in place of the
// machine's 9100, which a printer program on the same computer holds: the tests' start folders carry
// it, scripts/run's run/ does not. With --in it is all that is written, into an existing start folder
// (a machine profile copied there); exit 0 when written. --help (-h) gives the usage (exit 0); a line
// it does not take (an unknown option, one without its value, an argument too many) the usage on
// standard error and exit 2, nothing written. A FOLDER whose name begins with "-" is given as ./-name
// or after "--".
//
// It writes nothing outside FOLDER and the folder built beside it: the settings are written by
// seed_start_folder_inner, started inside the new folder, since the libraries take their start folder
// (and begin their log there) at load; this program links none of them (the command-line reader
// links no other).
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PipelinePictures.h"

namespace fs = std::filesystem;

namespace
{
// The program that writes the settings, beside this one.
fs::path Inner_Path()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::path() : self.parent_path()) / "seed_start_folder_inner";
}

// Runs the inner program inside the folder with these arguments; true when it wrote what it was asked.
bool Inner_Run(const fs::path& folder, const std::vector<std::string>& arguments)
{
    const fs::path inner = Inner_Path();
    std::vector<char*> argv{const_cast<char*>(inner.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        if (chdir(folder.c_str()) != 0)
            _exit(3);
        execv(inner.c_str(), argv.data());
        std::cerr << "seed_start_folder: " << inner.string() << " does not start" << std::endl;
        _exit(3);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The port only, into an existing start folder; its log, when the inner run began one, goes again.
int PrintDataPort_In(const fs::path& folder, const std::string& port)
{
    std::error_code failed;
    if (!fs::is_directory(folder, failed))
    {
        std::cerr << "seed_start_folder: " << folder.string() << " is no start folder\n";
        return 2;
    }
    const bool logged = fs::exists(folder / "Log", failed);
    const bool written = Inner_Run(folder, {"--print-data-port", port});
    if (!logged)
        fs::remove_all(folder / "Log", failed);
    if (!written)
    {
        std::cerr << "seed_start_folder: " << folder.string() << ": the print-data port was not written\n";
        return 4;
    }
    return 0;
}

// The pictures a start folder lacks; exit 0 when it holds them all afterwards.
int Seed_Pictures(const fs::path& folder, bool told)
{
    int added = 0;
    std::string error;
    if (!pipeline::Pictures_Seed(folder, added, error))
    {
        std::cerr << "seed_start_folder: the Qt front end's pictures: " << error << "\n";
        return 3;
    }
    if (told && added > 0)
        std::cout << "seed_start_folder: " << added << " picture(s) added to " << (folder / "AssemblyData" / "Image").string() << "\n";
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line({
        .program = "seed_start_folder",
        .forms = {"[--print-data-port PORT] [--] FOLDER", "--pictures FOLDER", "--print-data-port PORT --in FOLDER"},
        .options = {{"print-data-port", "PORT", "the print-data server's port in place of the machine's (0: one the system gives)"},
                    {"pictures", "", "give a start folder seeded before the Qt front end's pictures it lacks"},
                    {"in", "", "write only the print-data port, into an existing start folder"}},
        .fewest = 1,
        .most = 1,
        .about = "Seeds the start folder FOLDER (which must not exist) for the main program and the Qt host on the\n"
                 "emulated printer. A FOLDER whose name begins with \"-\" is given as ./-name or after --.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    int portNumber = 0;
    if (!line.Integer("print-data-port", 0, 65535, portNumber))
        return line.Refuse("--print-data-port takes a port from 0 to 65535");
    const bool pictures = line.Has("pictures"), in = line.Has("in"), ported = line.Has("print-data-port");
    if (pictures && (in || ported))
        return line.Refuse("--pictures goes with no other option");
    if (in && !ported)
        return line.Refuse("--in wants --print-data-port");
    const std::string given = line.Arguments().front();
    std::error_code failed;
    if (pictures || in)
    {
        if (!fs::is_directory(given, failed))
        {
            std::cerr << "seed_start_folder: " << given << " is no start folder\n";
            return 2;
        }
        if (pictures)
            return Seed_Pictures(fs::absolute(given, failed), true);
        return PrintDataPort_In(fs::absolute(given, failed), std::to_string(portNumber));
    }
    const std::vector<std::string> port =
        ported ? std::vector<std::string>{"--print-data-port", std::to_string(portNumber)} : std::vector<std::string>{};
    // Resolved as the programs' start folder is (links followed), since the seeded settings name it.
    const fs::path folder = fs::weakly_canonical(fs::absolute(given, failed), failed);
    if (failed || fs::exists(folder, failed))
    {
        std::cerr << "seed_start_folder: " << given << " exists already\n";
        return 1;
    }
    const fs::path partial = folder.string() + ".seeding";
    fs::remove_all(partial, failed);
    fs::create_directories(partial, failed);
    if (!failed)
        fs::copy(PRINTER_SEED_PROFILE, partial, fs::copy_options::recursive, failed);
    if (failed)
    {
        std::cerr << "seed_start_folder: " << partial.string() << ": " << failed.message() << "\n";
        return 3;
    }
    // The libraries take the start folder at load: the settings are written by a run inside it.
    std::vector<std::string> inner = port;
    inner.push_back(folder.string());
    if (!Inner_Run(partial, inner))
    {
        fs::remove_all(partial, failed);
        std::cerr << "seed_start_folder: " << folder.string() << " was not seeded\n";
        return 4;
    }
    // The seeding's own log is no part of the machine: the program's first start begins the log.
    fs::remove_all(partial / "Log", failed);
    if (Seed_Pictures(partial, false) != 0)
    {
        fs::remove_all(partial, failed);
        std::cerr << "seed_start_folder: " << folder.string() << " was not seeded\n";
        return 3;
    }
    fs::rename(partial, folder, failed);
    if (failed)
    {
        std::cerr << "seed_start_folder: " << folder.string() << ": " << failed.message() << "\n";
        return 3;
    }
    return 0;
}
