// lumbrel_host end to end: the emulated printer, the offscreen platform, a start folder seeded from
// the usb3-default machine; the machine starts once the window is up, and SIGTERM then ends it with
// the stack released.
#include <gtest/gtest.h>

#include <boost/process/child.hpp>
#include <boost/process/env.hpp>
#include <boost/process/environment.hpp>
#include <boost/process/io.hpp>
#include <boost/process/start_dir.hpp>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bp = boost::process;
namespace fs = std::filesystem;

namespace
{
std::string HostSmoke_LogText(const fs::path& folder)
{
    std::string text;
    std::error_code error;
    if (!fs::is_directory(folder / "Log", error))
        return text;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "Log", error))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::stringstream body;
        body << in.rdbuf();
        text += body.str();
    }
    return text;
}
} // namespace

TEST(LumbrelHostSmoke, RunsOnTheEmulatedPrinterAndEndsOnSigterm)
{
    const fs::path folder = fs::current_path() / "host-run";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all); // a runtime folder as Qt expects it
    fs::copy(fs::path(PRINTER_FIXTURES) / "machines" / "usb3-default", folder, fs::copy_options::recursive);
    // Its print-data server on a port the system gives: 9100 is a printer program's on this computer.
    bp::child port(std::string(SEED_START_FOLDER), "--print-data-port", "0", "--in", folder.string(), bp::std_out > bp::null);
    port.wait();
    ASSERT_EQ(port.exit_code(), 0);
    const fs::path shot = folder / "host-shot.png";
    bp::environment env = boost::this_process::environment();
    env["PRINTER_EMULATOR"] = "1";
    env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_RUNTIME_DIR"] = folder.string();
    env["LUMBREL_HOST_SHOT"] = shot.string();
    bp::child host(std::string(LUMBREL_HOST), bp::start_dir = folder.string(), env, bp::std_out > bp::null, bp::std_err > (folder / "stderr.txt").string());
    // The shot is written right after the window's first show.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!fs::exists(shot) && host.running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(host.running()) << "ended early with " << host.exit_code();
    ASSERT_TRUE(fs::exists(shot)) << "no window within 90 s";
    // The window's word that the board is there starts the machine: its start-up runs to the waveform
    // write.
    const std::string written = "waveform write ended with 100";
    while (HostSmoke_LogText(folder).find(written) == std::string::npos && host.running() &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(HostSmoke_LogText(folder).find(written), std::string::npos) << "the machine never started";
    ::kill(host.id(), SIGTERM);
    host.wait();
    EXPECT_EQ(host.exit_code(), 0);
    EXPECT_GT(fs::file_size(shot), 0u);
    const std::string log = HostSmoke_LogText(folder);
    EXPECT_NE(log.find("DLLP_Helper::Initialize end"), std::string::npos) << "the stack started";
    EXPECT_NE(log.find("lumbrel_host: main window shown"), std::string::npos);
    EXPECT_NE(log.find("Server_ExternalCommunicate_Exit"), std::string::npos) << "the stack was released";
    EXPECT_NE(log.find("lumbrel_host: ended"), std::string::npos);
}
