#pragma once
// What the ready-state page tests share: purge units "P1", "P2", spit units "S1", "S2", tray and Z
// fitted unless a test says otherwise, a stored ready record with distinct values in every field, the
// stored record as a fresh store reads it, and the hand-overs to the head protection thread counted
// (the stopped thread's full queue makes each one a "failure" record of its own).
#include <gtest/gtest.h>

#include "BI_Helper.h"
#include "CHeadProtect_Ve1.h"
#include "CSerialize_BasicConfig.h"
#include "CleaningEditorSupport.h"
#include "EAxisPosition.h"
#include "PWC_Helper.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"

namespace CleaningTest
{
inline std::wstring readyText_Of(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

inline CPWCParam_Ready ready_Seed()
{
    CPWCParam_Ready ready;
    ready.m_enable_spit = true;
    ready.m_spitOpen.m_spit.m_spitPos_IsOrigin = false;
    ready.m_spitOpen.m_spit.m_spitPosition_mm = 12.345f;
    // The count row is not made on USB links: 30 is what the editor writes there.
    ready.m_spitOpen.m_spit.m_spitParam.spitCount_Set(30);
    ready.m_spitOpen.m_spit.m_spitParam.frquency_Hz_Set(2000);
    ready.m_spitOpen.m_spit.m_spitParam.interval_ms_Set(300);
    // The spit range stays at its defaults here (a packet-link page stores them).
    ready.m_spitOpen.m_z = {EAxisPosition(7), 3.217f};
    ready.m_spitOpen.m_tray = {EAxisPosition(1), 150};
    ready.m_spitClose.m_z = {EAxisPosition(9), 4.561f};
    ready.m_spitClose.m_tray = {EAxisPosition(1), 250};
    ready.m_absorbInk.m_enable = true;
    ready.m_absorbInk.m_interval_s = 45;
    ready.m_absorbInk.m_duration_ms = 1500;
    ready.m_absorbInk.m_purge.m_purgeUnitNames = {"P1"};
    return ready;
}

class CleaningReadyFixture : public CleaningEditorFixture
{
protected:
    void SetUp() override
    {
        CleaningEditorFixture::SetUp();
        m_announced = "CHeadProtect_Ve1.cpp,ReadyParam_Update";
        stores_Set();
        ready_Store(ready_Seed());
        ASSERT_TRUE(PWC_Helper::HeadProtect_Stop());
        CHeadProtect_Ve1& protect = PWC_Helper::HeadProtect_Get();
        while (protect.ReadyParam_Update())
        {
        }
    }
    void TearDown() override
    {
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CleaningEditorFixture::TearDown();
    }
    // The settings not saved to the file, set again after every fresh read.
    void stores_Set()
    {
        purgeUnits_Store({"P1", "P2"});
        spitUnits_Store({"S1", "S2"});
        axes_Set(false, m_tray, m_z);
    }
    static void ready_Store(const CPWCParam_Ready& ready) { ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true)); }
    CPWCParam_Ready ready_Stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
        stores_Set();
        return ready;
    }
    size_t handOvers(const settingstest::CErrorLogMark& mark) const { return mark.Count(m_announced); }

    bool m_tray = true;
    bool m_z = true;
    std::string m_announced;
};
} // namespace CleaningTest
