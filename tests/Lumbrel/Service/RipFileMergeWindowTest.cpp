// The RIP-file merge window over the settings tier: which controls a mode enables, the file dialogs
// and the destination remembered apart, a start refused for an input that is no RIP job or a destination
// that is one of the inputs, a merge to a file with its progress and success box from the bus, a second
// start and a close while a merge runs, the worker's text messages, the merged job sent to the print-data
// server, the language of the next start, and its shot.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/path.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <thread>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NoneImportProperty.h"
#include "CustomThreadBase.h"
#include "Enum_2_String.h"
#include "GCSerialize_Base.h"
#include "Kelmarsh.h"
#include "LocalStringEarlierMap.h"
#include "LogAfter.h"
#include "CMergeRipFile_Processor.h"
#include "CSerialize_GeneralConfig.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "PageRules.h"
#include "RasterTestFile.h"
#include "Tolvar_RipFileMerge_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;
constexpr int64_t RipFileMergeWindowTest_Wait_ms = 60000;

class RipFileMergeWindowTest : public ::testing::Test
{
protected:
    static void progress(float percent)
    {
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &percent, static_cast<int>(sizeof(percent))));
    }
    static fs::path rip(const std::string& name, uint8_t seed)
    {
        rastertest::SRasterShape shape;
        shape.seed = seed;
        const fs::path path = fs::current_path() / name;
        rastertest::File_Write(path, rastertest::File_Make(shape));
        return path;
    }

    // A click on the button's indicator (a wide radio button takes clicks only on its indicator and text).
    static void choose(QRadioButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    static std::vector<uint8_t> bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string mark()
    {
        static int serial = 0;
        const std::string text = "rip-file-merge-mark-" + std::to_string(++serial) + ";";
        KLOG(Error) << text;
        return text;
    }
    static void edits_Set(Tolvar_RipFileMerge_Control& window, const fs::path& first, const fs::path& second,
                          const fs::path& destination)
    {
        window.RipFilePath_1_Get()->setText(QString::fromStdWString(first.wstring()));
        window.RipFilePath_2_Get()->setText(QString::fromStdWString(second.wstring()));
        window.RipFilePath_dst_Get()->setText(QString::fromStdWString(destination.wstring()));
    }
    // The two jobs merged by the window into a plain file: what any other destination must receive.
    std::vector<uint8_t> reference(const fs::path& first, const fs::path& second)
    {
        Tolvar_RipFileMerge_Control window;
        const fs::path merged = fs::current_path() / "reference.prn";
        edits_Set(window, first, second, merged);
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        EXPECT_TRUE(window.m_button_Merge_clicked());
        EXPECT_TRUE(window.Processor_Get() != nullptr &&
                    window.Processor_Get()->Wait_Exit(static_cast<uint32_t>(RipFileMergeWindowTest_Wait_ms)));
        // The success box comes through the event loop.
        EXPECT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, RipFileMergeWindowTest_Wait_ms));
        return bytes(merged);
    }
    // A named pipe as the destination holds the worker in its open until a reader comes.
    static fs::path pipe(const std::string& name)
    {
        const fs::path path = fs::current_path() / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

// Reads a named pipe to its end on a thread of its own, once let go.
class PipeReader
{
public:
    explicit PipeReader(fs::path path) : m_path(std::move(path)) {}
    ~PipeReader()
    {
        // A reader never let go has opened nothing; one that waits for a writer is let go by opening the
        // write end once.
        if (!m_thread.joinable())
            return;
        const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        m_thread.join();
        if (writer >= 0)
            ::close(writer);
    }
    void Go()
    {
        if (m_thread.joinable())
            return;
        m_thread = std::thread([this] {
            std::ifstream in(m_path, std::ios::binary);
            m_received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
    }
    const std::vector<uint8_t>& Received_Wait()
    {
        Go();
        m_thread.join();
        return m_received;
    }

private:
    fs::path m_path;
    std::thread m_thread;
    std::vector<uint8_t> m_received;
};

// Accepts one connection on a free loopback port and keeps what arrives until the peer closes.
class PrintDataServerStandIn
{
public:
    PrintDataServerStandIn() : m_acceptor(m_context, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
    {
        m_thread = std::thread([this] {
            boost::system::error_code error;
            boost::asio::ip::tcp::socket socket(m_context);
            m_acceptor.accept(socket, error);
            std::vector<uint8_t> chunk(65536);
            while (!error)
            {
                const size_t n = socket.read_some(boost::asio::buffer(chunk), error);
                m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
            }
        });
    }
    ~PrintDataServerStandIn()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }
    const std::vector<uint8_t>& Received_Wait()
    {
        m_thread.join();
        return m_received;
    }

private:
    boost::asio::io_context m_context;
    boost::asio::ip::tcp::acceptor m_acceptor;
    std::thread m_thread;
    std::vector<uint8_t> m_received;
};
} // namespace

// No mode: merge, print and the destination are off; Print enables only its button; Merge its button
// and the destination.
TEST_F(RipFileMergeWindowTest, ShotTheModeEnablesItsControls)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    const auto enabled = [&] {
        return std::vector<bool>{window.Button_Merge_Get()->isEnabled(), window.Label_dst_Get()->isEnabled(),
                                 window.RipFilePath_dst_Get()->isEnabled(),
                                 window.RipFilePath_dst_Browser_Get()->isEnabled(),
                                 window.Button_Print_Get()->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(5, false));
    LumbrelTest::Shot(&window, "Tolvar_RipFileMerge_Control", "no_mode");
    choose(window.RadioButton_Print_Get());
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true}));
    choose(window.RadioButton_Merge_Get());
    EXPECT_FALSE(window.RadioButton_Print_Get()->isChecked());
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false}));
    LumbrelTest::Shot(&window, "Tolvar_RipFileMerge_Control", "merge");
    std::unique_ptr<Tolvar_RipFileMerge_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_RipFileMerge_Control_no_mode", LumbrelTest::Maker(golden));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_RipFileMerge_Control_print", LumbrelTest::Maker(golden),
                             [](QWidget* page) { choose(static_cast<Tolvar_RipFileMerge_Control*>(page)->RadioButton_Print_Get()); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_RipFileMerge_Control_merge", LumbrelTest::Maker(golden),
                             [](QWidget* page) { choose(static_cast<Tolvar_RipFileMerge_Control*>(page)->RadioButton_Merge_Get()); });
    golden.reset();
    // Stop without a merge does nothing.
    QTest::mouseClick(window.Button_Stop_Get(), Qt::LeftButton);
    EXPECT_EQ(window.Processor_Get(), nullptr);
}

