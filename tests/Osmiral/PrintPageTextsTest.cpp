// The texts of the print, head, ink and cleaning pages in the id-text mode against their golden file
// (a line per display field or list entry, unfilled fields keeping a sentinel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CSerialize_AxisPrint.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Feather.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_PurgeInk.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Info_AutoClean.h"
#include "Info_AutoClean_BeforePrint.h"
#include "Info_AutoClean_Clean.h"
#include "Info_AutoClean_WhenPrint.h"
#include "Info_ColorDensity.h"
#include "Info_CopyConfig.h"
#include "Info_CombineSetting_1.h"
#include "Info_ColorDensity_Single.h"
#include "Info_CustomColorConfig.h"
#include "Info_FeatherConfig.h"
#include "Info_GlobalBasicConfig.h"
#include "Info_HeadSetting.h"
#include "Info_HeadSetting_Waveform.h"
#include "Info_InkChannelConfig.h"
#include "Info_InkStripe.h"
#include "Info_JobBasicConfig.h"
#include "Info_JobProperty.h"
#include "Info_PrintColorGroup.h"
#include "Info_PrintParam_1.h"
#include "Info_PrintWayConfig.h"
#include "Info_ManualPurgeInk.h"
#include "Info_PWCParam_Tray_Pos.h"
#include "Info_PWCParam_Z_Pos.h"
#include "Info_PrintWayListConfig.h"
#include "Info_PurgeInkConfig.h"
#include "Info_PwcPurgeInk.h"
#include "Info_PwcSpit.h"
#include "Info_ReadyParam.h"
#include "Info_ReadyParam_AbsorbInk.h"
#include "Info_RegionConfig.h"
#include "Info_SpitConfig.h"
#include "Info_SpitSlotConfig.h"
#include "PWCParam_Base.h"
#include "PageTestSupport.h"
#include "Serialize_DeviceDrive.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"

namespace
{
// Collects the texts that the settings pages show and compares them as a whole with one golden
// file. The big test first puts known values into the GC_Helper store, then switches to id texts,
// and then runs the PrintTexts_ helpers, each of which fills the display structs of some pages and
// appends their fields to a shared CPrintTextsGolden. The file is compared once, after the last
// helper. Two smaller tests check that pages without values of their own leave the settings folder
// empty, and that the tray and Z pages offer the right moves.
const std::wstring PrintTexts_Unfilled = L"<unfilled>";

// The store behind GC_Helper belongs to the whole process, so values set by one test would
// otherwise be seen by the next.
class PrintPageTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is reset before the reload. The other way round, the store could read files
        // left by an earlier test.
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
    }
    // Reloading here as well drops the values the test put into the store, also for later tests
    // that do not use this fixture.
    void TearDown() override { GC_Helper::Store_Reload(); }
};

using CPrintTextsGolden = pagetest::CTextGolden;

// The helpers return void because the ASSERT macros need that. A failed assertion leaves only the
// helper, so the caller has to ask for it after each call.
void PrintTexts_AutoClean(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // The initializers go by position and have to follow the fields of SDisplayData in number and
    // order. A field left without one would start as an empty text, and a getter that forgot it
    // would look as if it had delivered an empty label.
    Info_AutoClean::SDisplayData container{u};
    ASSERT_TRUE(Info_AutoClean::DisplayData_get(container));
    golden.Line("Info_AutoClean.title", container.title);

    Info_AutoClean_BeforePrint::SDisplayData before{u, u, u, u, u};
    ASSERT_TRUE(Info_AutoClean_BeforePrint::DisplayData_get(before));
    golden.Line("Info_AutoClean_BeforePrint.title", before.title);
    golden.Line("Info_AutoClean_BeforePrint.enable", before.enable);
    golden.Line("Info_AutoClean_BeforePrint.jobInterval", before.jobInterval);
    golden.Line("Info_AutoClean_BeforePrint.spitText", before.spitText);
    golden.Line("Info_AutoClean_BeforePrint.cleanText", before.cleanText);

    Info_AutoClean_WhenPrint::SDisplayData when{u, u, u, u, u};
    ASSERT_TRUE(Info_AutoClean_WhenPrint::DisplayData_get(when));
    golden.Line("Info_AutoClean_WhenPrint.title", when.title);
    golden.Line("Info_AutoClean_WhenPrint.enable", when.enable);
    golden.Line("Info_AutoClean_WhenPrint.passInterval", when.passInterval);
    golden.Line("Info_AutoClean_WhenPrint.spitText", when.spitText);
    golden.Line("Info_AutoClean_WhenPrint.cleanText", when.cleanText);

    // The list starts with one marked entry. If the getter appended to the list instead of
    // replacing it, or did not touch it, that entry would turn up in the golden lines.
    Info_AutoClean_Clean::SDisplayData clean{u, u, {{0, u}}};
    ASSERT_TRUE(Info_AutoClean_Clean::DisplayData_get(clean));
    golden.Line("Info_AutoClean_Clean.title", clean.title);
    golden.Line("Info_AutoClean_Clean.cleanListText", clean.cleanListText);
    golden.Options("Info_AutoClean_Clean.cleanLists", clean.cleanLists);
}

