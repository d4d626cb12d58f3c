// The driver tab's install and delete pages and the open page against the stand-in RIP service:
// the commands as the service received them, the success and error texts on the bus, the file
// dialogs of "...", and the open page's rows following its count.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CSerialize_GeneralConfig.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "Rip_zolv_Driver_Control.h"
#include "Rip_zolv_Driver_Delete_Control.h"
#include "Rip_zolv_Driver_Install_Control.h"
#include "Rip_zolv_Open_Control.h"
#include "RipServicePageTestSupport.h"
#include "Serialize_cmd.h"
#include "SpinBoxUI_Custom.h"
#include "UiShot.h"
#include "UiTree.h"

using namespace ripservicetest;
using Texts = std::vector<std::wstring>;

namespace
{
// The selected driver is the second one and the ids are not in sorted order. A page that chose the
// first entry, or sorted by id, would therefore differ from what the service said.
const char* const driverTest_List =
    R"({"ec":0,"driverInfoList":[{"driverId":"D9","driverName":"Nine"},{"driverId":"D3","driverName":"Three"}],"selectedDriverId":"D3"})";

class RipDriverPages : public CRipServicePageTest
{
protected:
    Rip_zolv_Driver_Control* OpenDriver()
    {
        // EXPECT is used because a fatal ASSERT can stand only in a function that returns void,
        // and this one returns the page.
        auto* page = Open<Rip_zolv_Driver_Control>();
        EXPECT_NE(page->installPage(), nullptr);
        EXPECT_NE(page->deletePage(), nullptr);
        return page;
    }
    // The argument of the last request of the key, as the service read it.
    template <class TCommand>
    TCommand Sent(const std::string& key)
    {
        // Stays at its defaults when no request came, so the caller gets a value to compare and
        // back() is not called on an empty list, which would be undefined.
        TCommand command;
        const auto requests = Service().Requests_Of(key);
        if (requests.empty())
        {
            ADD_FAILURE() << "no " << key << " request";
        }
        else
        {
            // Reading the text back through the command class compares its values and not the
            // exact spelling of the JSON.
            EXPECT_TRUE(command.Deserialize_from_str(requests.back().text));
        }
        return command;
    }
};

class RipOpenPage : public CRipServicePageTest
{
protected:
    // The count set as the operator does it: typed and left.
    void Count(Rip_zolv_Open_Control* page, int count)
    {
        // The number goes into the edit inside the spin box and counts once the edit is left. The
        // pump then lets the page handle the change. An ASSERT that fails here ends this helper
        // but not the test that called it.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->countBox()->edit_get(), std::to_wstring(count)));
        UiTestKit::pump();
        ASSERT_EQ(page->countBox()->value(), count);
    }
};
} // namespace

TEST_F(RipDriverPages, DeleteSendsTheChosenIdAndTheServiceDecides)
{
    // Three presses follow on one page: with nothing chosen, refused by the service, and accepted.
    // BusTexts keeps the whole history, so each expected list repeats the earlier texts and adds
    // the new ones.
    Rip_zolv_Driver_Delete_Control* page = OpenDriver()->deletePage();
    {
        // Before any refresh no driver is chosen: nothing is sent and the operator gets the failure
        // text.
        const settingstest::CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
        EXPECT_TRUE(Service().Requests_Of("deleteDriver").empty());
        EXPECT_TRUE(errors.Has("failure: no driver selected"));
        EXPECT_EQ(BusTexts(), Texts{L"S155"});
    }
    // The answer is set before the refresh that asks for it. The refresh then selects D3, the id
    // the service names as selected, and the next press sends that id.
    Service().Reply_Set("query:driverList", driverTest_List);
    ASSERT_TRUE(UiTestKit::click(page->refreshButton()));
    Service().Reply_Set("deleteDriver", R"({"ec":5,"info":"no such driver"})");
    ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
    // The id travels, not the name on show: "Three" is what the operator sees and D3 is what is
    // sent.
    EXPECT_EQ(Sent<Serialize_cmd_deleteDriver>("deleteDriver").arg().driverId(), L"D3");
    // S155 is from the press with nothing chosen, S432 from the refresh that worked, and the last
    // is the service's own text passed on unchanged.
    EXPECT_EQ(BusTexts(), (Texts{L"S155", L"S432", L"no such driver"}));

    // Deleted: the success text, and the driver stays listed until the next refresh.
    Service().Reply_Set("deleteDriver", R"({"ec":0})");
    ASSERT_TRUE(UiTestKit::click(page->deleteButton()));
    EXPECT_EQ(BusTexts(), (Texts{L"S155", L"S432", L"no such driver", L"S432"}));
    // Both drivers still listed shows that an accepted delete neither drops the entry nor asks for
    // the list again.
    EXPECT_EQ(Items_Of(page->driverCombo()), (Texts{L"Nine", L"Three"}));
}

