// lumbrel_host ended by the signals a service stop or a shutdown sends, on the start folder scripts/run
// seeds (the emulated printer, the offscreen platform): while the sample prints from the hot folder a
// SIGTERM or a SIGINT cancels the print (so recorded), asks nothing, prints no copy after it and ends
// the program with 0 and the stack released; with the Preferences page open no restart box holds the
// end; a start after a SIGKILL during a hot-folder print names every file it clears and the job it
// drops for it. With the station server on, a start and its end by SIGTERM write no failure of a USB
// device not yet open.
#include <gtest/gtest.h>

#include <boost/process/child.hpp>
#include <boost/process/env.hpp>
#include <boost/process/environment.hpp>
#include <boost/process/io.hpp>
#include <boost/process/start_dir.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QString>

#include "LocalStringEarlierMap.h"
#include "UiPortHold.h"

namespace HostEndTest
{
namespace bp = boost::process;
namespace fs = std::filesystem;

// A start under the sanitizers beside other tests (the stack, the machine's start-up to Ready) may
// take minutes on two cores; an end that takes more than this is a hang.
constexpr auto Start_Bound = std::chrono::seconds(240);
// The cancelled print's end (the window waits up to 10 s for it) and the stack's release.
constexpr auto End_Bound = std::chrono::seconds(90);
constexpr int Copies = 20;
// Starts of a case whose condition the end's timing decides.
constexpr int Attempts = 8;
// Each copy is the sample with its rows four times over: a print of some seconds, so that a signal
// sent once it began finds it running also on a loaded machine.
constexpr int Copy_Rows_Times = 4;
// The sample's header (its kind's layout): 84 bytes, the row count at byte 12.
constexpr size_t Sample_Header = 84;
constexpr size_t Sample_Rows_At = 12;

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    return body.str();
}

// One channel's log (Info, Error) of the start folder, every file in name order.
std::string Log(const fs::path& folder, const char* channel)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "Log" / channel, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string text;
    for (const fs::path& file : files)
        text += Read(file);
    return text;
}

size_t Count(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

// The print senders' threads started, as the Info log names them ("thread CSendPrintCmd_… started").
size_t SendersStarted(const std::string& info)
{
    const std::string head = "thread CSendPrintCmd_";
    size_t n = 0;
    for (size_t at = info.find(head); at != std::string::npos; at = info.find(head, at + head.size()))
    {
        const size_t end = info.find_first_of("\r\n", at);
        const std::string line = info.substr(at, end == std::string::npos ? std::string::npos : end - at);
        n += line.size() >= 8 && line.compare(line.size() - 8, 8, " started") == 0;
    }
    return n;
}

// The message lines of the log records: every line but the records' heads (time, thread,
// severity, scope).
std::vector<std::string> Messages(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        const bool head = !line.empty() && line[0] >= '0' && line[0] <= '9' && line.find("] <") != std::string::npos;
        // The markers a log file begins and ends with.
        const bool marker = line.rfind("File Log : ", 0) == 0;
        if (!line.empty() && !head && !marker)
            lines.push_back(line);
    }
    return lines;
}