void PrintTexts_ColorDensity(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // The second member starts empty and gets no golden line; only the title of this page is
    // compared.
    Info_ColorDensity::SDisplayData list{u, {}};
    ASSERT_TRUE(Info_ColorDensity::DisplayData_get(list));
    golden.Line("Info_ColorDensity.title", list.title);

    // This page describes one colour and takes its code as an argument, so the name recorded is
    // the one for Lc and says nothing about the other colours.
    Info_ColorDensity_Single::SDisplayData single{u, u};
    ASSERT_TRUE(Info_ColorDensity_Single::DisplayData_get(EColorCode::Lc, single));
    golden.Line("Info_ColorDensity_Single.title", single.title);
    golden.Line("Info_ColorDensity_Single.colorName", single.colorName);

    // The sixth of the eleven initializers is the dot-size list, the others are plain texts. A
    // field added to the struct needs its place here and a golden line below.
    Info_CustomColorConfig::SDisplayData custom{u, u, u, u, u, {{0, u}}, u, u, u, u, u};
    ASSERT_TRUE(Info_CustomColorConfig::DisplayData_get(custom));
    golden.Line("Info_CustomColorConfig.title", custom.title);
    golden.Line("Info_CustomColorConfig.operationFFText", custom.operationFFText);
    golden.Line("Info_CustomColorConfig.operationOrText", custom.operationOrText);
    golden.Line("Info_CustomColorConfig.operationNotText", custom.operationNotText);
    golden.Line("Info_CustomColorConfig.operationAndText", custom.operationAndText);
    golden.Options("Info_CustomColorConfig.dotSizes", custom.dotSizes);
    golden.Line("Info_CustomColorConfig.labelText1", custom.labelText1);
    golden.Line("Info_CustomColorConfig.labelText2", custom.labelText2);
    golden.Line("Info_CustomColorConfig.percentText", custom.percentText);
    golden.Line("Info_CustomColorConfig.buttonText1", custom.buttonText1);
    golden.Line("Info_CustomColorConfig.buttonText2", custom.buttonText2);
}

void PrintTexts_InkStripe(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // The lists stand third and fifth, each right after its label. Their seed pairs the key 9 with
    // the marker text, so a leftover entry can be told from a real one by its text.
    Info_InkStripe::SDisplayData stripe{u, u, {{9, u}}, u, {{9, u}}, u, u, u, u, u};
    ASSERT_TRUE(Info_InkStripe::DisplayData_get(stripe));
    golden.Line("Info_InkStripe.title", stripe.title);
    golden.Line("Info_InkStripe.showModeLabel", stripe.showModeLabel);
    // Options is for lists of key and text, Lines for lists of bare texts. The seeds differ in the
    // same way: {{9, u}} here, {u} there.
    golden.Options("Info_InkStripe.showModeList", stripe.showModeList);
    golden.Line("Info_InkStripe.densityLabel", stripe.densityLabel);
    golden.Options("Info_InkStripe.densityList", stripe.densityList);
    golden.Line("Info_InkStripe.lengthALabel", stripe.lengthALabel);
    golden.Line("Info_InkStripe.widthLabel", stripe.widthLabel);
    golden.Line("Info_InkStripe.flagALabel", stripe.flagALabel);
    golden.Line("Info_InkStripe.flagBLabel", stripe.flagBLabel);
    golden.Line("Info_InkStripe.countALabel", stripe.countALabel);
}

void PrintTexts_Feather(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // Both lists depend on the feather parameters the test puts into the store, so changing those
    // values also means changing the golden file.
    Info_FeatherConfig::SDisplayData feather{u, u, {{9, u}}, u, u, {{9, u}}};
    ASSERT_TRUE(Info_FeatherConfig::DisplayData_get(feather));
    golden.Line("Info_FeatherConfig.title", feather.title);
    golden.Line("Info_FeatherConfig.featherModeLabel", feather.featherModeLabel);
    golden.Options("Info_FeatherConfig.featherModeList", feather.featherModeList);
    golden.Line("Info_FeatherConfig.featherValueLabel", feather.featherValueLabel);
    golden.Line("Info_FeatherConfig.nozzleTypeLabel", feather.nozzleTypeLabel);
    golden.Options("Info_FeatherConfig.nozzleTypeList", feather.nozzleTypeList);
}

