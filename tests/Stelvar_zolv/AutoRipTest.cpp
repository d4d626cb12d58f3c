// The automatic RIP of an image folder into the hot folder against the stand-in service: the print
// file's name and place, what becomes of the image after a finished, a failed and an unattempted
// job, a service that is down, files still written, folders missing or refused, and its stop.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "AutoRipProcedure.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_HotFolder.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "RipClientTestSupport.h"
#include "Stelvar_zolv.h"
#include "Stelvar_zolv_Global.h"

using namespace ripclient;
namespace fs = std::filesystem;

namespace
{
// Gives each test an image folder, a hot folder and a count of the folder listings. The count is
// the tests' clock: waiting for further listings proves that the procedure had the chance to do
// something wrong, without a fixed sleep.
class RipAutoRip : public CRipClientTest
{
protected:
    void SetUp() override
    {
        CRipClientTest::SetUp();
        m_images = Scratch("images");
        m_hot = Scratch("hot");
        // Growth comes before the count, so a listing that has been counted has its growth behind
        // it. The hook reads m_grow without a lock; a test therefore sets it before Start.
        AutoRipProcedure::ScanHook_Set([this] {
            if (m_grow)
                m_grow();
            ++m_scans;
        });
    }

    // Starts the procedure on the two folders.
    void Start(const fs::path& images, const std::wstring& prnFolder)
    {
        // Success here says nothing about the folders: with a missing or refused one Create still
        // returns true and the procedure then ends by itself, which a test sees through Wait_Exit.
        m_procedure = std::make_unique<AutoRipProcedure>();
        ASSERT_TRUE(m_procedure->Create({.imageFolder = FileHelper::wide_path_get(images), .prnFolder = prnFolder}));
    }
    void Start() { Start(m_images, FileHelper::wide_path_get(m_hot)); }

    // Waits for more listings of the image folder than now.
    bool Scans_Wait(int more)
    {
        // The target is relative to the count at the call: at 5 listings, a wait for 3 more ends
        // at 8. Listings made earlier in the test do not count.
        const int target = m_scans + more;
        return Wait_Until([&] { return m_scans >= target; });
    }

    // Stops the procedure; it ends, and no thread of the test is left running.
    void Stop_Expect()
    {
        // The thread has to be over and the object gone before the threads are counted, or the
        // procedure itself would be in the sum.
        ASSERT_TRUE(m_procedure->StopAndWaitExit(CTiberonClock::Infinite));
        m_procedure.reset();
        EXPECT_EQ(CustomThreadBase::RunningCount(), m_runningBefore);
    }

    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own stop, so a procedure may still run
        // here. It is ended before the base class takes down what the procedure works with. After
        // Stop_Expect the pointer is already null.
        if (m_procedure)
            m_procedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_procedure.reset();
        Stelvar_zolv::UnInitialize();
        CRipClientTest::TearDown();
    }

    fs::path m_images;
    fs::path m_hot;
    std::unique_ptr<AutoRipProcedure> m_procedure;
    // Atomic because the hook increments it while the test thread polls it.
    std::atomic<int> m_scans{0};
    // Empty in tests without a growing file, hence the check in the hook: calling an empty
    // std::function throws.
    std::function<void()> m_grow;
};
} // namespace

TEST_F(RipAutoRip, AnEmptyFolderSendsNothingAndAStopEndsTheWait)
{
    auto& service = Service_Start();
    Start();
    ASSERT_TRUE(Scans_Wait(3));
    Stop_Expect();
    // Without an image not even the driver property query is sent, although the folder was listed
    // at least three times.
    EXPECT_EQ(service.Connections(), 0u);
}