TEST_F(RipDriverPages, RefreshEmptiesTheListFirstAndFillsItInTheServicesOrder)
{
    Rip_zolv_Driver_Delete_Control* page = OpenDriver()->deletePage();
    Service().Reply_Set("query:driverList", driverTest_List);
    ASSERT_TRUE(UiTestKit::click(page->refreshButton()));
    EXPECT_EQ(Items_Of(page->driverCombo()), (Texts{L"Nine", L"Three"}));
    // The selection comes from the answer: D3 is the second entry, so picking the first would fail
    // here.
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->driverCombo()), L"D3");
    EXPECT_EQ(BusTexts(), Texts{L"S432"});

    Service_Down();
    ASSERT_TRUE(UiTestKit::click(page->refreshButton()));
    // The two old entries must be gone although no new list came, or the operator could still pick
    // a driver from a list that could not be confirmed.
    EXPECT_EQ(page->driverCombo()->GetCount(), 0);
    // One text from the refresh that worked and one from the one that failed, so the failed
    // refresh posts a single text.
    ASSERT_EQ(BusTexts().size(), 2u);
    EXPECT_NE(BusTexts()[1].find(L"(connect server failure.)"), std::wstring::npos);
}

TEST_F(RipDriverPages, InstallSendsThePathAsTyped)
{
    Rip_zolv_Driver_Install_Control* page = OpenDriver()->installPage();
    {
        // An empty path: nothing is sent and the operator gets the failure text.
        const settingstest::CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::click(page->installButton()));
        EXPECT_TRUE(Service().Requests_Of("installDriver").empty());
        EXPECT_TRUE(errors.Has("failure: no driver package path"));
        EXPECT_EQ(BusTexts(), Texts{L"S155"});
    }
    // No such file is created, so the page is expected to pass the path on without looking for it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->pathEdit(), L"/pkg/a.stv_driver"));
    ASSERT_TRUE(UiTestKit::click(page->installButton()));
    EXPECT_EQ(Sent<Serialize_cmd_installDriver>("installDriver").arg().filePath(), L"/pkg/a.stv_driver");
    EXPECT_EQ(BusTexts(), (Texts{L"S155", L"S432"}));
    Service().Reply_Set("installDriver", R"({"ec":2,"info":"broken package"})");
    ASSERT_TRUE(UiTestKit::click(page->installButton()));
    // The texts of the two earlier presses are still in the list, so only the last one belongs to
    // this refusal.
    EXPECT_EQ(BusTexts().back(), L"broken package");
}