void PrintTexts_PrintWay(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_PrintWayConfig::SDisplayData tab{u, u, u, u, u, u};
    ASSERT_TRUE(Info_PrintWayConfig::DisplayData_get(tab));
    golden.Line("Info_PrintWayConfig.title", tab.title);
    golden.Line("Info_PrintWayConfig.printWayLabel", tab.printWayLabel);
    golden.Line("Info_PrintWayConfig.secondLabel", tab.secondLabel);
    golden.Line("Info_PrintWayConfig.xMirrorLabel", tab.xMirrorLabel);
    golden.Line("Info_PrintWayConfig.yMirrorLabel", tab.yMirrorLabel);
    golden.Line("Info_PrintWayConfig.fifthLabel", tab.fifthLabel);

    // The inner {u} is a list with one marked text, not a text of its own. It belongs to
    // colorInfoList, the third field.
    Info_PrintWayListConfig::SDisplayData list{u, u, {u}, u, u, u, u};
    ASSERT_TRUE(Info_PrintWayListConfig::DisplayData_get(list));
    golden.Line("Info_PrintWayListConfig.title", list.title);
    golden.Line("Info_PrintWayListConfig.colorInfoLabel", list.colorInfoLabel);
    golden.Lines("Info_PrintWayListConfig.colorInfoList", list.colorInfoList);
    golden.Line("Info_PrintWayListConfig.buttonText1", list.buttonText1);
    golden.Line("Info_PrintWayListConfig.buttonText2", list.buttonText2);
    golden.Line("Info_PrintWayListConfig.buttonText3", list.buttonText3);
    golden.Line("Info_PrintWayListConfig.buttonText4", list.buttonText4);
}

