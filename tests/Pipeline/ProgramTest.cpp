// The command-line print: a small generated file printed and verified, and a file the harness machine
// cannot fit refused with the reason; the seeding program: a whole start folder, and the Qt front
// end's pictures given to a folder seeded before them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PipelineMachine.h"
#include "PipelinePictures.h"
#include "PipelineSeed.h"

namespace
{
struct SRun
{
    int code = -1;
    std::string output; // stdout and stderr
};

SRun Command_Run(const std::string& line)
{
    SRun run;
    const std::string command = line + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

SRun Program_Run(const std::string& arguments)
{
    return Command_Run(std::string(PRINT_TO_EMULATOR) + " " + arguments);
}

// The names of the build's pictures for the Qt front end.
std::vector<std::string> Pictures_Names()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pipeline::Pictures_Folder()))
        names.push_back(entry.path().filename().string());
    return names;
}

std::string File_Make(const pipeline::SMachine& machine, int width, int height, const std::string& name)
{
    pipeline::SRaster raster = pipeline::Raster_Make(machine, width, height);
    pipeline::Raster_Random(raster, 3u);
    const std::filesystem::path path = std::filesystem::current_path() / name;
    std::string error;
    EXPECT_TRUE(pipeline::Raster_Write(raster, path.wstring(), error)) << error;
    return path.string();
}

TEST(PrintToEmulator, PrintsAndVerifiesASmallFile)
{
    pipeline::SMachine machine;
    machine.colours = 4;
    machine.bitsPerPixel = 2;
    const std::string file = File_Make(machine, 48, 200, "small.prt");
    const SRun run = Program_Run("--style Ve01 --threads 2 --verify " + file);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("identical"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("colour group 1 of 1"), std::string::npos) << run.output;
}

// A flatbed style prints through the USB face and decodes from what its data sink received: Lo04 a
// 1-bit file, Lo02 (whose turn takes 2-bit bands) the same file widened to 2 bits.
TEST(PrintToEmulator, PrintsAndVerifiesAFlatbedFile)
{
    pipeline::SMachine machine;
    const std::string file = File_Make(machine, 40, 150, "flatbed.prt");
    for (const char* style : {"Lo04", "Lo02"})
    {
        SCOPED_TRACE(style);
        const SRun run = Program_Run(std::string("--style ") + style + " --verify " + file);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("identical"), std::string::npos) << run.output;
    }
}

// Style Ve06, whose queue reads the Y origin sensor before each job, prints and decodes back a 1-bit and
// a 2-bit file.
TEST(PrintToEmulator, PrintsAndVerifiesVe06)
{
    for (int bits : {1, 2})
    {
        SCOPED_TRACE(bits);
        pipeline::SMachine machine;
        machine.colours = 4;
        machine.bitsPerPixel = bits;
        const std::string file = File_Make(machine, 48, 200, "ve06_" + std::to_string(bits) + ".prt");
        const SRun run = Program_Run("--style Ve06 --verify " + file);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_NE(run.output.find("identical"), std::string::npos) << run.output;
    }
}