// A chosen input goes into its edit and is remembered; a cancelled dialog changes nothing.
TEST_F(RipFileMergeWindowTest, TheBrowseButtonsFillTheEdits)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    const fs::path first = rip("first.prn", 0);
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({first.wstring()}));
    EXPECT_TRUE(window.m_ripFilePath_1_Browser_clicked());
    EXPECT_EQ(fs::path(window.RipFilePath_1_Get()->text().toStdWString()), first);
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath()), first);
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_FALSE(window.m_ripFilePath_2_Browser_clicked());
    EXPECT_TRUE(window.RipFilePath_2_Get()->text().isEmpty());
}

// An input no RIP reader takes starts nothing and shows no box; two RIP jobs merge into the
// destination, the bus's progress moving the bar and 100 ending in the success box.
TEST_F(RipFileMergeWindowTest, MergeStartsOnlyOnRipJobsAndReportsItsProgress)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    choose(window.RadioButton_Merge_Get());
    const size_t boxes = UiTestKit::modalsSeen().size();
    window.RipFilePath_1_Get()->setText(QString::fromStdWString((fs::current_path() / "missing.prn").wstring()));
    window.RipFilePath_2_Get()->setText(QString::fromStdWString(rip("second.prn", 9).wstring()));
    EXPECT_FALSE(window.m_button_Merge_clicked());
    EXPECT_EQ(window.Processor_Get(), nullptr);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);

    // Any poster's progress moves the bar; below 100 without a box.
    progress(99.9f);
    EXPECT_EQ(window.ProgressBar_Get()->value(), 99);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);

    const fs::path merged = fs::current_path() / "merged.prn";
    window.RipFilePath_1_Get()->setText(QString::fromStdWString(rip("first.prn", 0).wstring()));
    window.RipFilePath_dst_Get()->setText(QString::fromStdWString(merged.wstring()));
    bool boxSeen = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        boxSeen = true;
        box.close(IDOK);
    });
    EXPECT_TRUE(window.m_button_Merge_clicked());
    ASSERT_NE(window.Processor_Get(), nullptr);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return boxSeen && window.ProgressBar_Get()->value() == 100; },
                                     RipFileMergeWindowTest_Wait_ms));
    EXPECT_TRUE(window.Processor_Get()->Wait_Exit(static_cast<uint32_t>(RipFileMergeWindowTest_Wait_ms)));
    EXPECT_TRUE(fs::exists(merged));
}