// Every press of install or delete tells the operator its outcome, and a command with nothing to
// name is not sent: the texts the press posted and the request the service received, per case on a
// fresh page and service.
TEST_F(RipDriverPages, EveryInstallAndDeleteTellsItsOutcomeAndAnEmptyOneSendsNothing)
{
    // The state of the driver list before the press. NotRefreshed and RefreshFailed both leave no
    // driver chosen, so both must end in the failure text with nothing sent.
    enum class EList
    {
        NotRefreshed,
        Refreshed,
        RefreshFailed,
    };
    struct SCase
    {
        const char* name;
        bool install;
        const wchar_t* path; // install: typed into the path edit (null: left empty)
        EList list;          // delete: the list before the press
        const char* reply;   // the service's answer to the command (null: its default acceptance)
        Texts texts;         // posted by the press
        const wchar_t* sent; // the path or driver id the service received (null: no request)
    };
    const SCase cases[] = {
        {"install, empty path", true, nullptr, EList::NotRefreshed, nullptr, {L"S155"}, nullptr},
        {"install accepted", true, L"/pkg/a.stv_driver", EList::NotRefreshed, nullptr, {L"S432"}, L"/pkg/a.stv_driver"},
        {"install refused by the service", true, L"/pkg/b.stv_driver", EList::NotRefreshed,
         R"({"ec":2,"info":"broken package"})", {L"broken package"}, L"/pkg/b.stv_driver"},
        {"delete before any refresh", false, nullptr, EList::NotRefreshed, nullptr, {L"S155"}, nullptr},
        {"delete after a failed refresh", false, nullptr, EList::RefreshFailed, nullptr, {L"S155"}, nullptr},
        {"delete refused by the service", false, nullptr, EList::Refreshed, R"({"ec":5,"info":"no such driver"})",
         {L"no such driver"}, L"D3"},
        {"delete accepted", false, nullptr, EList::Refreshed, nullptr, {L"S432"}, L"D3"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A service of its own for each case, so that the requests, the replies set and a service
        // taken down by one case do not carry over into the next.
        Service_Start();
        Rip_zolv_Driver_Control* driver = OpenDriver();
        Rip_zolv_Driver_Install_Control* install = driver->installPage();
        Rip_zolv_Driver_Delete_Control* remove = driver->deletePage();
        if (c.path)
        {
            ASSERT_TRUE(UiTestKit::typeAndLeave(install->pathEdit(), c.path));
        }
        // This refresh posts a success text of its own, which is why the posted texts are counted
        // only after it.
        if (c.list == EList::Refreshed)
        {
            Service().Reply_Set("query:driverList", driverTest_List);
            ASSERT_TRUE(UiTestKit::click(remove->refreshButton()));
            ASSERT_EQ(remove->driverCombo()->GetCount(), 2);
        }
        const std::string key = c.install ? "installDriver" : "deleteDriver";
        if (c.reply)
            Service().Reply_Set(key, c.reply);
        // The service goes down only after the page is open, so it is the refresh that fails and
        // empties the list.
        if (c.list == EList::RefreshFailed)
        {
            Service_Down();
            ASSERT_TRUE(UiTestKit::click(remove->refreshButton()));
            ASSERT_EQ(remove->driverCombo()->GetCount(), 0);
        }
        // Marks where the texts of the press begin. In "delete accepted" the refresh has already
        // posted S432, so without the mark two texts would be compared with the one expected.
        const size_t before = BusTexts().size();
        ASSERT_TRUE(UiTestKit::click(c.install ? install->installButton() : remove->deleteButton()));
        const Texts all = BusTexts();
        EXPECT_EQ(Texts(all.begin() + static_cast<long>(before), all.end()), c.texts);
        // With the service down a command tried would have added the client's connection text.
        if (c.list == EList::RefreshFailed)
        {
            // The request checks below need a running service, so this case ends here, with its
            // page closed like the others.
            Close(driver);
            continue;
        }
        const size_t requests = Service().Requests_Of(key).size();
        EXPECT_EQ(requests, c.sent ? 1u : 0u);
        // A wrong number of requests has been reported already. The second condition keeps Sent
        // from reporting it again or from reading a request that is not there.
        if (c.sent && requests == 1)
        {
            EXPECT_EQ(c.install ? Sent<Serialize_cmd_installDriver>(key).arg().filePath()
                                : Sent<Serialize_cmd_deleteDriver>(key).arg().driverId(),
                      c.sent);
        }
        Close(driver);
    }
}

TEST_F(RipDriverPages, ThePackageDialogWritesTheChosenPath)
{
    Rip_zolv_Driver_Install_Control* page = OpenDriver()->installPage();
    const CDialogRecorder dialogs;
    settingstest::File_Write(settingstest::StartFolder() / "a.stv_driver", "package");
    // A second file whose path is the first one's with "2" at the end. The last step chooses it,
    // so a path wrongly taken over would be visible.
    settingstest::File_Write(settingstest::StartFolder() / "a.stv_driver2", "package");
    const std::wstring chosen = FileHelper::wide_path_get(settingstest::StartFolder() / "a.stv_driver");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen}));
    ASSERT_TRUE(UiTestKit::click(page->selectButton()));
    EXPECT_EQ(page->pathEdit()->GetText().str(), chosen);
    // The choice also becomes the previous path in the general settings.
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), chosen);
    ASSERT_EQ(dialogs.seen().size(), 1u);
    EXPECT_FALSE(dialogs.seen()[0].save);
    ASSERT_EQ(dialogs.seen()[0].filters.size(), 2u);
    EXPECT_EQ(dialogs.seen()[0].filters[0].name, L"S122 S160");
    EXPECT_EQ(dialogs.seen()[0].filters[0].patterns, Texts{L"stv_driver"});

    {
        const settingstest::CErrorLogMark errors;
        // Cancelling is no failure: the path in the edit stays and the error log stays empty.
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
        ASSERT_TRUE(UiTestKit::click(page->selectButton()));
        EXPECT_EQ(page->pathEdit()->GetText().str(), chosen);
        EXPECT_EQ(errors.Text(), "");
    }
    // Makes the record with the previous path refuse to be stored. The new choice must then be
    // dropped: the edit keeps the old path and the failure is logged.
    wendlecot_test::RecordSet_Refuse("SUIRestoreData");
    const settingstest::CErrorLogMark errors;
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen + L"2"}));
    ASSERT_TRUE(UiTestKit::click(page->selectButton()));
    EXPECT_EQ(page->pathEdit()->GetText().str(), chosen);
    EXPECT_TRUE(errors.Has("failure"));
    // The list covers the whole test, so it also shows that opening the driver tab sends no
    // request.
    EXPECT_TRUE(Service().Requests().empty()) << "choosing sends nothing";
}