// Ten pages share this helper, and its assertions stop at the first page that fails. The pages
// after it are then not collected at all, so a failure here says nothing about them.
void PrintTexts_PurgeAndSpit(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_ManualPurgeInk::SDisplayData manual{u};
    ASSERT_TRUE(Info_ManualPurgeInk::DisplayData_get(manual));
    golden.Line("Info_ManualPurgeInk.title", manual.title);

    Info_ReadyParam_AbsorbInk::SDisplayData absorb{u, u, u, u};
    ASSERT_TRUE(Info_ReadyParam_AbsorbInk::DisplayData_get(absorb));
    golden.Line("Info_ReadyParam_AbsorbInk.title", absorb.title);
    golden.Line("Info_ReadyParam_AbsorbInk.enableText", absorb.enableText);
    golden.Line("Info_ReadyParam_AbsorbInk.durationText", absorb.durationText);
    golden.Line("Info_ReadyParam_AbsorbInk.intervalText", absorb.intervalText);

    Info_SpitConfig::SDisplayData spit{u, u, u, u};
    ASSERT_TRUE(Info_SpitConfig::DisplayData_get(spit));
    golden.Line("Info_SpitConfig.title", spit.title);
    golden.Line("Info_SpitConfig.spitCountText", spit.spitCountText);
    golden.Line("Info_SpitConfig.frequencyText", spit.frequencyText);
    golden.Line("Info_SpitConfig.intervalText", spit.intervalText);

    Info_SpitSlotConfig::SDisplayData slot{u, u, u, u};
    ASSERT_TRUE(Info_SpitSlotConfig::DisplayData_get(slot));
    golden.Line("Info_SpitSlotConfig.title", slot.title);
    golden.Line("Info_SpitSlotConfig.enable", slot.enable);
    golden.Line("Info_SpitSlotConfig.slotPosition", slot.slotPosition);
    golden.Line("Info_SpitSlotConfig.slotWidth", slot.slotWidth);

    // The move styles stand third, between the two position labels. The last test of the file
    // checks the same list entry by entry outside the id-text mode.
    Info_PWCParam_Tray_Pos::SDisplayData tray{u, u, {{9, u}}, u};
    ASSERT_TRUE(Info_PWCParam_Tray_Pos::DisplayData_get(tray));
    golden.Line("Info_PWCParam_Tray_Pos.title", tray.title);
    golden.Line("Info_PWCParam_Tray_Pos.positionText", tray.positionText);
    golden.Options("Info_PWCParam_Tray_Pos.moveStyles", tray.moveStyles);
    golden.Line("Info_PWCParam_Tray_Pos.targetPositionText", tray.targetPositionText);

    // Both lists are seeded, so a getter that filled the purge names but forgot the drive names
    // would leave the marker in the second one.
    Info_PurgeInkConfig::SDisplayData purge{u, {u}, {u}};
    ASSERT_TRUE(Info_PurgeInkConfig::DisplayData_get(purge));
    golden.Line("Info_PurgeInkConfig.title", purge.title);
    golden.Lines("Info_PurgeInkConfig.purgeNames", purge.purgeNames);
    golden.Lines("Info_PurgeInkConfig.driveNames", purge.driveNames);

    // The purge names are recorded here a second time because this page fills its own list. A
    // change to one page's list does not show in the other's lines.
    Info_PwcPurgeInk::SDisplayData purgeStep{u, {u}};
    ASSERT_TRUE(Info_PwcPurgeInk::DisplayData_get(purgeStep));
    golden.Line("Info_PwcPurgeInk.title", purgeStep.title);
    golden.Lines("Info_PwcPurgeInk.purgeNames", purgeStep.purgeNames);

    Info_PwcSpit::SDisplayData spitStep{u, u, u, u, u, u};
    ASSERT_TRUE(Info_PwcSpit::DisplayData_get(spitStep));
    golden.Line("Info_PwcSpit.title", spitStep.title);
    golden.Line("Info_PwcSpit.durationText", spitStep.durationText);
    golden.Line("Info_PwcSpit.spitPositionText", spitStep.spitPositionText);
    golden.Line("Info_PwcSpit.spitAtOriginText", spitStep.spitAtOriginText);
    golden.Line("Info_PwcSpit.zPositionText", spitStep.zPositionText);
    golden.Line("Info_PwcSpit.positionText", spitStep.positionText);

    Info_ReadyParam::SDisplayData ready{u, u};
    ASSERT_TRUE(Info_ReadyParam::DisplayData_get(ready));
    golden.Line("Info_ReadyParam.title", ready.title);
    golden.Line("Info_ReadyParam.spitText", ready.spitText);

    // On this page 9 is also a real key, that of Print_Height. A leftover seed is therefore
    // recognised by its marker text, not by its number.
    Info_PWCParam_Z_Pos::SDisplayData z{u, u, {{9, u}}, u};
    ASSERT_TRUE(Info_PWCParam_Z_Pos::DisplayData_get(z));
    golden.Line("Info_PWCParam_Z_Pos.title", z.title);
    golden.Line("Info_PWCParam_Z_Pos.positionText", z.positionText);
    golden.Options("Info_PWCParam_Z_Pos.moveStyles", z.moveStyles);
    golden.Line("Info_PWCParam_Z_Pos.targetPositionText", z.targetPositionText);
}

void PrintTexts_PrintParam(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // Fifteen initializers, with the lists in places 4, 7, 11, 13 and 15. The golden calls below
    // follow the same order, so a field inserted in the struct shifts all initializers after it.
    Info_PrintParam_1::SDisplayData data{u, u, u, {{9, u}}, u, u, {{9, u}}, u, u, u, {{9, u}}, u, {{9, u}}, u, {{9, u}}};
    ASSERT_TRUE(Info_PrintParam_1::DisplayData_get(data));
    golden.Line("Info_PrintParam_1.title", data.title);
    golden.Line("Info_PrintParam_1.rasterDpiLabel", data.rasterDpiLabel);
    golden.Line("Info_PrintParam_1.xResolutionLabel", data.xResolutionLabel);
    golden.Options("Info_PrintParam_1.xResolutionList", data.xResolutionList);
    golden.Line("Info_PrintParam_1.onlinePortLabel", data.onlinePortLabel);
    golden.Line("Info_PrintParam_1.onlineRipModeLabel", data.onlineRipModeLabel);
    golden.Options("Info_PrintParam_1.onlineRipModeList", data.onlineRipModeList);
    golden.Line("Info_PrintParam_1.basicLengthALabel", data.basicLengthALabel);
    golden.Line("Info_PrintParam_1.basicLengthBLabel", data.basicLengthBLabel);
    golden.Line("Info_PrintParam_1.jobTaskRemoveLabel", data.jobTaskRemoveLabel);
    golden.Options("Info_PrintParam_1.jobTaskRemoveList", data.jobTaskRemoveList);
    golden.Line("Info_PrintParam_1.xStartPositionModeLabel", data.xStartPositionModeLabel);
    golden.Options("Info_PrintParam_1.xStartPositionModeList", data.xStartPositionModeList);
    golden.Line("Info_PrintParam_1.dotSizeModeLabel", data.dotSizeModeLabel);
    golden.Options("Info_PrintParam_1.dotSizeModeList", data.dotSizeModeList);
}

