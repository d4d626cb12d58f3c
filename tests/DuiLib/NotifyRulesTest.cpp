// The notification rules of the layer, as one table: what a user's input and what code sends.
#include "UiTestKit.h"

#include <gtest/gtest.h>

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
struct NotifyLog : INotifyUI
{
    std::vector<std::pair<std::wstring, CControlUI*>> seen;
    void Notify(TNotifyUI& msg) override
    {
        if (msg.sType != DUI_MSGTYPE_WINDOWINIT && msg.sType != DUI_MSGTYPE_SETFOCUS && msg.sType != DUI_MSGTYPE_TEXTCHANGED && msg.sType != DUI_MSGTYPE_ITEMCLICK)
            seen.emplace_back(msg.sType.GetData(), msg.pSender);
    }
    std::vector<std::wstring> types() const
    {
        std::vector<std::wstring> out;
        for (const auto& s : seen)
            out.push_back(s.first);
        return out;
    }
};
} // namespace

TEST(NotifyRules, Smoke)
{
    HostWindow host(400, 300);
    auto* button = new CButtonUI();
    button->SetText(L"Go");
    button->SetFixedHeight(30);
    host.add(button);
    host.show();
    NotifyLog log;
    host.pm().AddNotifier(&log);
    EXPECT_TRUE(click(button));
    EXPECT_EQ(log.types(), (std::vector<std::wstring>{L"click"}));
    host.pm().RemoveNotifier(&log);
}