TEST(PrintToEmulator, RefusesWhatTheMachineCannotFit)
{
    struct SCase
    {
        const char* what;
        std::string arguments;
        std::string reason;
    };
    pipeline::SMachine machine;
    machine.yResolution = 601;
    const std::string coarse = File_Make(machine, 16, 20, "odd.prt");
    pipeline::SMachine deep;
    deep.bitsPerPixel = 2;
    const std::string twoBits = File_Make(deep, 16, 20, "deep.prt");
    const SCase cases[] = {
        {"odd Y resolution", coarse, "Y resolution 601 dpi"},
        {"missing file", "missing.prt", "missing.prt"},
        {"unknown style", "--style Zz01 " + coarse, "--style takes"},
        {"another kind than the style's", "--style Lo01 --kind 7 " + coarse, "kind 11"},
        {"a 2-bit file on a 1-bit flatbed style", "--style Lo04 " + twoBits, "print 1-bit files"},
        {"another kind than Lo02's", "--style Lo02 --kind 11 " + twoBits, "kind 12"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SRun run = Program_Run(c.arguments);
        EXPECT_NE(run.code, 0) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
}
} // namespace

// The seeding of a start folder, as scripts/run seeds run/: once whole, the sample job of the seeded
// machine, with its preview, printing identical through the command-line print; a folder that exists is left as it is,
// and no half-seeded folder is left beside it.
TEST(SeedStartFolder, SeedsAWholeFolderOnceWithASampleThatPrints)
{
    std::string folder;
    std::string error;
    ASSERT_TRUE(pipeline::Seeded_Make(SEED_START_FOLDER, folder, error)) << error;
    const std::filesystem::path sample = std::filesystem::path(folder) / pipeline::kSampleFile;
    pipeline::SRaster raster;
    ASSERT_TRUE(pipeline::Raster_Read(sample.wstring(), raster, error)) << error;
    const pipeline::SMachine machine = pipeline::Seed_Machine();
    EXPECT_EQ(raster.xResolution, machine.xResolution);
    EXPECT_EQ(raster.yResolution, machine.yResolution);
    EXPECT_EQ(int(raster.planes.size()), machine.colours);
    EXPECT_GT(std::filesystem::file_size(sample.string() + ".png"), 0u) << "the preview beside it";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "Log")) << "the seeding's own log stays out";
    for (const std::string& picture : Pictures_Names())
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / "AssemblyData" / "Image" / picture)) << picture;
    const SRun print = Program_Run("--style Lo01 --verify '" + sample.string() + "'");
    EXPECT_EQ(print.code, 0) << print.output;
    EXPECT_NE(print.output.find("identical"), std::string::npos) << print.output;

    // Seeded already: the program leaves the folder as it is.
    const std::filesystem::path mark = std::filesystem::path(folder) / "mark";
    std::ofstream(mark) << "kept";
    const std::string again = std::string("'") + SEED_START_FOLDER + "' '" + folder + "' 2>&1";
    FILE* pipe = popen(again.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe))
    {
    }
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_TRUE(std::filesystem::exists(mark));
    EXPECT_FALSE(std::filesystem::exists(folder + ".seeding"));
    pipeline::Seeded_Remove(folder);
}

// A start folder seeded before the Qt front end's pictures gets those it lacks and keeps its own
// files; a second run adds nothing; a folder that is none, or whose picture folder cannot be made, is
// refused with the reason.
TEST(SeedStartFolder, GivesAnOlderFolderThePicturesItLacksAndKeepsItsOwn)
{
    const std::vector<std::string> pictures = Pictures_Names();
    ASSERT_GE(pictures.size(), 26u) << pipeline::Pictures_Folder().string();
    const std::filesystem::path older = std::filesystem::current_path() / "older run";
    const std::filesystem::path images = older / "AssemblyData" / "Image";
    std::filesystem::create_directories(images);
    std::ofstream(images / "Refresh.png") << "the operator's own";
    const std::string program = std::string("'") + SEED_START_FOLDER + "' --pictures ";
    const SRun first = Command_Run(program + "'" + older.string() + "'");
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find(std::to_string(pictures.size() - 1) + " picture(s) added"), std::string::npos) << first.output;
    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::is_regular_file(images / picture)) << picture;
    std::ifstream kept(images / "Refresh.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the operator's own");
    const SRun second = Command_Run(program + "'" + older.string() + "'");
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_EQ(second.output, "");

    const std::filesystem::path blocked = std::filesystem::current_path() / "blocked";
    std::filesystem::create_directories(blocked / "AssemblyData");
    std::ofstream(blocked / "AssemblyData" / "Image") << "a file where the folder goes";
    const struct
    {
        std::string folder;
        int code;
        std::string reason;
    } refused[] = {
        {(std::filesystem::current_path() / "none").string(), 2, "is no start folder"},
        {blocked.string(), 3, "AssemblyData/Image"},
    };
    for (const auto& row : refused)
    {
        SCOPED_TRACE(row.folder);
        const SRun run = Command_Run(program + "'" + row.folder + "'");
        EXPECT_EQ(run.code, row.code) << run.output;
        EXPECT_NE(run.output.find(row.reason), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "none"));
}

// A seeding writes only below the folder it is given: called from an empty working folder, the seeding
// and the pictures' top-up leave that folder empty.
TEST(SeedStartFolder, WritesNothingWhereItIsCalledFrom)
{
    const std::filesystem::path caller = std::filesystem::current_path() / "caller";
    std::filesystem::create_directories(caller);
    const std::filesystem::path start = std::filesystem::current_path() / "seeded run";
    const std::string program = "cd '" + caller.string() + "' && '" + SEED_START_FOLDER + "' ";
    for (const std::string& arguments : {"'" + start.string() + "'", "--pictures '" + start.string() + "'"})
    {
        SCOPED_TRACE(arguments);
        const SRun run = Command_Run(program + arguments);
        EXPECT_EQ(run.code, 0) << run.output;
        EXPECT_TRUE(std::filesystem::is_empty(caller));
        EXPECT_TRUE(std::filesystem::is_regular_file(start / pipeline::kSampleFile));
        EXPECT_FALSE(std::filesystem::exists(start / "Log"));
    }
}
