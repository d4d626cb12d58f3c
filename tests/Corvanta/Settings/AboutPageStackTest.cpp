// The about page on the emulated printer: its rows are the page procedure's lines, in their order,
// on the USB board and on the packet-link board.
#include <gtest/gtest.h>

#include <memory>

#include "About_Control.h"
#include "DravikFixture.h"
#include "Info_About.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
Info_About::InfoList aboutStack_Rows(About_Control* page)
{
    Info_About::InfoList rows;
    for (const auto& [name, value] : page->Labels_Get())
        rows.emplace_back(name->GetText().str(), value->GetText().str());
    return rows;
}

// A page on the host, its rows against the procedure's lines. A register read that meets no reply
// within its time-out gives up, as the link is meant to, and on a loaded machine the sped-up clock
// can run out before an answering board's reply: a page and a reading that differ are made again, a
// few times, until they agree.
void aboutStack_ExpectRowsOfTheProcedure()
{
    Info_About::InfoList rows;
    Info_About::SDisplayData data;
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        UiTestKit::HostWindow host;
        auto* page = new About_Control(host.pmp());
        host.add(page);
        host.show();
        rows = aboutStack_Rows(page);
        data = Info_About::SDisplayData{};
        EXPECT_TRUE(Info_About::DisplayData_get(data));
        host.close();
        if (rows == data.infoList)
            break;
    }
    EXPECT_FALSE(data.infoList.empty());
    EXPECT_EQ(rows, data.infoList);
}

class AboutPagePacket : public draviktest::DravikStackTest
{
};
} // namespace

TEST(AboutPageUsb, OneRowPerLineOfThePageProcedure)
{
    UiTestKit::UiMachineStack_Install();
    UiTestKit::UiMachine machine("usb3-default", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    aboutStack_ExpectRowsOfTheProcedure();
}

TEST_F(AboutPagePacket, OneRowPerLineOfThePageProcedure)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1));
    aboutStack_ExpectRowsOfTheProcedure();
}