// Through the holder, as the service start makes it: the image folder of the RIP settings and the
// hot folder, given with a closing separator.
TEST_F(RipAutoRip, AnImageInASubfolderBecomesItsPrintFileInTheHotFolderAndIsDeleted)
{
    auto& service = Service_Start();
    File_Write(m_images / "sub" / "a.png", "image");
    SStelvarRipParam rip = GC_Helper::BasicConfig().stelvarRipParam();
    rip.auto_rip_image_path(FileHelper::wide_path_get(m_images));
    // The rotation and the mirror value come back below as "rotation":90 and "mirror":"horizontal"
    // in the text of the rip request, which shows that the stored settings reach the service.
    rip.rotation(90);
    rip.mirror(1);
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(rip, false));
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{FileHelper::wide_path_get(m_hot) + L"/"}, false));
    ASSERT_TRUE(Stelvar_zolv::Initialize());
    ASSERT_NE(Stelvar_zolv::Global_Get(), nullptr);

    // The image is deleted last, so its absence signals that the whole job is done and the print
    // file can be checked without another wait.
    ASSERT_TRUE(Wait_Until([&] { return !fs::exists(m_images / "sub" / "a.png"); }));
    // The subfolder is not repeated in the hot folder: sub/a.png becomes a.png.prn directly in it.
    EXPECT_TRUE(fs::exists(m_hot / "a.png.prn"));
    ASSERT_TRUE(Stelvar_zolv::UnInitialize());
    EXPECT_EQ(Stelvar_zolv::Global_Get(), nullptr);
    EXPECT_EQ(CustomThreadBase::RunningCount(), m_runningBefore);

    const auto requests = service.Requests();
    // Four is the least: properties of the driver, properties of the file, the rip and one status
    // query. The status may be asked more often, so only the first four are looked at, in their
    // order.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[0].key, "query:driverPropertyTable:Chinese");
    EXPECT_EQ(requests[1].key, "query:fileProperties");
    EXPECT_EQ(requests[1].image, (m_images / "sub" / "a.png").string());
    EXPECT_EQ(requests[2].key, "rip");
    EXPECT_EQ(requests[2].prn, (m_hot / "a.png.prn").string()) << "no doubled separator";
    for (const char* part : {R"("rotation":90)", R"("mirror":"horizontal")", R"("rect":[0.0,0.0,50.0,100.0])",
                             R"("name":"W1","produceType":"spotcolor","spotColorIndex":0)"})
        EXPECT_NE(requests[2].text.find(part), std::string::npos) << part << " in " << requests[2].text;
    EXPECT_EQ(requests[3].key, "query:status");
    EXPECT_TRUE(Messages_Of(EBrannochId::RipFile_Add_2_TaskList).empty()) << "the monitor reports to the log only";
}

TEST_F(RipAutoRip, ARejectedDriverPropertyQuerySendsNoRipAndTheImageStays)
{
    auto& service = Service_Start();
    service.Reply_Set("query:driverPropertyTable:Chinese", R"({"ec":2,"info":"no driver selected"})");
    File_Write(m_images / "a.png", "image");
    Start();
    // When the second query arrives, the first attempt has run to its end. The empty request lists
    // below therefore mean that the rejection stopped the job, not that the test looked too early.
    ASSERT_TRUE(service.Key_Wait("query:driverPropertyTable:Chinese", 2)) << "tried again after a pause";
    Stop_Expect();
    EXPECT_TRUE(service.Requests_Of("rip").empty());
    EXPECT_TRUE(service.Requests_Of("query:fileProperties").empty());
    EXPECT_TRUE(fs::exists(m_images / "a.png"));
    EXPECT_TRUE(fs::is_empty(m_hot));
}

TEST_F(RipAutoRip, AFailedJobMovesTheImageIntoFailedUnderAFreeName)
{
    auto& service = Service_Start();
    service.StatusScript_Set({R"({"ec":0,"status":4,"info":"no ink"})"});
    // Takes the name a.png in the Failed folder, so the image that fails now has to move to
    // a_1.png and the earlier one is not overwritten.
    File_Write(m_images / "Failed" / "a.png", "an earlier one");
    File_Write(m_images / "a.png", "image");
    const CLogMark error("Error");
    Start();
    ASSERT_TRUE(Wait_Until([&] { return fs::exists(m_images / "Failed" / "a_1.png"); }));
    // Subfolders are listed for images too, so without an exception for Failed the moved file
    // would be found again. Three more listings give that a chance to happen before the single rip
    // is checked.
    ASSERT_TRUE(Scans_Wait(3));
    Stop_Expect();
    EXPECT_FALSE(fs::exists(m_images / "a.png"));
    EXPECT_EQ(service.Requests_Of("rip").size(), 1u) << "the Failed folder is not listed";
    EXPECT_TRUE(fs::is_empty(m_hot));
    EXPECT_TRUE(error.Has("no ink")) << "the monitor's failure text in the log";
}