void PrintTexts_Combined(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    // The two drive-output lists are separate fields with a seed each, so filling the first and
    // forgetting the second would show.
    Info_GlobalBasicConfig::SDisplayData global{u, u, u, u, {u}, u, {u}};
    ASSERT_TRUE(Info_GlobalBasicConfig::DisplayData_get(global));
    golden.Line("Info_GlobalBasicConfig.title", global.title);
    golden.Line("Info_GlobalBasicConfig.xDistanceLabel", global.xDistanceLabel);
    golden.Line("Info_GlobalBasicConfig.yDistanceLabel", global.yDistanceLabel);
    golden.Line("Info_GlobalBasicConfig.driveOutputName1Label", global.driveOutputName1Label);
    golden.Lines("Info_GlobalBasicConfig.driveOutputList1", global.driveOutputList1);
    golden.Line("Info_GlobalBasicConfig.driveOutputName2Label", global.driveOutputName2Label);
    golden.Lines("Info_GlobalBasicConfig.driveOutputList2", global.driveOutputList2);

    // These eight fields are all plain texts. Swapped initializers would therefore compile
    // unnoticed, but since each holds the same marker the result would not change.
    Info_CombineSetting_1::SDisplayData combined{u, u, u, u, u, u, u, u};
    ASSERT_TRUE(Info_CombineSetting_1::DisplayData_get(combined));
    golden.Line("Info_CombineSetting_1.title", combined.title);
    golden.Line("Info_CombineSetting_1.stepJobLastWhiteLabel", combined.stepJobLastWhiteLabel);
    golden.Line("Info_CombineSetting_1.autoOfferInkLabel", combined.autoOfferInkLabel);
    golden.Line("Info_CombineSetting_1.dpFlagALabel", combined.dpFlagALabel);
    golden.Line("Info_CombineSetting_1.isEmergencyTriggeredLabel", combined.isEmergencyTriggeredLabel);
    golden.Line("Info_CombineSetting_1.dpFlagBLabel", combined.dpFlagBLabel);
    golden.Line("Info_CombineSetting_1.extraText", combined.extraText);
    golden.Line("Info_CombineSetting_1.dpFlagBSwitchText", combined.dpFlagBSwitchText);
}

