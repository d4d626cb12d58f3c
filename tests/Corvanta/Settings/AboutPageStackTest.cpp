// The about page on the emulated printer: its rows are the page procedure's lines, in their order,
// on the USB board and on the packet-link board; the USB board's head-board logic row shows the
// emulated head board's version text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "About_Control.h"
#include "CC_LocalString.h"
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
Info_About::InfoList aboutStack_ExpectRowsOfTheProcedure()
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
    return rows;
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
    const Info_About::InfoList rows = aboutStack_ExpectRowsOfTheProcedure();
    // The block "EMU-HB-LOGIC-1.0" of registers 0x41F0-0x41FF, its bytes 2 to 11 in hexadecimal and the
    // rest as text; zeros would read "0.0 0.0.0.0 0.0.0.0 ".
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring name = texts.StringResource(185) + L"_" + texts.StringConnect({186, 42}) + texts.StringResource(487) + L":";
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == name; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->second, L"55.2d 48.42.2d.4c 4f.47.49.43 -1.0");
}

TEST_F(AboutPagePacket, OneRowPerLineOfThePageProcedure)
{
    ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1));
    aboutStack_ExpectRowsOfTheProcedure();
}