TEST_F(RipDriverPages, TreesAndShots)
{
    // The golden tree comes before the operator's words are switched on, because it is compared
    // with the text ids.
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Driver_Control", [](DuiLib::CPaintManagerUI& pm) { return new Rip_zolv_Driver_Control(&pm); });
    const UiTestKit::WordsShown words;
    auto* page = OpenDriver();
    Service().Reply_Set("query:driverList", driverTest_List);
    // Fills the driver list so that the shot shows a chosen driver and not an empty box.
    ASSERT_TRUE(UiTestKit::click(page->deletePage()->refreshButton()));
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Driver_Control");
}

TEST_F(RipOpenPage, TheRowsFollowTheCountAndAreRebuiltOnlyWhenItDiffers)
{
    auto* page = Open<Rip_zolv_Open_Control>();
    // A fresh page offers this output path and a single row, and the count box accepts whole
    // numbers from 1 to 10.
    EXPECT_EQ(page->outputEdit()->GetText().str(), L"e:/temp/test_out.prn");
    EXPECT_EQ(page->countBox()->inParam().minimum, 1.0);
    EXPECT_EQ(page->countBox()->inParam().maximum, 10.0);
    EXPECT_EQ(page->countBox()->inParam().step, 1.0);
    EXPECT_EQ(page->countBox()->inParam().decimals, 0);
    ASSERT_EQ(page->rows().size(), 1u);
    // Typed so that the change of the count has something to lose: the rows are built anew, and
    // all three are expected to be empty.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].edit, L"/a.tif"));
    const int height = page->GetFixedHeight();

    Count(page, 3);
    ASSERT_EQ(page->rows().size(), 3u);
    for (const auto& row : page->rows())
        EXPECT_EQ(row.edit->GetText().str(), L"");
    EXPECT_GT(page->GetFixedHeight(), height) << "the page took the rows' room";
    UiTestKit::expectGeometryValid(m_host.root());

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[1].edit, L"/b.tif"));
    // auto makes a copy, so the old row pointers can still be compared after the count is entered
    // again.
    const auto before = page->rows();
    Count(page, 3);
    ASSERT_EQ(page->rows().size(), 3u);
    // The same pointer alone could be a new control at the old address. The kept text on the next
    // line shows that the row itself stayed.
    EXPECT_EQ(page->rows()[1].edit, before[1].edit) << "the same rows";
    EXPECT_EQ(page->rows()[1].edit->GetText().str(), L"/b.tif");
}