void PrintTexts_JobTabs(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_JobProperty::SDisplayData job{u};
    ASSERT_TRUE(Info_JobProperty::DisplayData_get(job));
    golden.Line("Info_JobProperty.title", job.title);

    Info_JobBasicConfig::SDisplayData basic{u, u, u, u, u, u, {{9, u}}, u, u};
    // The step motors are the only list here. They depend on the two motors the test stores, of
    // which the one with MotorId 6 is to be missing from the golden lines.
    ASSERT_TRUE(Info_JobBasicConfig::DisplayData_get(basic));
    golden.Line("Info_JobBasicConfig.title", basic.title);
    golden.Line("Info_JobBasicConfig.findGlobalOriginYLabel", basic.findGlobalOriginYLabel);
    golden.Line("Info_JobBasicConfig.findGlobalLimitYLabel", basic.findGlobalLimitYLabel);
    golden.Line("Info_JobBasicConfig.xOriginLabel", basic.xOriginLabel);
    golden.Line("Info_JobBasicConfig.yOriginLabel", basic.yOriginLabel);
    golden.Line("Info_JobBasicConfig.stepMotorLabel", basic.stepMotorLabel);
    golden.Options("Info_JobBasicConfig.stepMotorList", basic.stepMotorList);
    golden.Line("Info_JobBasicConfig.extraText1", basic.extraText1);
    golden.Line("Info_JobBasicConfig.extraText2", basic.extraText2);

    Info_CopyConfig::SDisplayData copy{u, u, u, u, u};
    ASSERT_TRUE(Info_CopyConfig::DisplayData_get(copy));
    golden.Line("Info_CopyConfig.title", copy.title);
    golden.Line("Info_CopyConfig.xCopyCountLabel", copy.xCopyCountLabel);
    golden.Line("Info_CopyConfig.yCopyCountLabel", copy.yCopyCountLabel);
    golden.Line("Info_CopyConfig.xCopySpaceLabel", copy.xCopySpaceLabel);
    golden.Line("Info_CopyConfig.yCopySpaceLabel", copy.yCopySpaceLabel);

    Info_RegionConfig::SDisplayData region{u, u, u, u, u, u};
    ASSERT_TRUE(Info_RegionConfig::DisplayData_get(region));
    golden.Line("Info_RegionConfig.title", region.title);
    golden.Line("Info_RegionConfig.regionEnableLabel", region.regionEnableLabel);
    golden.Line("Info_RegionConfig.regionXLabel", region.regionXLabel);
    golden.Line("Info_RegionConfig.regionYLabel", region.regionYLabel);
    golden.Line("Info_RegionConfig.regionWidthLabel", region.regionWidthLabel);
    golden.Line("Info_RegionConfig.regionHeightLabel", region.regionHeightLabel);

    // The fifth initializer is an empty member that gets no golden line: nine initializers stand
    // against eight recorded fields. It has to stay, or the marked list after it would land in the
    // wrong field.
    Info_PrintColorGroup::SDisplayData groups{u, u, {u}, u, {}, {{9, u}}, u, u, u};
    ASSERT_TRUE(Info_PrintColorGroup::DisplayData_get(groups));
    golden.Line("Info_PrintColorGroup.title", groups.title);
    golden.Line("Info_PrintColorGroup.colorGroupLabel", groups.colorGroupLabel);
    golden.Lines("Info_PrintColorGroup.colorGroupList", groups.colorGroupList);
    golden.Line("Info_PrintColorGroup.usedNozzleLabel", groups.usedNozzleLabel);
    golden.Options("Info_PrintColorGroup.usedNozzleList", groups.usedNozzleList);
    golden.Line("Info_PrintColorGroup.xMirrorLabel", groups.xMirrorLabel);
    golden.Line("Info_PrintColorGroup.yMirrorLabel", groups.yMirrorLabel);
    golden.Line("Info_PrintColorGroup.lastText", groups.lastText);
}

// Called before PrintTexts_PrintParam although it is defined last; the calls in the test decide
// the order of the golden lines, not the definitions.
void PrintTexts_HeadSetting(CPrintTextsGolden& golden)
{
    const std::wstring& u = PrintTexts_Unfilled;
    Info_InkChannelConfig::SDisplayData ink{u, u};
    ASSERT_TRUE(Info_InkChannelConfig::DisplayData_get(ink));
    golden.Line("Info_InkChannelConfig.title", ink.title);
    golden.Line("Info_InkChannelConfig.buttonText", ink.buttonText);

    Info_HeadSetting::SDisplayData head{u};
    ASSERT_TRUE(Info_HeadSetting::DisplayData_get(head));
    golden.Line("Info_HeadSetting.title", head.title);

    // The waveform list starts empty, the voltage list with a marked entry. A waveform list the
    // getter never filled therefore shows up as missing lines, not as the marker.
    Info_HeadSetting_Waveform::SDisplayData waveform{u, u, {}, u, {{EVoltageStyle::None, u}}, u, u};
    ASSERT_TRUE(Info_HeadSetting_Waveform::DisplayData_get(waveform));
    golden.Line("Info_HeadSetting_Waveform.title", waveform.title);
    golden.Line("Info_HeadSetting_Waveform.customWaveformText", waveform.customWaveformText);
    // The keys of this list are enum values, so they are turned into numbers by hand and the line
    // is built here. Entry 0 gets a name ending in "[0]" and a value made of the number, a space
    // and the text. An extra or missing entry changes the number of golden lines.
    for (size_t i = 0; i < waveform.waveformModeList.size(); ++i)
        golden.Line("Info_HeadSetting_Waveform.waveformModeList[" + std::to_string(i) + "]",
                    std::to_wstring(static_cast<int32_t>(waveform.waveformModeList[i].first)) + L" " +
                        waveform.waveformModeList[i].second);
    golden.Line("Info_HeadSetting_Waveform.voltageStyle", waveform.voltageStyle);
    // Written in the same form as the waveform list. Since this list was seeded, an untouched one
    // gives a single line "[0]" with the marker after the number of EVoltageStyle::None.
    for (size_t i = 0; i < waveform.voltageStyleList.size(); ++i)
        golden.Line("Info_HeadSetting_Waveform.voltageStyleList[" + std::to_string(i) + "]",
                    std::to_wstring(static_cast<int32_t>(waveform.voltageStyleList[i].first)) + L" " +
                        waveform.voltageStyleList[i].second);
    golden.Line("Info_HeadSetting_Waveform.globalVoltage", waveform.globalVoltage);
    golden.Line("Info_HeadSetting_Waveform.buttonText", waveform.buttonText);
}

