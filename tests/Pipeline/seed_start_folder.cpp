// seed_start_folder FOLDER
// seed_start_folder --pictures FOLDER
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
//
// It writes nothing outside FOLDER and the folder built beside it: the settings are written by
// seed_start_folder_inner, started inside the new folder, since the libraries take their start folder
// (and begin their log there) at load; this program links none of them.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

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
    if (argc == 3 && std::string(argv[1]) == "--pictures")
    {
        std::error_code missing;
        if (!fs::is_directory(argv[2], missing))
        {
            std::cerr << "seed_start_folder: " << argv[2] << " is no start folder\n";
            return 2;
        }
        return Seed_Pictures(fs::absolute(argv[2], missing), true);
    }
    if (argc != 2)
    {
        std::cerr << "usage: seed_start_folder FOLDER | --pictures FOLDER\n";
        return 2;
    }
    std::error_code failed;
    // Resolved as the programs' start folder is (links followed), since the seeded settings name it.
    const fs::path folder = fs::weakly_canonical(fs::absolute(argv[1], failed), failed);
    if (failed || fs::exists(folder, failed))
    {
        std::cerr << "seed_start_folder: " << argv[1] << " exists already\n";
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
    const fs::path inner = Inner_Path();
    const pid_t child = fork();
    if (child == 0)
    {
        if (chdir(partial.c_str()) != 0)
            _exit(3);
        execl(inner.c_str(), inner.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        std::cerr << "seed_start_folder: " << inner.string() << " does not start" << std::endl;
        _exit(3);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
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