bool Within(std::chrono::seconds bound, const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The print history's records as the program stored them: (file, cancelled) in order.
std::vector<std::pair<std::string, bool>> History(const fs::path& folder)
{
    std::vector<std::pair<std::string, bool>> records;
    const fs::path file = folder / "AssemblyData" / "Variable" / "PrintHistory.xml";
    if (!fs::exists(file))
        return records;
    boost::property_tree::ptree root;
    try
    {
        boost::property_tree::read_xml(file.string(), root);
    }
    catch (const std::exception& error)
    {
        ADD_FAILURE() << "the print history does not read: " << error.what();
        return records;
    }
    std::function<void(const boost::property_tree::ptree&)> walk = [&](const boost::property_tree::ptree& node) {
        for (const auto& [name, child] : node)
        {
            if (const auto cancelled = child.get_optional<std::string>("jobCancel"))
                records.emplace_back(child.get<std::string>("jobFullPath", ""), *cancelled == "1" || *cancelled == "true");
            else
                walk(child);
        }
    };
    walk(root);
    return records;
}

class LumbrelHostRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Seed()); }
    // A fresh start folder, seeded as scripts/run seeds run/ but for its print-data port: a free one,
    // not the 9100 of a printer program on this computer.
    void Seed()
    {
        m_port = UiTestKit::freePort();
        ASSERT_NE(m_port, 0) << "the system gives no port";
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("host-end-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_folder = fs::current_path() / name;
        fs::remove_all(m_folder);
        bp::child seed(std::string(SEED_START_FOLDER), "--print-data-port", std::to_string(m_port), m_folder.string(),
                       bp::std_out > bp::null, bp::std_err > bp::null);
        seed.wait();
        ASSERT_EQ(seed.exit_code(), 0) << "the start folder was not seeded";
        fs::create_directories(m_folder / "xdg");
        fs::permissions(m_folder / "xdg", fs::perms::owner_all); // a runtime folder as Qt expects it
    }
    void TearDown() override
    {
        if (m_host && m_host->running())
        {
            m_host->terminate();
            m_host->wait();
        }
        if (!HasFailure())
            fs::remove_all(m_folder);
    }

    // Starts the host; true once its main window is shown (the first copy dropped then prints once
    // the machine's start-up is done).
    bool Start(const std::map<std::string, std::string>& extra = {})
    {
        bp::environment env = boost::this_process::environment();
        env["PRINTER_EMULATOR"] = "1";
        env["QT_QPA_PLATFORM"] = "offscreen";
        env["XDG_RUNTIME_DIR"] = (m_folder / "xdg").string();
        for (const auto& [name, value] : extra)
            env[name] = value;
        const std::string shown = "lumbrel_host: main window shown";
        const size_t before = Count(Log(m_folder, "Info"), shown);
        m_stderr = m_folder / ("stderr-" + std::to_string(++m_runs) + ".txt");
        m_host = std::make_unique<bp::child>(std::string(LUMBREL_HOST), bp::start_dir = m_folder.string(), env, bp::std_out > bp::null,
                                             bp::std_err > m_stderr.string());
        return Within(Start_Bound, [&] { return !m_host->running() || Count(Log(m_folder, "Info"), shown) > before; }) &&
               m_host->running();
    }
    // The seeded machine's print hot folder: the hot-folder converter's "Prns" folder.
    fs::path Hot() const { return m_folder / "HotImages" / "Prns"; }
    // Copies of the sample into the hot folder, each written aside and moved in whole, as a spooler
    // delivers them; true once the first one prints.
    bool Drop_AndPrint()
    {
        m_printsBefore = Count(Log(m_folder, "Info"), "PrintType = ");
        const size_t sendersBefore = SendersStarted(Log(m_folder, "Info"));
        const fs::path hot = Hot();
        fs::create_directories(hot);
        const std::string copy = Copy_Make();
        for (int n = 1; n <= Copies; ++n)
        {
            const std::string name = "copy-" + std::to_string(n) + ".prn";
            std::ofstream(m_folder / name, std::ios::binary) << copy;
            fs::rename(m_folder / name, hot / name);
        }
        // Under way once its sender runs: a signal before the print process has made its sender ends
        // the print through the process's own failure of a missing sender, which is not this test's case.
        return Within(Start_Bound,
                      [&] {
                          const std::string info = Log(m_folder, "Info");
                          return !m_host->running() ||
                                 (Count(info, "PrintType = ") > m_printsBefore && SendersStarted(info) > sendersBefore);
                      }) &&
               m_host->running();
    }
    // The sample, its rows repeated (the header's row count with them).
    std::string Copy_Make() const
    {
        const std::string sample = Read(m_folder / "sample.prn");
        if (sample.size() <= Sample_Header)
        {
            ADD_FAILURE() << "no sample job";
            return sample;
        }
        std::string copy = sample.substr(0, Sample_Header);
        for (int n = 0; n < Copy_Rows_Times; ++n)
            copy += sample.substr(Sample_Header);
        uint32_t rows = 0;
        std::memcpy(&rows, copy.data() + Sample_Rows_At, sizeof rows);
        rows *= Copy_Rows_Times;
        std::memcpy(copy.data() + Sample_Rows_At, &rows, sizeof rows);
        return copy;
    }
    // Sends the signal; the exit code, or -1 (the host killed) when it did not end within the bound.
    int End(int signal)
    {
        ::kill(m_host->id(), signal);
        if (!Within(End_Bound, [&] { return !m_host->running(); }))
        {
            ::kill(m_host->id(), SIGKILL);
            m_host->wait();
            return -1;
        }
        m_host->wait();
        return m_host->exit_code();
    }
    std::string Errors() const { return Read(m_stderr); }

    fs::path m_folder;
    int m_port = 0;
    fs::path m_stderr;
    int m_runs = 0;
    size_t m_printsBefore = 0;
    std::unique_ptr<bp::child> m_host;
};

