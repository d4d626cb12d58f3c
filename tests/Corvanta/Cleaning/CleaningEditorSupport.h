#pragma once
// What the step editor tests share: drive outputs "Pump", "Valve", "Pump" and "泵" (stored as GBK),
// purge units "P1" to "P9", spit units "S1" to "S3", millimetres as the length unit and no optional axis; the axes set
// per test, an editor built in a shown host, and a record's values compared whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_SpitMode.h"
#include "CleaningTestSupport.h"
#include "EGeneralUnit.h"
#include "Kelmarsh.h"
#include "Serialize_DeviceDrive.h"

namespace CleaningTest
{
// "泵" in GBK, as the settings store it.
inline const std::string PumpGbk = "\xB1\xC3";

// save: written to the file too, so that a fresh store reads them.
inline void outputs_Store(const std::vector<std::string>& names, bool save = false)
{
    std::vector<SDeviceDrive_Output> outputs;
    unsigned bit = 1;
    for (const std::string& name : names)
    {
        outputs.push_back({name, {0, bit}});
        bit <<= 1;
    }
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set(outputs, save));
}

inline void purgeUnits_Store(const std::vector<std::string>& names)
{
    std::vector<SPurgeInfo> units;
    for (const std::string& name : names)
        units.push_back({name, ""});
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set(units, false));
}

inline void spitUnits_Store(const std::vector<std::string>& names)
{
    std::vector<SSpitMode_Unit> units;
    for (const std::string& name : names)
        units.push_back({name, {}});
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set(units, false));
}

// The optional axes fitted or not (read by an editor when it is built).
inline void axes_Set(bool wiper, bool tray, bool z)
{
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Wiper w = axes.AxisCommon_wiper();
    w.motor_exist = wiper;
    SAxisCommon_Tray t = axes.AxisCommon_tray();
    t.motor_exist = tray;
    SAxisCommon_Z zc = axes.AxisCommon_z();
    zc.zEnable = z;
    ASSERT_TRUE(axes.AxisCommon_wiper_Set(w, false));
    ASSERT_TRUE(axes.AxisCommon_tray_Set(t, false));
    ASSERT_TRUE(axes.AxisCommon_z_Set(zc, false));
}

inline void unit_Set(EGeneralUnit unit)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
}

class CleaningEditorFixture : public CleaningFixture
{
protected:
    void SetUp() override
    {
        CleaningFixture::SetUp();
        outputs_Store({"Pump", "Valve", "Pump", PumpGbk});
        purgeUnits_Store({"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"});
        spitUnits_Store({"S1", "S2", "S3"});
        unit_Set(EGeneralUnit::Millimeter);
        axes_Set(false, false, false);
    }
    void TearDown() override
    {
        unit_Set(EGeneralUnit::Millimeter);
        CleaningFixture::TearDown();
    }

    // The editor, built now (with the axes as set), in the host, which is shown.
    template <class TEditor> TEditor* editor_In(UiTestKit::HostWindow& host)
    {
        auto* editor = new TEditor(host.pmp());
        host.add(editor);
        host.show();
        return editor;
    }
};
} // namespace CleaningTest