// The merge truncates its destination before it reads a line: with Merge chosen, a destination that is
// one of the inputs (by any spelling) is refused with the failure box and no worker, the inputs kept
// byte for byte; a new file starts; Print ignores the destination.
TEST_F(RipFileMergeWindowTest, TheDestinationMayNotBeAnInput)
{
    const fs::path first = rip("first.prn", 0);
    const fs::path second = rip("second.prn", 9);
    fs::create_directories("sub");
    const fs::path firstAgain = fs::current_path() / "sub" / ".." / "first.prn";
    fs::create_symlink(second, "second-link.prn");
    const struct
    {
        const char* name;
        fs::path destination;
        bool print;
        bool starts;
    } cases[] = {
        {"the first input", first, false, false},
        {"the second input", second, false, false},
        {"the first input spelled otherwise", firstAgain, false, false},
        {"the second input through a link", fs::current_path() / "second-link.prn", false, false},
        {"a new file", fs::current_path() / "merged.prn", false, true},
        {"print mode with an input as destination", first, true, true},
    };
    const std::vector<uint8_t> firstBytes = bytes(first);
    const std::vector<uint8_t> secondBytes = bytes(second);
    PrintDataServerStandIn server;
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = server.Port();
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tolvar_RipFileMerge_Control window;
        window.show();
        edits_Set(window, first, second, c.destination);
        const std::string logMark = mark();
        bool failureBox = false;
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
            failureBox = !c.starts;
            box.close(IDOK);
        });
        EXPECT_EQ(c.print ? window.m_button_Print_clicked() : window.m_button_Merge_clicked(), c.starts);
        if (c.starts)
        {
            ASSERT_NE(window.Processor_Get(), nullptr);
            EXPECT_TRUE(window.Processor_Get()->Wait_Exit(static_cast<uint32_t>(RipFileMergeWindowTest_Wait_ms)));
            EXPECT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, RipFileMergeWindowTest_Wait_ms));
        }
        else
        {
            EXPECT_TRUE(failureBox);
            EXPECT_EQ(window.Processor_Get(), nullptr);
            EXPECT_NE(testlog::Log_After(logMark).find("failure"), std::string::npos);
        }
        EXPECT_EQ(bytes(first), firstBytes);
        EXPECT_EQ(bytes(second), secondBytes);
    }
    // The one Print case reached the stand-in with the merged job.
    EXPECT_EQ(server.Received_Wait(), bytes(fs::current_path() / "merged.prn"));
}

// A process started without a UTF-8 locale gives boost's paths the classic one, which converts no letter
// outside ASCII: the refusal of a destination that is one of the jobs still shows its failure box, starts
// no worker and logs the destination in UTF-8.
TEST_F(RipFileMergeWindowTest, TheDestinationRefusedIsLoggedInUtf8UnderTheClassicLocale)
{
    const fs::path job = rip("J\xc3\xbcrgen.prn", 0);
    const fs::path second = rip("second.prn", 9);
    const std::locale before = boost::filesystem::path::imbue(std::locale::classic());
    Tolvar_RipFileMerge_Control window;
    window.show();
    window.RipFilePath_1_Get()->setText(QString::fromStdString(job.string()));
    window.RipFilePath_2_Get()->setText(QString::fromStdString(second.string()));
    window.RipFilePath_dst_Get()->setText(QString::fromStdString(job.string()));
    const std::vector<uint8_t> jobBytes = bytes(job);
    const std::string logMark = mark();
    const size_t boxes = UiTestKit::modalsSeen().size();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    EXPECT_FALSE(window.m_button_Merge_clicked());
    boost::filesystem::path::imbue(before);
    ASSERT_EQ(UiTestKit::modalsSeen().size(), boxes + 1);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LocalStringEarlierMap::StringResource(148));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(window.Processor_Get(), nullptr);
    EXPECT_NE(testlog::Log_After(logMark).find("failure: the merge destination " + job.string() + " is one of the jobs"),
              std::string::npos);
    EXPECT_EQ(bytes(job), jobBytes);
}