// Beside a printer program on this computer, which holds the print-data port 9100 on every address.
class LumbrelHostEnd : public LumbrelHostRun, public ::testing::WithParamInterface<int>
{
protected:
    const UiTestKit::PortHold m_printer{9100};
};

// The copies left after the signal are refused because the window is closing: a stop asked for, not a
// failure, so the only Error lines the end writes are the reports every cancel drops. The window meets
// a copy after its close only when the queue's search request, posted while the close waits for the
// cancelled print, is still dispatched before the event loop ends (which the loop's own order decides);
// a start whose end met none is run again on a fresh start folder, at most Attempts times.
TEST_P(LumbrelHostEnd, ASignalCancelsTheHotFolderPrintAndEndsTheProgram)
{
    for (int attempt = 1; attempt <= Attempts; ++attempt)
    {
        SCOPED_TRACE("start " + std::to_string(attempt));
        if (attempt > 1)
        {
            ASSERT_NO_FATAL_FAILURE(Seed());
        }
        ASSERT_TRUE(m_printer.taken()) << "9100 is neither held by the test nor by another program: " << m_printer.why();
        ASSERT_TRUE(Start()) << Errors();
        // Its print-data server listens on the seeded port.
        EXPECT_TRUE(Within(Start_Bound, [&] { return UiTestKit::portListening(m_port); })) << "nothing listens on " << m_port;
        EXPECT_EQ(Log(m_folder, "Error").find("Address already in use"), std::string::npos) << Log(m_folder, "Error");
        ASSERT_TRUE(Drop_AndPrint()) << "no copy printed: " << Errors();
        const size_t releasedBefore = Count(Log(m_folder, "Info"), "Server_ExternalCommunicate_Exit");
        const size_t infoBefore = Log(m_folder, "Info").size();
        const size_t errorsBefore = Log(m_folder, "Error").size();
        EXPECT_EQ(End(GetParam()), 0) << Errors();
        const std::string info = Log(m_folder, "Info");
        const std::string errors = Log(m_folder, "Error").substr(errorsBefore);
        for (const std::string& line : Messages(errors))
        {
            // Beside them only the end's own timing reports, which a loaded machine can bring.
            if (line.find(" took ") != std::string::npos && line.find(" ms, limit ") != std::string::npos)
                continue;
            EXPECT_NE(line.find("report 20 of message 71 dropped"), std::string::npos) << line << "\nin\n" << errors;
        }
        EXPECT_GT(Count(info, "Server_ExternalCommunicate_Exit"), releasedBefore) << "the stack was released";
        EXPECT_NE(info.find("lumbrel_host: ended"), std::string::npos);
        EXPECT_EQ(Count(info, "PrintType = "), m_printsBefore + 1) << "a copy printed after the signal";
        const auto history = History(m_folder);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_NE(history[0].first.find("copy-"), std::string::npos) << history[0].first;
        EXPECT_TRUE(history[0].second) << "the cancelled print is recorded as not cancelled";
        EXPECT_NE(info.find("Cancel All Job!"), std::string::npos) << "the print was not cancelled";
        const size_t closing = info.find("the window is closing, not printed: ", infoBefore);
        if (closing != std::string::npos)
        {
            EXPECT_NE(info.substr(closing, info.find('\n', closing) - closing).find("copy-"), std::string::npos);
            return;
        }
    }
    ADD_FAILURE() << "no copy was offered after the signal in " << Attempts << " starts";
}

