// The command lines of the project's own programs, one table: --help and -h give the usage on standard
// output and 0; an unknown option, an option without its value and an argument too many the usage on
// standard error and 2; either way nothing is created in the fresh folder it is started from, nor left
// in the temporary folders (TMPDIR), and nothing runs (no word on standard output for a refused line).
// Then the seeding of a folder whose name begins with "-", and a benchmark run with its smallest
// options, which writes nothing outside its own temporary folders.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PipelineSeed.h"

namespace command_line_test
{
namespace fs = std::filesystem;

struct SRun
{
    int code = -1;
    std::string out;
    std::string err;
};

std::string File_Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program with the arguments (as the shell splits them) in the folder `from`, with TMPDIR the
// folder `temporary`; its two outputs kept apart, in files outside both.
SRun Program_Run(const std::string& program, const std::string& arguments, const fs::path& from, const fs::path& temporary)
{
    const fs::path out = fs::current_path() / "run.out", err = fs::current_path() / "run.err";
    const std::string line = "cd '" + from.string() + "' && TMPDIR='" + temporary.string() + "' '" + program + "' " +
                             arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(line.c_str());
    SRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = File_Text(out);
    run.err = File_Text(err);
    return run;
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

struct SProgram
{
    const char* name;  // as its usage names it
    std::string path;
    std::string unknown;  // an option it does not know
    std::string missing;  // an option without its value
    std::string stray;    // an argument too many
};

std::vector<SProgram> Programs()
{
    std::vector<SProgram> programs = {
        {"seed_start_folder", SEED_START_FOLDER, "--seed new", "--print-data-port 0", "one two"},
        {"seed_start_folder", SEED_START_FOLDER, "-x new", "--pictures", "--print-data-port 0 --in a b"},
        {"seed_start_folder", SEED_START_FOLDER, "--pict new", "--print-data-port --in new", "--pictures a b"},
        {"print_to_emulator", PRINT_TO_EMULATOR, "--verbose job.prn", "--style", "a.prn b.prn"},
#ifdef EMU_PACKET_HOST_START
        // Its arguments are interfaces, as many as it serves: none is one too few.
        {"EmuPacketHost", EMU_PACKET_HOST_START, "--speed 2 eth0", "eth0 --clock", ""},
#endif
#ifdef SKIN_PAINTER
        {"SkinPainter", SKIN_PAINTER, "--style 1 a b 1 c", "--pictures", "a b 1 c d"},
#endif
#ifdef UI_SHOT_SHEET
        {"UiShotSheet", UI_SHOT_SHEET, "--tile 20 sheet a b.png", "diff a", "diff a b c d e"},
#endif
#ifdef BENCH_PIPELINE
        {"bench_pipeline", BENCH_PIPELINE, "--help-me", "--bands", "3"},
        {"bench_pipeline", BENCH_PIPELINE, "--job", "--only a --repeat", "--only a b"},
#endif
#ifdef BENCH_DAYRUN
        {"bench_dayrun", BENCH_DAYRUN, "--print 2", "--prints", "--prints 3 4"},
#endif
#ifdef BENCH_SOAK
        {"bench_soak", BENCH_SOAK, "--job 1", "--jobs", "--jobs 1 extra"},
#endif
#ifdef BENCH_ORSOLET
        {"bench_orsolet", BENCH_ORSOLET, "--band 8", "--bands", "8"},
#endif
#ifdef BENCH_WENDLECOT
        // It takes no option and no argument.
        {"bench_wendlecot", BENCH_WENDLECOT, "--records 10", "", "10"},
#endif
#ifdef BENCH_PROCESSOR
        {"bench_processor", BENCH_PROCESSOR, "--record 16", "--records", "16"},
#endif
    };
    return programs;
}

class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_from);
        fs::create_directories(m_temporary);
    }

    const fs::path m_from = fs::current_path() / "from";
    const fs::path m_temporary = fs::current_path() / "temporary";
};