// A second Merge while the worker still runs shows the failure box and leaves that worker alone, whose
// output is whole afterwards.
TEST_F(RipFileMergeWindowTest, ASecondStartDuringAMergeIsRefused)
{
    const fs::path first = rip("first.prn", 0);
    const fs::path second = rip("second.prn", 9);
    const std::vector<uint8_t> expected = reference(first, second);
    ASSERT_FALSE(expected.empty());

    PipeReader reader(pipe("held.prn"));
    {
        Tolvar_RipFileMerge_Control window;
        window.show();
        edits_Set(window, first, second, fs::current_path() / "held.prn");
        EXPECT_TRUE(window.m_button_Merge_clicked());
        CMergeRipFile_Processor* running = window.Processor_Get();
        ASSERT_NE(running, nullptr);
        // The worker waits in its open of the pipe, so it still runs at the second start.
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        EXPECT_FALSE(window.m_button_Merge_clicked());
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        EXPECT_EQ(window.Processor_Get(), running);

        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        reader.Go();
        EXPECT_TRUE(running->Wait_Exit(static_cast<uint32_t>(RipFileMergeWindowTest_Wait_ms)));
        EXPECT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }, RipFileMergeWindowTest_Wait_ms));
    }
    // The window's end closes the worker's stream, which ends the pipe.
    EXPECT_EQ(reader.Received_Wait(), expected);
}

// Closing the window while its merge runs returns only once the worker's thread has ended.
TEST_F(RipFileMergeWindowTest, ClosingDuringAMergeWaitsForTheWorker)
{
    // Far more than a pipe holds: the worker cannot finish until the pipe is drained.
    rastertest::SRasterShape large;
    large.width = 4000;
    large.bytesPerLine = 1000;
    large.height = 40;
    const fs::path first = fs::current_path() / "first.prn";
    rastertest::File_Write(first, rastertest::File_Make(large));
    large.seed = 9;
    const fs::path second = fs::current_path() / "second.prn";
    rastertest::File_Write(second, rastertest::File_Make(large));
    const fs::path held = pipe("held.prn");
    // Opened before the worker's own open, so that only the drain holds it.
    const int readEnd = ::open(held.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);

    const int threadsBefore = CustomThreadBase::RunningCount();
    auto* window = new Tolvar_RipFileMerge_Control(nullptr);
    PageRules::Window_Open(window, nullptr, PageRules::EModality::Modeless);
    edits_Set(*window, first, second, held);
    ASSERT_TRUE(window->m_button_Merge_clicked());
    CMergeRipFile_Processor* running = window->Processor_Get();
    ASSERT_NE(running, nullptr);
    // Lines are going out, and the worker runs until the pipe is drained.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return window->ProgressBar_Get()->value() > 0; }, RipFileMergeWindowTest_Wait_ms));
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore + 1);
    // The drain starts only once the close has asked the worker to stop; the worker lives until then.
    std::thread drain([running, readEnd] {
        while (!running->IsStop())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int blocking = ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK;
        ::fcntl(readEnd, F_SETFL, blocking);
        std::vector<char> chunk(65536);
        while (::read(readEnd, chunk.data(), chunk.size()) > 0)
        {
        }
    });
    const QPointer<Tolvar_RipFileMerge_Control> alive(window);
    // Closed from within the event loop, as the operator's close comes.
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, window, &QWidget::close);
    loop.exec();
    // The pointer clears after the window's own destructor, which is where it waits for the worker.
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
    // The worker's stream is closed with the window: the drain sees the end.
    drain.join();
    ::close(readEnd);
}