INSTANTIATE_TEST_SUITE_P(Signals, LumbrelHostEnd, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(info.param == SIGTERM ? "Sigterm" : "Sigint"); });

// The restart box of the Preferences page is the page's own close's: a page the window's end closes
// shows none (the offscreen host writes every box it answers to standard error).
TEST_F(LumbrelHostRun, ASigtermWithThePreferencesPageOpenShowsNoRestartBox)
{
    ASSERT_TRUE(Start({{"LUMBREL_HOST_TEST_PREFERENCE", "1"}})) << Errors();
    EXPECT_EQ(End(SIGTERM), 0) << Errors();
    const std::wstring box = LocalStringEarlierMap::StringConnect({315, 359, 19});
    const std::string restart = QString::fromStdWString(box).toLocal8Bit().toStdString();
    EXPECT_EQ(Errors().find(restart), std::string::npos) << Errors();
    EXPECT_NE(Log(m_folder, "Info").find("lumbrel_host: ended"), std::string::npos);
}

// A SIGKILL during a hot-folder print (a crash, a power cut): the next start empties the hot folder and
// drops the printing job from the list, and its Info log names each of them, so that the shop can send
// them again; the start logs no failure for it.
TEST_F(LumbrelHostRun, TheStartAfterACrashNamesWhatItClearsFromTheHotFolder)
{
    ASSERT_TRUE(Start()) << Errors();
    ASSERT_TRUE(Drop_AndPrint()) << "no copy printed: " << Errors();
    ::kill(m_host->id(), SIGKILL);
    m_host->wait();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Hot()))
        left.push_back(entry.path().filename().string());
    ASSERT_FALSE(left.empty());
    const size_t errorsBefore = Log(m_folder, "Error").size();

    ASSERT_TRUE(Start()) << Errors();
    const std::string info = Log(m_folder, "Info");
    for (const std::string& name : left)
        EXPECT_EQ(Count(info, "removed at start, not printed: " + name), 1u) << name;
    EXPECT_TRUE(fs::is_empty(Hot()));
    const size_t dropped = info.find("job dropped, its RIP file is missing: ");
    ASSERT_NE(dropped, std::string::npos) << "the printing job was not named";
    EXPECT_NE(info.substr(dropped, info.find('\n', dropped) - dropped).find("copy-"), std::string::npos);
    EXPECT_EQ(Log(m_folder, "Error").substr(errorsBefore).find("job dropped"), std::string::npos);
    EXPECT_EQ(End(SIGTERM), 0) << Errors();
}