TEST_F(RipOpenPage, StartSendsEveryRowAndTheOutput)
{
    auto* page = Open<Rip_zolv_Open_Control>();
    // The count comes first, because a changed count builds new empty rows and would drop a path
    // typed earlier.
    Count(page, 2);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].edit, L"/a.tif"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->outputEdit(), L"/out/o.prn"));
    ASSERT_TRUE(UiTestKit::click(page->startButton()));
    const auto requests = Service().Requests_Of("start");
    ASSERT_EQ(requests.size(), 1u);
    Serialize_cmd_start sent;
    ASSERT_TRUE(sent.Deserialize_from_str(requests[0].text));
    EXPECT_EQ(sent.arg().prn(), L"/out/o.prn");
    Texts images;
    for (const SImageInfo_start& image : sent.arg().layout().ImageInfo_list())
        images.push_back(image.image());
    // The second row was left empty and is still sent, as an empty path: two rows give two images,
    // in the order of the rows.
    EXPECT_EQ(images, (Texts{L"/a.tif", L""})) << requests[0].text;
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());

    // Refused: the client's text and the page's failure box.
    Service().Reply_Set("start", R"({"ec":4,"info":"busy"})");
    // A refused start is told in two places: the service's text goes to the bus and the page opens
    // this box. The answer is registered before the click that opens it.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().text, L"S155");
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        EXPECT_TRUE(modal.clickButton(L"S297"));
    });
    ASSERT_TRUE(UiTestKit::click(page->startButton()));
    // The only entry in the whole test, so the accepted start before it posted nothing.
    EXPECT_EQ(BusTexts(), Texts{L"busy"});
}

TEST_F(RipOpenPage, TheOutputButtonDoesNothingAndACancelledRowKeepsItsPath)
{
    auto* page = Open<Rip_zolv_Open_Control>();
    const settingstest::CErrorLogMark errors;
    // A dialog opened by this button would be listed among the modals, so the empty list shows
    // that the press had no effect.
    ASSERT_TRUE(UiTestKit::click(page->outputButton()));
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].edit, L"/kept.tif"));
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    ASSERT_TRUE(UiTestKit::click(page->rows()[0].button));
    EXPECT_EQ(page->rows()[0].edit->GetText().str(), L"/kept.tif");
    EXPECT_EQ(errors.Text(), "");

    // Chosen: the row's path and the previous path.
    const CDialogRecorder dialogs;
    // The recorder above was made after the cancelled dialog, so the single dialog seen below is
    // the one that accepts this file.
    settingstest::File_Write(settingstest::StartFolder() / "in.png", "image");
    const std::wstring chosen = FileHelper::wide_path_get(settingstest::StartFolder() / "in.png");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen}));
    ASSERT_TRUE(UiTestKit::click(page->rows()[0].button));
    EXPECT_EQ(page->rows()[0].edit->GetText().str(), chosen);
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), chosen);
    ASSERT_EQ(dialogs.seen().size(), 1u);
    EXPECT_EQ(dialogs.seen()[0].filters[0].patterns, (Texts{L"tif", L"png", L"bmp", L"jpg", L"pdf"}));
}

TEST_F(RipOpenPage, TreesAndShots)
{
    {
        // The block ends the operator's words before the golden tree, which is compared with the
        // text ids.
        const UiTestKit::WordsShown words;
        auto* page = Open<Rip_zolv_Open_Control>();
        Count(page, 3);
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Open_Control", "three_rows");
    }
    // The second function works on the page built by the first and brings it to three rows by the
    // same typing as the operator, so that the tree has the rebuilt rows.
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Open_Control_three_rows", [](DuiLib::CPaintManagerUI& pm) { return new Rip_zolv_Open_Control(&pm); },
                          [](DuiLib::CControlUI* control) {
                              auto* opened = dynamic_cast<Rip_zolv_Open_Control*>(control);
                              ASSERT_NE(opened, nullptr);
                              ASSERT_TRUE(UiTestKit::typeAndLeave(opened->countBox()->edit_get(), L"3"));
                              UiTestKit::pump();
                          });
}
