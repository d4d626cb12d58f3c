#pragma once
// What the register tools' tests share: the failure box (text 155, title "Tips") expected next and
// answered with its OK button.
#include <gtest/gtest.h>

#include "MessageBoxUI.h"
#include "UiTestKit.h"

namespace regmonitortest
{
inline void FailureBox_Expect()
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().text, L"S155");
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        EXPECT_TRUE(modal.clickButton(box->Param_Get().okText));
    });
}
} // namespace regmonitortest