// A shop that works with a station: its server on a port of its own. The start, the machine's start-up
// and the end by SIGTERM write no "USB device not open": the server reads the board's emergency only
// once the start-up has opened the device.
TEST_F(LumbrelHostRun, WithTheStationServerOnAStartAndASigtermWriteNoUsbFailure)
{
    const int station = UiTestKit::freePort();
    ASSERT_NE(station, 0) << "the system gives no port";
    const fs::path property = m_folder / "AssemblyData" / "Variable" / "PrinterProperty.xml";
    std::string text = Read(property);
    const size_t socket = text.find("<Socket>");
    const size_t port = text.find("<Port>", socket);
    const size_t end = text.find("</Port>", port);
    ASSERT_TRUE(socket != std::string::npos && port != std::string::npos && end != std::string::npos) << text;
    ASSERT_EQ(text.substr(port, end - port), "<Port>0") << "the seeded machine's station server is not off";
    text.replace(port, end - port, "<Port>" + std::to_string(station));
    std::ofstream(property, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(Start()) << Errors();
    EXPECT_TRUE(Within(Start_Bound, [&] { return UiTestKit::portListening(station); })) << "no station server on " << station;
    // The device opened and the start-up on its way: the waveform written.
    EXPECT_TRUE(Within(Start_Bound, [&] {
        return !m_host->running() || Log(m_folder, "Info").find("waveform write ended with 100") != std::string::npos;
    })) << "the machine never started";
    EXPECT_EQ(End(SIGTERM), 0) << Errors();
    EXPECT_NE(Log(m_folder, "Info").find("lumbrel_host: ended"), std::string::npos);
    const std::string errors = Log(m_folder, "Error");
    EXPECT_EQ(errors.find("USB device not open"), std::string::npos) << errors;
}

// Two print files the seeded machine refuses, met by one search: the window tells of them in one box
// after the other. A SIGTERM while the first is open ends the program without showing the second
// (the offscreen host writes each box it shows to standard error and here leaves the first open);
// both reasons are in the Error log, and the files stay until the next start empties the folder.
constexpr size_t Sample_YResolution_At = 28;
// The seeded machine prints 720 x 600.
constexpr int32_t Refused_YResolution = 720;

TEST_F(LumbrelHostRun, ASigtermWhileARefusalBoxIsOpenShowsNoBoxHeldBehindIt)
{
    ASSERT_TRUE(Start({{"LUMBREL_HOST_TEST_FIRST_BOX_OPEN", "1"}})) << Errors();
    std::string refused = Read(m_folder / "sample.prn");
    ASSERT_GT(refused.size(), Sample_Header);
    std::memcpy(refused.data() + Sample_YResolution_At, &Refused_YResolution, sizeof Refused_YResolution);
    // Written aside, settled and moved in as one folder, so that one search meets both.
    const fs::path aside = m_folder / "refused";
    fs::create_directories(aside);
    for (const char* name : {"y720a.prn", "y720b.prn"})
    {
        std::ofstream(aside / name, std::ios::binary) << refused;
        fs::last_write_time(aside / name, fs::file_time_type::clock::now() - std::chrono::seconds(30));
    }
    fs::create_directories(Hot());
    fs::rename(aside, Hot() / "refused");
    const std::string box = "Y job resolution 720 is not supported by this machine";
    ASSERT_TRUE(Within(Start_Bound, [&] { return !m_host->running() || Count(Errors(), box) > 0; }) && m_host->running())
        << "no refusal box: " << Errors();
    const size_t infoBefore = Log(m_folder, "Info").size();
    EXPECT_EQ(End(SIGTERM), 0) << Errors();
    EXPECT_EQ(Count(Errors(), box), 1u) << "a box held by the search was shown after the end:\n" << Errors();
    const std::string errors = Log(m_folder, "Error");
    EXPECT_EQ(Count(errors, box), 2u) << errors;
    EXPECT_EQ(Count(errors, "the machine does not print it, passed over while unchanged"), 2u) << errors;
    const std::string info = Log(m_folder, "Info").substr(infoBefore);
    for (const char* line : {"lumbrel_host: a signal asks the program to end", "the window closes without the operator's question",
                             "Server_ExternalCommunicate_Exit", "lumbrel_host: ended"})
        EXPECT_NE(info.find(line), std::string::npos) << line << "\nin\n" << info;
    EXPECT_TRUE(fs::exists(Hot() / "refused" / "y720a.prn"));
    EXPECT_TRUE(fs::exists(Hot() / "refused" / "y720b.prn"));
}
} // namespace HostEndTest
