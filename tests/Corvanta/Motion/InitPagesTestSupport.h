#pragma once
// What the machine-initialisation page tests share: the usb3-motion machine on machine index 3, the
// settings files' bytes (to see that nothing was written), a page built and shown, a combo's item
// values, and a combo emptied of its selection (as no stored value can leave a yes/no combo).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GCSerialize_Base.h"
#include "MotionTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace InitPagesTest
{
// Every settings file's bytes, by name.
inline std::map<std::string, std::string> settingsFiles()
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(UiTestKit::UiMachine::settingsFolder(), error))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

inline std::vector<int> itemValues(DuiLib::CComboUI* combo)
{
    std::vector<int> values;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        values.push_back(static_cast<int>(combo->GetItemTag(i)));
    return values;
}

// The items kept, nothing selected, no notification.
inline void selectionClear(ComboUI_Custom* combo)
{
    const ComboUI_Custom::SInParam param = combo->inputParam();
    combo->inputParam(param);
}

// "itemselect" from the combo, as the layer sends it after a pick.
inline void itemSelect_Send(ComboUI_Custom* combo)
{
    combo->GetManager()->SendNotify(combo, DUI_MSGTYPE_ITEMSELECT);
}

// Focus into the edit and out again, its text untouched.
inline void leaveUnchanged(EditUI_Custom* edit, DuiLib::CControlUI* elsewhere)
{
    ASSERT_TRUE(UiTestKit::click(edit));
    ASSERT_TRUE(UiTestKit::click(elsewhere));
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override { Fendrake::CommonBasic().MachineIndex_Set(3); }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        CM_Helper::PostRefused_Set(false);
    }

    // Built (its Initialize's answer kept), shown, its combos and edits in tree order.
    template <class TPage>
    TPage* open(UiTestKit::HostWindow& host)
    {
        auto* page = new TPage(host.pmp());
        m_built = page->Initialize();
        MotionTest::show(host, page);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<ComboUI_Custom*> m_combos;
    std::vector<EditUI_Custom*> m_edits;
    bool m_built = false;
};
} // namespace InitPagesTest