TEST_F(RipAutoRip, AFailedThatIsALinkOutOfTheFolderTakesNoImage)
{
    auto& service = Service_Start();
    service.StatusScript_Set({R"({"ec":0,"status":4,"info":"no ink"})"});
    const fs::path outside = Scratch("outside");
    // The link leads to a real and writable folder, so a move through it would succeed if the
    // procedure did not look at what Failed is.
    fs::create_directory_symlink(outside, m_images / "Failed");
    File_Write(m_images / "a.png", "image");
    const CLogMark error("Error");
    Start();
    // The log text is the signal here, because the image stays where it is and no change in the
    // folders could be waited for.
    ASSERT_TRUE(Wait_Until([&] { return error.Has("of a job that did not finish into"); }));
    Stop_Expect();
    EXPECT_TRUE(fs::is_empty(outside)) << "nothing moved through the link";
    EXPECT_TRUE(fs::exists(m_images / "a.png")) << "the image stays, left alone while it is unchanged";
    EXPECT_TRUE(fs::is_symlink(m_images / "Failed"));
}

TEST_F(RipAutoRip, AServiceThatIsDownLeavesTheImagesAndIsAskedAtABoundedRate)
{
    Port_Unused();
    File_Write(m_images / "a.png", "image a");
    File_Write(m_images / "b.png", "image b");
    const CLogMark info("Info");
    const int64_t begin = CTiberonClock::Now_ms();
    Start();
    // Six refusals for two images make at least three rounds, enough to see the pauses between
    // them.
    ASSERT_TRUE(Wait_Until([&] { return info.Count("failed: Connection refused") >= 6; }));
    const int64_t elapsed = CTiberonClock::Now_ms() - begin;
    const size_t attempts = info.Count("failed: Connection refused");
    // The 1 added covers the round made at once at the start: after 2500 ms the limit is 2 * (2 +
    // 1) = 6 attempts.
    EXPECT_LE(attempts, size_t(2 * (elapsed / 1000 + 1))) << "two images, at most one attempt each per pause";
    EXPECT_TRUE(fs::exists(m_images / "a.png") && fs::exists(m_images / "b.png"));
    // A job that was never taken by the service is not a failed one, so its image is not moved
    // away and stays due for the next round.
    EXPECT_FALSE(fs::exists(m_images / "Failed"));

    // The same procedure is still running; it has to pick up both images without being started
    // again.
    Service_Start(); // and the client is pointed at it
    ASSERT_TRUE(Wait_Until([&] { return !fs::exists(m_images / "a.png") && !fs::exists(m_images / "b.png"); }));
    Stop_Expect();
    EXPECT_TRUE(fs::exists(m_hot / "a.png.prn"));
    EXPECT_TRUE(fs::exists(m_hot / "b.png.prn"));
}

TEST_F(RipAutoRip, TwoImagesOfOneNameGiveTwoPrintFiles)
{
    Service_Start();
    File_Write(m_images / "one" / "x.png", "first");
    File_Write(m_images / "two" / "x.png", "second");
    Start();
    ASSERT_TRUE(Wait_Until([&] { return !fs::exists(m_images / "one" / "x.png") && !fs::exists(m_images / "two" / "x.png"); }));
    Stop_Expect();
    EXPECT_TRUE(fs::exists(m_hot / "x.png.prn"));
    // The number goes between the image's name and the closing .prn. Which of the two images gets
    // it is left open, as only the two names are checked.
    EXPECT_TRUE(fs::exists(m_hot / "x.png_1.prn"));
}