// The settings come first because the getters read the store when they are called. Each setter is
// asserted, so a refused value ends the test here and not later as a puzzling difference in the
// golden file.
TEST_F(PrintPageTexts, EveryTextMatchesTheGoldenFile)
{
    // One entry of the Auto type with two named programmes. The braces in the call below make a
    // list holding that single entry.
    CPWCConfigCleanData lists;
    lists.m_cleanType = EPwcCleanType::Auto;
    lists.m_programmes.resize(2);
    lists.m_programmes[0].m_name = L"A";
    lists.m_programmes[1].m_name = L"B";
    ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({lists}, false));
    SFeatherParam feather;
    // The allowed modes are given as 2, then 0, not sorted, so the order in which the page lists
    // them is visible in the golden lines.
    feather.FeatherMode = {EFeatherMode(0), {EFeatherMode(2), EFeatherMode(0)}};
    feather.FeatherNozzleType = {EFeatherNozzleType(1), {EFeatherNozzleType(1)}};
    ASSERT_TRUE(GC_Helper::Feather().FeatherParam_Set(feather, false));
    SPrintWayType printWay;
    // Two colours in one print way, so that the way several colours are put into text is covered,
    // not just the text of one.
    printWay.ColorCodes = {EColorCode::K, EColorCode::Lc};
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({printWay}, false));
    // K names one drive and C names none, which covers a purge unit with an empty drive list. The
    // drive name is the same as that of the output stored next.
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeUnit_list_Set({{"K", {"Pump 1"}}, {"C", {}}}, false));
    SDeviceDrive_Output pump;
    pump.Name = "Pump 1";
    ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({pump}, false));
    std::vector<SStepMotorInfo> motors(2);
    motors[0].MotorId = 2;
    motors[1].MotorId = 6; // Y2 without its flags: left out
    ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set(motors, false));
    // One group has an ordinary key and the other the key that Key_Pattern_Layout returns. Taking
    // it from the method keeps the test in step if the text of that key changes.
    std::vector<CColorGroupInfo> groups(2);
    groups[0].Key = L"KCMY";
    groups[1].Key = CColorGroupInfo::Key_Pattern_Layout();
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, false));
    // A single fraction, one half, gives the used-nozzle list of the colour-group page a known
    // content.
    ASSERT_TRUE(GC_Helper::DPOption().Fraction_UsedNozzle_list_Set({CFraction(1, 2)}, false));
    // This has to be a named local: it lives until the end of the test and so covers all helper
    // calls and the comparison. As an unnamed temporary it would be destroyed at the end of its
    // own statement.
    const pagetest::IdTexts ids;
    // One collector is passed by reference through all helpers, so the lines gather in the order
    // of the calls below. Moving a call moves its block of lines.
    CPrintTextsGolden golden;
    PrintTexts_AutoClean(golden);
    // An ASSERT inside a helper returns from that helper only. Without this check after each call
    // the test would go on and compare an incomplete set of lines.
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_ColorDensity(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_InkStripe(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_Feather(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_PrintWay(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_PurgeAndSpit(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_HeadSetting(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_PrintParam(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_Combined(golden);
    ASSERT_FALSE(HasFatalFailure());
    PrintTexts_JobTabs(golden);
    ASSERT_FALSE(HasFatalFailure());

    // Reached only when all helpers ran to their end, so a difference reported here concerns the
    // texts and not a getter that failed.
    golden.Expect_File("PageProcedures_3.txt");
}
} // namespace

namespace
{
// The classes without values of their own answer true and reach no settings file.
TEST_F(PrintPageTexts, ClassesWithoutValuesAnswerTrue)
{
    // Each struct is read and then handed back unchanged, so the setters run with what their own
    // getter left behind. The checks are EXPECTs: one wrong answer does not hide the others, and
    // the folder is still looked at in the end.
    Info_AutoClean::SCommonData autoClean;
    EXPECT_TRUE(Info_AutoClean::CommonData_get(autoClean));
    EXPECT_TRUE(Info_AutoClean::CommonData_set(autoClean));
    Info_AutoClean_Clean::SCommonData clean;
    EXPECT_TRUE(Info_AutoClean_Clean::CommonData_get(clean));
    EXPECT_TRUE(Info_AutoClean_Clean::CommonData_set(clean));
    Info_ColorDensity::SCommonData density;
    EXPECT_TRUE(Info_ColorDensity::CommonData_get(density));
    EXPECT_TRUE(Info_ColorDensity::CommonData_set(density));
    Info_CustomColorConfig::SCommonData custom;
    EXPECT_TRUE(Info_CustomColorConfig::CommonData_get(custom));
    EXPECT_TRUE(Info_CustomColorConfig::CommonData_set(custom));
    Info_PrintWayConfig::SCommonData printWay;
    EXPECT_TRUE(Info_PrintWayConfig::CommonData_get(printWay));
    EXPECT_TRUE(Info_PrintWayConfig::CommonData_set(printWay));
    // Only the setter is called for this page, with a key made up here; its getter is not part of
    // this test.
    EXPECT_TRUE(Info_PrintWayListConfig::CommonData_set(Info_PrintWayListConfig::SCommonData{L"KCMY"}));
    Info_PWCParam_Tray_Pos::SCommonData tray;
    EXPECT_TRUE(Info_PWCParam_Tray_Pos::CommonData_get(tray));
    EXPECT_TRUE(Info_PWCParam_Tray_Pos::CommonData_set(tray));
    Info_PWCParam_Z_Pos::SCommonData z;
    EXPECT_TRUE(Info_PWCParam_Z_Pos::CommonData_get(z));
    EXPECT_TRUE(Info_PWCParam_Z_Pos::CommonData_set(z));
    Info_ManualPurgeInk::SCommonData manual;
    EXPECT_TRUE(Info_ManualPurgeInk::CommonData_get(manual));
    EXPECT_TRUE(Info_ManualPurgeInk::CommonData_set(manual));
    Info_SpitConfig::SCommonData spit;
    EXPECT_TRUE(Info_SpitConfig::CommonData_get(spit));
    EXPECT_TRUE(Info_SpitConfig::CommonData_set(spit));
    Info_HeadSetting::SCommonData head;
    EXPECT_TRUE(Info_HeadSetting::CommonData_get(head));
    EXPECT_TRUE(Info_HeadSetting::CommonData_set(head));
    Info_PwcPurgeInk::SCommonData purgeStep;
    EXPECT_TRUE(Info_PwcPurgeInk::CommonData_get(purgeStep));
    EXPECT_TRUE(Info_PwcPurgeInk::CommonData_set(purgeStep));
    Info_PwcSpit::SCommonData spitStep;
    EXPECT_TRUE(Info_PwcSpit::CommonData_get(spitStep));
    EXPECT_TRUE(Info_PwcSpit::CommonData_set(spitStep));
    Info_ReadyParam_AbsorbInk::SCommonData absorb;
    EXPECT_TRUE(Info_ReadyParam_AbsorbInk::CommonData_get(absorb));
    EXPECT_TRUE(Info_ReadyParam_AbsorbInk::CommonData_set(absorb));
    // This relies on SetUp having emptied the folder. A setter that saved even unchanged data
    // would leave a file and fail here. The folder itself has to exist, because is_empty throws on
    // a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(settingstest::SettingsFolder()));
}
} // namespace

namespace
{
// Z may move to the print height; the tray has no such position.
TEST(PrintPageOptions, ZOffersThePrintHeightAndTheTrayDoesNot)
{
    // Neither the fixture nor an IdTexts object is used here, so the expected texts are those
    // given outside the id-text mode.
    Info_PWCParam_Tray_Pos::SDisplayData tray;
    ASSERT_TRUE(Info_PWCParam_Tray_Pos::DisplayData_get(tray));
    // The whole list is compared, with order, keys and texts. The keys have gaps: the third entry
    // has the key 7, so a position in the list cannot be used as a key. The outer parentheses are
    // needed because the preprocessor would otherwise split the macro argument at the commas
    // inside the braces.
    EXPECT_EQ(tray.moveStyles, (Info_OptionList{{0, L"None"}, {1, L"Origin"}, {7, L"TargetPosition"}}));
    Info_PWCParam_Z_Pos::SDisplayData z;
    ASSERT_TRUE(Info_PWCParam_Z_Pos::DisplayData_get(z));
    // The first three entries equal those of the tray, and the print height follows as a fourth
    // with the key 9. Adding a move style to one page must leave the other list as it is.
    EXPECT_EQ(z.moveStyles,
              (Info_OptionList{{0, L"None"}, {1, L"Origin"}, {7, L"TargetPosition"}, {9, L"Print_Height"}}));
}
} // namespace
