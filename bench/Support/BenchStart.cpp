/*
 * Runs a benchmark program in two passes through the same Main, told apart by one environment
 * variable. The first pass finds it unset, builds a folder, sets the variable and replaces itself
 * by exec; the second finds it set, runs the benchmarks and deletes the folder. The job list
 * helpers start Belcaster, then the holding queue, then Osmiral, and take them down in reverse, so
 * load and unload must be paired.
 */
#include "BenchStart.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <QApplication>
#include <QFont>

#include <benchmark/benchmark.h>

#include "Belcaster.h"
#include "FileHelper.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "RasterTestFile.h"
#include "UiMachineQueue.h"

int benchstart::Main(int argc, char** argv, const char* name, const char* folderVariable, const std::function<void()>& prepare)
{
    const char* folder = std::getenv(folderVariable);
    // A successful exec never comes back here, so a return from this call means failure and exit
    // status 1.
    if (!folder)
        return StartInOwnFolder(argv, name, folderVariable) ? 0 : 1;
    // Qt reads these while the application object is constructed, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication app(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OwnFolder_Remove(folder, name);
    return 0;
}

bool benchstart::StartInOwnFolder(char** argv, const char* name, const char* folderVariable)
{
    std::error_code error;
    // mkdtemp replaces the X's in place, so from here on the string holds the real folder name.
    std::string pattern = std::string("/tmp/bench-") + name + ".XXXXXX";
    if (!::mkdtemp(pattern.data()))
    {
        std::fprintf(stderr, "bench_%s: no start folder\n", name);
        return false;
    }
    const std::filesystem::path folder(pattern);
    // Copying onto an existing folder puts the profile's contents directly into it, without a
    // usb3-default level.
    std::filesystem::copy(std::filesystem::path(PRINTER_FIXTURES) / "machines" / "usb3-default", folder,
                          std::filesystem::copy_options::recursive, error);
    if (error)
    {
        std::fprintf(stderr, "bench_%s: the machine profile was not copied: %s\n", name, error.message().c_str());
        std::filesystem::remove_all(folder, error);
        return false;
    }
    ::setenv(folderVariable, pattern.c_str(), 1);
    // The new process inherits this working folder and the variable; /proc/self/exe still finds
    // the program where a relative argv[0] would not.
    if (::chdir(pattern.c_str()) != 0)
        return false;
    ::execv("/proc/self/exe", argv);
    std::fprintf(stderr, "bench_%s: restart in the start folder failed\n", name);
    return false;
}

void benchstart::OwnFolder_Remove(const char* folder, const char* name)
{
    std::error_code error;
    const std::filesystem::path own(folder);
    // The variable may have been set by hand: with name "Pages", /tmp/bench-Pages.Ab12Cd is
    // deleted but /home/data is left alone.
    if (own.filename().string().rfind(std::string("bench-") + name + ".", 0) == 0)
    {
        // Steps out first, since the folder to delete is normally the working folder.
        std::filesystem::current_path("/", error);
        std::filesystem::remove_all(own, error);
    }
}

std::wstring benchstart::RasterFile_Write(const std::filesystem::path& folder, const std::string& name)
{
    rastertest::SRasterShape shape;
    shape.width = 400;
    shape.height = 50;
    shape.bytesPerLine = 100;
    rastertest::File_Write(folder / name, rastertest::File_Make(shape));
    return FileHelper::wide_path_get(folder / name);
}

bool benchstart::JobList_Load(const std::filesystem::path& folder, int jobs, const char* prefix, std::string& reason)
{
    std::filesystem::create_directories(folder);
    if (!Belcaster::Initialize())
    {
        reason = "no job list";
        return false;
    }
    for (int i = 0; i < jobs; ++i)
    {
        char name[64];
        // Three digits keep name order equal to number order up to 999: prefix "job" and 7 give
        // job007.prn.
        std::snprintf(name, sizeof name, "%s%03d.prn", prefix, i);
        if (!Belcaster::JobInformation_Add(RasterFile_Write(folder, name), false))
        {
            reason = "a job is refused";
            Belcaster::UnInitialize();
            return false;
        }
    }
    // The job list loads the records; a queue thread that only holds what is queued.
    pagetest::HoldingQueue_Install();
    // The count is read only once Initialize has succeeded, and must match exactly.
    if (!Osmiral::Initialize() || Osmiral::PrintElementManager_get().PrintElement_list().size() != static_cast<size_t>(jobs))
    {
        reason = "the job list is not loaded";
        Osmiral::UnInitialize();
        pagetest::HoldingQueue_Remove();
        Belcaster::UnInitialize();
        return false;
    }
    return true;
}

void benchstart::JobList_Unload(const std::filesystem::path& folder)
{
    Osmiral::UnInitialize();
    pagetest::HoldingQueue_Remove();
    Belcaster::UnInitialize();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