TEST_F(RipAutoRip, AnImageThatCannotBeDeletedIsLoggedOnceAndNotRippedAgainWhileUnchanged)
{
    auto& service = Service_Start();
    // Set before the start, so that the very first deletion is refused. The job itself succeeds
    // and leaves its image in the folder.
    AutoRipProcedure::RemoveRefused_Set(true);
    File_Write(m_images / "a.png", "image");
    const CLogMark error("Error");
    Start();
    ASSERT_TRUE(Wait_Until([&] { return error.Has("failure: delete the RIPped image"); }));
    // The image is still there in each of these listings, so one rip and one log entry after them
    // show that the procedure remembers what it has already handled.
    ASSERT_TRUE(Scans_Wait(4));
    EXPECT_EQ(service.Requests_Of("rip").size(), 1u);
    EXPECT_EQ(error.Count("failure: delete the RIPped image"), 1u);

    // Changed, it is an image of its own again.
    std::ofstream(m_images / "a.png", std::ios::app) << " changed";
    // The count includes the rip from before the change, so two means one new one.
    ASSERT_TRUE(service.Key_Wait("rip", 2));
    Stop_Expect();
}

TEST_F(RipAutoRip, AFileStillGrowingIsTakenOnceItHasSettled)
{
    auto& service = Service_Start();
    std::atomic<int> grown{0};
    // Adds 100 bytes ahead of each of the first three listings, so the file looks different every
    // time until it rests at 300 bytes.
    m_grow = [&] {
        if (grown.load() < 3)
        {
            ++grown;
            std::ofstream(m_images / "grow.png", std::ios::app) << std::string(100, 'g');
        }
    };
    Start();
    // The count is part of the condition because the file is also absent before its first write;
    // absence alone would end the wait at once.
    ASSERT_TRUE(Wait_Until([&] { return !fs::exists(m_images / "grow.png") && grown == 3; }));
    Stop_Expect();
    const auto properties = service.Requests_Of("query:fileProperties");
    // A single query shows that the file was not offered to the service at a smaller size in
    // between.
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].imageSize, 300) << "taken whole";
}

TEST_F(RipAutoRip, AMissingFolderEndsTheProcedureAtItsFirstStep)
{
    auto& service = Service_Start();
    File_Write(m_images / "a.png", "image");
    // The expected text ends with the path that was looked for. With no hot folder set the path is
    // empty, so the line break follows the colon and blank directly.
    const struct
    {
        const char* name;
        fs::path images;
        std::wstring prn;
        std::string logged;
    } cases[] = {
        {"image folder missing", m_images / "missing", FileHelper::wide_path_get(m_hot),
         "folder not exist : " + (m_images / "missing").string()},
        {"print folder missing", m_images, FileHelper::wide_path_get(m_hot / "missing"),
         "folder not exist : " + (m_hot / "missing").string()},
        {"no hot folder set", m_images, L"", "folder not exist : \n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CLogMark error("Error");
        Start(c.images, c.prn);
        // No stop is requested; the wait returns because the procedure gives up on its own.
        ASSERT_TRUE(m_procedure->Wait_Exit(CTiberonClock::Infinite)) << "ends by itself";
        m_procedure.reset();
        EXPECT_TRUE(error.Has(c.logged)) << error.Text();
        EXPECT_TRUE(error.Has("m_process_state = 1"));
    }
    // The same through the holder, with no hot folder set, and through both forms of Run.
    SStelvarRipParam rip;
    rip.auto_rip_image_path(FileHelper::wide_path_get(m_images));
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(rip, false));
    ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L""}, false));
    const CLogMark error("Error");
    // The holder is set up successfully even though its procedure cannot work without a hot
    // folder; the failure shows in the log and in the end of the thread.
    ASSERT_TRUE(Stelvar_zolv::Initialize());
    ASSERT_NE(Stelvar_zolv::Global_Get(), nullptr);
    ASSERT_TRUE(Stelvar_zolv::Global_Get()->autoRipProcedure()->Wait_Exit(CTiberonClock::Infinite));
    EXPECT_TRUE(error.Has("folder not exist : \n")) << error.Text();
    ASSERT_TRUE(Stelvar_zolv::UnInitialize());
    EXPECT_TRUE(AutoRipProcedure::Run(false, FileHelper::wide_path_get(m_images), L"", false)) << "blocks until its end";
    EXPECT_TRUE(AutoRipProcedure::Run(true, FileHelper::wide_path_get(m_images), L"", true));

    EXPECT_EQ(service.Connections(), 0u);
    EXPECT_TRUE(fs::exists(m_images / "a.png"));
    // The procedure of the second Run may still be ending when that call returns, so the thread
    // count is polled here instead of compared once.
    EXPECT_TRUE(Wait_Until([&] { return CustomThreadBase::RunningCount() == m_runningBefore; }))
        << "the background one ends by itself";
}

