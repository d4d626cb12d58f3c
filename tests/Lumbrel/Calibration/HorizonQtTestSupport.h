#pragma once
// The horizontal, mechanical and Z-axis pages of the Qt front end on the usb3-cali machine (tier
// "settings", texts shown as "S<n>" of the later table, patterns kept by the holding queue):
// - eight units on two heads of group 0, colours K, C, M, W; head 0 holds units 1 to 4, head 1 units
//   5 to 8; rows in pattern order K_1 (1), K_2 (5), C_1 (2), C_2 (6), M_1 (3), M_2 (7), W_1 (4), W_2 (8);
//   base draw unit 1; stored key speed 2, X resolution 720, waveform 1 (waveforms 1 and 2);
// - stored values under the key of speed 2: left to right 0, 4, -2, 7, 5, 1, 3, -3 for units 1 to 8,
//   right to left ten times the id; under speed 3: 100 + id and -100 - id.
#include <gtest/gtest.h>

#include <QComboBox>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CaliQtPageTestSupport.h"
#include "CSerialize_CaliInfo_Horizon.h"
#include "CSerialize_Resolution.h"
#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "Osmiral.h"
#include "PrintElement_Base.h"
#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"
#include "UiMachine.h"
#include "UiMachineQueue.h"
#include "UiTestKit.h"

namespace horizonqttest
{
// The keys of the stored sets (waveform 1, fire resolution 720, frequency division 2).
inline SCaliInfo_Horizon_Key Key(int speed)
{
    return SCaliInfo_Horizon_Key{speed, 720, 1, 2};
}

// What a fresh store reads from the file.
inline SUnidir_CaliInfo StoredValue(const SCaliInfo_Horizon_Key& key, int unitId)
{
    CSerialize_CaliInfo_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.Unidir_CaliInfo_Value(key, unitId);
}

// The user data of a combo box's items, in order.
inline std::vector<int> ComboData(QComboBox* box)
{
    std::vector<int> out;
    for (int i = 0; i < box->count(); ++i)
        out.push_back(box->itemData(i).toInt());
    return out;
}

class HorizonQtPage : public caliqttest::QtCaliPage
{
protected:
    void TearDown() override
    {
        QtCaliPage::TearDown();
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::XJobResolution_SupportList_Refuse(false);
    }
};
} // namespace horizonqttest