// A text message from any thread shows its UTF-16 text in a box on the window's thread; the worker's
// own text for two jobs whose headers differ reaches the box.
TEST_F(RipFileMergeWindowTest, TextMessagesShowInABox)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    std::vector<std::wstring> texts;
    bool onUiThread = true;
    const auto answer = [&](UiTestKit::ModalContext& box) {
        texts.push_back(box.record().text);
        onUiThread = onUiThread && QThread::currentThread() == QApplication::instance()->thread();
        box.close(IDOK);
    };
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, answer);
    std::thread poster([] {
        const std::u16string text = u"Tinte \u00fcber 3 \u4e2d";
        CM_Helper::post_message(EBrannochId::Text_Message, text.data(), static_cast<int>(text.size() * sizeof(char16_t)));
    });
    poster.join();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return texts.size() == 1; }, RipFileMergeWindowTest_Wait_ms));
    EXPECT_EQ(texts[0], L"Tinte \u00fcber 3 \u4e2d");

    rastertest::SRasterShape taller;
    taller.height = 9;
    const fs::path second = fs::current_path() / "taller.prn";
    rastertest::File_Write(second, rastertest::File_Make(taller));
    edits_Set(window, rip("first.prn", 0), second, fs::current_path() / "merged.prn");
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, answer);
    ASSERT_TRUE(window.m_button_Merge_clicked());
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return texts.size() == 2; }, RipFileMergeWindowTest_Wait_ms));
    EXPECT_EQ(texts[1], L"Job_1.height = 5\nJob_2.height = 9");
    EXPECT_TRUE(onUiThread);
}

// The selector lists the offered languages with the current one chosen and stores nothing by being
// built; a choice is kept for the next start with the restart box; a refused one logs "failure", no box.
TEST_F(RipFileMergeWindowTest, TheLanguageSelectorSetsTheNextStart)
{
    SLanguageParam offered;
    offered.languageNext = ELanguageType::English;
    Kelmarsh::NoneImportProperty().languageParam_Set(offered);
    Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::Japanese);
    Tolvar_RipFileMerge_Control window;
    QComboBox* box = window.LanguageType_Get();
    ASSERT_EQ(box->count(), static_cast<int>(offered.languages.size()));
    for (int i = 0; i < box->count(); ++i)
    {
        EXPECT_EQ(box->itemText(i).toStdWString(), Enum_2_String::from_ELanguageType(offered.languages[i]));
        EXPECT_EQ(box->itemData(i).toInt(), static_cast<int>(offered.languages[i]));
    }
    EXPECT_EQ(box->currentData().toInt(), static_cast<int>(ELanguageType::Japanese));
    EXPECT_EQ(Kelmarsh::NoneImportProperty().languageParam().languageNext, ELanguageType::English);

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    box->setCurrentIndex(box->findData(static_cast<int>(ELanguageType::Turkish)));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(Kelmarsh::NoneImportProperty().languageParam().languageNext, ELanguageType::Turkish);

    // A language no longer offered is refused by the store.
    SLanguageParam fewer;
    fewer.languages = {ELanguageType::English, ELanguageType::Turkish};
    fewer.languageNext = ELanguageType::Turkish;
    Kelmarsh::NoneImportProperty().languageParam_Set(fewer);
    const size_t boxes = UiTestKit::modalsSeen().size();
    const std::string logMark = mark();
    box->setCurrentIndex(box->findData(static_cast<int>(ELanguageType::Chinese_Simplified)));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);
    EXPECT_NE(testlog::Log_After(logMark).find("failure"), std::string::npos);
    EXPECT_EQ(Kelmarsh::NoneImportProperty().languageParam().languageNext, ELanguageType::Turkish);
}

// The destination's dialog remembers its file apart: the folder every other dialog starts in stays; a
// store that refuses logs "failure" and the edit still takes the path.
TEST_F(RipFileMergeWindowTest, TheDestinationIsRememberedApart)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    const fs::path first = rip("first.prn", 0);
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({first.wstring()}));
    ASSERT_TRUE(window.m_ripFilePath_1_Browser_clicked());
    const fs::path destination = fs::current_path() / "out" / "merged.prn";
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({destination.wstring()}));
    EXPECT_TRUE(window.m_ripFilePath_dst_Browser_clicked());
    EXPECT_EQ(fs::path(window.RipFilePath_dst_Get()->text().toStdWString()), destination);
    GC_Helper::Store_Reload();
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath_file()), destination);
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath()), first);

    wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
    const fs::path other = fs::current_path() / "other.prn";
    const std::string logMark = mark();
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({other.wstring()}));
    EXPECT_TRUE(window.m_ripFilePath_dst_Browser_clicked());
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(fs::path(window.RipFilePath_dst_Get()->text().toStdWString()), other);
    EXPECT_NE(testlog::Log_After(logMark).find("failure"), std::string::npos);
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath_file()), destination);
}