TEST_F(CommandLineTest, EveryProgramAnswersHelpAndRefusesALineItDoesNotTake)
{
    for (const SProgram& program : Programs())
    {
        SCOPED_TRACE(program.path);
        const std::string usage = std::string("usage: ") + program.name;
        for (const char* help : {"--help", "-h"})
        {
            SCOPED_TRACE(help);
            const SRun run = Program_Run(program.path, help, m_from, m_temporary);
            EXPECT_EQ(run.code, 0) << run.err;
            EXPECT_EQ(run.out.rfind(usage, 0), 0u) << run.out;
            EXPECT_NE(run.out.find("--help"), std::string::npos) << run.out;
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(Entries(m_from).empty()) << Entries(m_from).front();
            EXPECT_TRUE(Entries(m_temporary).empty()) << Entries(m_temporary).front();
        }
        for (const std::string& refused : {program.unknown, program.missing, program.stray})
        {
            if (refused.empty())
                continue;
            SCOPED_TRACE(refused);
            const SRun run = Program_Run(program.path, refused, m_from, m_temporary);
            EXPECT_EQ(run.code, 2) << run.err;
            EXPECT_EQ(run.out, "") << "nothing ran";
            EXPECT_EQ(run.err.rfind(std::string(program.name) + ": ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(usage), std::string::npos) << run.err;
            EXPECT_TRUE(Entries(m_from).empty()) << Entries(m_from).front();
            EXPECT_TRUE(Entries(m_temporary).empty()) << Entries(m_temporary).front();
        }
    }
}

// A folder whose name begins with "-" is seeded when given as ./-name or after "--"; the option
// forms before it keep their meaning.
TEST_F(CommandLineTest, AFolderNamedLikeAnOptionIsSeededAfterDashesOrAsAPath)
{
    const struct
    {
        std::string arguments;
        std::string folder;
    } cases[] = {
        {"./--help", "--help"},
        {"-- -h", "-h"},
        {"--print-data-port 0 -- --pictures", "--pictures"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        const SRun run = Program_Run(SEED_START_FOLDER, c.arguments, m_from, m_temporary);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_TRUE(fs::is_regular_file(m_from / c.folder / pipeline::kSampleFile));
        EXPECT_FALSE(fs::exists(m_from / c.folder / "Log"));
        EXPECT_TRUE(Entries(m_temporary).empty());
    }
    EXPECT_EQ(Entries(m_from).size(), 3u);
}

// A benchmark with correct options runs as before, at its smallest (road (a), one small job; one job of
// the shop's day, whose exit tells only that one job shows no growth), and writes nothing in the folder
// it is started from: the day's log lay in the folder it was started from before; its own temporary
// folders are gone at its end.
TEST_F(CommandLineTest, ABenchmarkRunsAndWritesOnlyBelowItsOwnTemporaryFolder)
{
    const struct
    {
        std::string program;
        std::string arguments;
        int code;  // -1: not judged
        std::vector<std::string> told;
    } runs[] = {
#ifdef BENCH_PIPELINE
        {BENCH_PIPELINE, "--only a --bits 1 --mask 1 --repeat 1 --bands 1 --width-mm 100", 0,
         {"job: 4 colours", "(a) 1 bit, mask 1 x 2, 1 copies"}},
#endif
#ifdef BENCH_SOAK
        {BENCH_SOAK, "--jobs 1 --clock 1000 --every 0", -1, {"sent 1, printed 1, lost 0"}},
#endif
    };
    for (const auto& r : runs)
    {
        SCOPED_TRACE(r.program);
        const SRun run = Program_Run(r.program, r.arguments, m_from, m_temporary);
        if (r.code >= 0)
        {
            EXPECT_EQ(run.code, r.code) << run.out << run.err;
        }
        for (const std::string& told : r.told)
            EXPECT_NE(run.out.find(told), std::string::npos) << run.out << run.err;
        EXPECT_TRUE(Entries(m_from).empty()) << Entries(m_from).front();
        EXPECT_TRUE(Entries(m_temporary).empty()) << Entries(m_temporary).front();
    }
}

// A program that asks for an option its usage does not declare (a slip of its own code) stops at once
// instead of reading it as never given.
TEST(CommandLineReader, AnOptionTheUsageDoesNotDeclareStopsTheProgram)
{
    commandline::CCommandLine line({.program = "p", .options = {{.name = "known", .help = "an option"}}});
    char program[] = "p";
    char known[] = "--known";
    char* argv[] = {program, known, nullptr};
    ASSERT_TRUE(line.Read(2, argv));
    EXPECT_TRUE(line.Has("known"));
    EXPECT_DEATH(line.Has("knwon"), "asks for --knwon, an option its usage does not declare");
    EXPECT_DEATH(line.Value("knwon"), "an option its usage does not declare");
}
} // namespace command_line_test