TEST_F(RipAutoRip, AnImageFolderThatHoldsOtherFilesIsRefusedAndNothingTouched)
{
    auto& service = Service_Start();
    const fs::path settings = StartFolder() / "AssemblyData" / "Variable";
    File_Write(settings / "kept.xml", "settings");
    File_Write(StartFolder() / "kept.png", "start");
    const fs::path inner = m_images / "hot";
    fs::create_directories(inner);
    File_Write(m_images / "a.png", "image");
    // Some folders break several rules, and the expected reason fixes which one is reported: "/"
    // also lies above the start folder but is named as the root, and the start folder also holds
    // the settings folder but is named as the start folder.
    const struct
    {
        const char* name;
        fs::path images;
        fs::path prn;
        const char* reason;
    } cases[] = {
        {"the root folder", "/", m_hot, "is the root folder"},
        {"the start folder", StartFolder(), m_hot, "is the start folder or a folder above it"},
        {"a folder above the start folder", StartFolder().parent_path(), m_hot, "is the start folder or a folder above it"},
        {"the settings folder", settings, m_hot, "holds the settings folder"},
        {"a folder around the settings folder", settings.parent_path(), m_hot, "holds the settings folder"},
        {"a folder inside the settings folder", settings / "sub", m_hot, "lies in the settings folder"},
        {"the hot folder inside the image folder", m_images, inner, "is or holds the print folder"},
        {"the hot folder itself", m_hot, m_hot, "is or holds the print folder"},
    };
    // The folder has to exist before the loop, or its case would end as a missing folder and not
    // reach the rule it is meant for. The inner hot folder is created above for the same reason.
    fs::create_directories(settings / "sub");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CLogMark error("Error");
        Start(c.images, FileHelper::wide_path_get(c.prn));
        ASSERT_TRUE(m_procedure->Wait_Exit(CTiberonClock::Infinite));
        m_procedure.reset();
        EXPECT_TRUE(error.Has(c.reason)) << error.Text();
        EXPECT_TRUE(error.Has("nothing is taken from it"));
    }
    // Checked once after all eight cases: the files put into the start, settings and image folders
    // are still there, and no case got as far as the service.
    EXPECT_EQ(service.Connections(), 0u);
    EXPECT_TRUE(fs::exists(settings / "kept.xml"));
    EXPECT_TRUE(fs::exists(StartFolder() / "kept.png"));
    EXPECT_TRUE(fs::exists(m_images / "a.png"));
    EXPECT_FALSE(fs::exists(m_images / "Failed"));
}

TEST_F(RipAutoRip, AStopDuringALongJobEndsWithinOneExchangeAndLeavesTheImage)
{
    auto& service = Service_Start();
    // The status stays at work in progress, so the job does not finish by itself and only the stop
    // can end it.
    service.StatusScript_Set({R"({"ec":0,"status":1,"progress":10})"});
    File_Write(m_images / "a.png", "image");
    Start();
    // The second status query shows that the procedure is inside its monitoring loop when the stop
    // comes.
    ASSERT_TRUE(service.Key_Wait("query:status", 2));
    const size_t before = service.Requests().size();
    Stop_Expect();
    // One request more is allowed because an exchange may be under way, or about to begin, at the
    // moment the count is taken.
    EXPECT_LE(service.Requests().size(), before + 1);
    EXPECT_TRUE(fs::exists(m_images / "a.png"));
    // A stopped job counts neither as done nor as failed: the image is not deleted and not moved,
    // so a later start can take it again.
    EXPECT_FALSE(fs::exists(m_images / "Failed"));
}
