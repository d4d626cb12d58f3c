// The template page's two sub-pages: the CMYK sliders with their switch, read back by the template
// page into the working copy; the spot-colour channel with its produce type, decrease flag and edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "RipPageTestSupport.h"
#include "RipParam_CMYK_Control.h"
#include "RipParam_SpotColor_Control.h"
#include "SliderBar_Custom.h"
#include "UiShot.h"
#include "UiTree.h"

using namespace riptest;

namespace
{
// A user's move of the slider to the right end of its track.
bool subPage_moveRight(SliderBar_Custom* slider)
{
    // GetPos gives the track in window coordinates, while clickAt is handed a point measured from
    // the control's own corner. A track from x 100 to 300 is therefore clicked at 199, its last
    // pixel; one more would fall outside it.
    const RECT track = slider->slider_get()->GetPos();
    return UiTestKit::clickAt(slider->slider_get(), POINT{track.right - track.left - 1, (track.bottom - track.top) / 2});
}

// Counts the page's actions by number.
template <class TPage>
std::vector<int>* subPage_actions(TPage* page)
{
    // The vector lives on the heap because the handler keeps the bare pointer and runs long after
    // this function has returned. The caller owns it and must keep it for as long as the page can
    // raise actions.
    auto* seen = new std::vector<int>();
    page->connect_RunAction([seen](int action, TPage*, void* param) {
        EXPECT_EQ(param, nullptr);
        // The numbers are kept in the order raised, so a test can check both which actions came
        // and how many.
        seen->push_back(action);
        return true;
    });
    return seen;
}

// Owns the recording vectors handed out by Actions and offers two ways to a sub-page: inside a
// template page that stores its changes, or alone in the window, where no template page listens.
class SubPages : public CRipPageTest
{
protected:
    void TearDown() override
    {
        // After this loop the handlers still connected hold dangling pointers, so no recorded page
        // may raise an action from here on.
        for (std::vector<int>* seen : m_seen)
            delete seen;
        CRipPageTest::TearDown();
    }
    template <class TPage>
    std::vector<int>& Actions(TPage* page)
    {
        m_seen.push_back(subPage_actions(page));
        // The reference stays valid when a later call makes m_seen grow, since only the pointers
        // move and not the vectors they point to.
        return *m_seen.back();
    }
    // The CMYK sub-page shown by a template page in the window.
    RipParam_CMYK_Control* OpenCmyk()
    {
        m_template = Open();
        // The cast gives null if the template page shows another kind of sub-page, so callers
        // assert the result before using it.
        return dynamic_cast<RipParam_CMYK_Control*>(m_template->currentPage());
    }
    // A spot-colour sub-page in the window, loaded with the channel.
    RipParam_SpotColor_Control* OpenSpot(const SSpotColorChannelControl* channel)
    {
        auto* page = new RipParam_SpotColor_Control(m_host.pmp());
        // A null channel leaves the page as constructed, which is how the case of a page that was
        // never loaded is made.
        if (channel)
            page->DataParam(*channel);
        m_host.add(page);
        UiTestKit::pump();
        return page;
    }

    // Set only by tests that go through a template page; it stays null for a spot-colour page
    // opened alone.
    RipParam_Template_Control* m_template = nullptr;
    std::vector<std::vector<int>*> m_seen;
};

// A channel whose values differ from those an unloaded page gives back (index -1, thresholds 0,
// edges 0), so a lost field can't pass for a kept one. The four edges also differ from each other,
// which exposes a swapped pair.
SSpotColorChannelControl subPage_channel()
{
    SSpotColorChannelControl channel;
    channel.name(L"W1");
    channel.produceType(ESpotColor_ProduceType::positive);
    channel.isDecrease(true);
    // The order is left, top, right, bottom, as the edits are checked below.
    channel.Decrease_list({1, 2, 3, 4});
    channel.spotColorIndex(3);
    channel.blackThreshold(50);
    channel.whiteThreshold(7);
    channel.isWhiteSpecialProcess(true);
    return channel;
}
} // namespace

TEST_F(SubPages, TheSwitchDecidesWhichGammasCanChange)
{
    RipParam_CMYK_Control* page = OpenCmyk();
    ASSERT_NE(page, nullptr);
    // Connected after opening, so only the user's actions count. The template page's own handler
    // keeps working beside this one, as the stored file shows after each toggle.
    std::vector<int>& seen = Actions(page);
    // The switch divides the gammas into two groups that are never enabled together: the global
    // one with its label, and the four colours with theirs.
    const auto globalEnabled = [page](bool global) {
        EXPECT_EQ(page->m_gamma_global_label->IsEnabled(), global);
        EXPECT_EQ(page->m_gamma_global->slider_get()->IsEnabled(), global);
        for (SliderBar_Custom* slider : {page->m_gamma_c, page->m_gamma_m, page->m_gamma_y, page->m_gamma_k})
            EXPECT_EQ(slider->slider_get()->IsEnabled(), !global);
        for (DuiLib::CLabelUI* label : {page->m_gamma_c_label, page->m_gamma_m_label, page->m_gamma_y_label, page->m_gamma_k_label})
            EXPECT_EQ(label->IsEnabled(), !global);
    };
    // With no working copy on disk the page starts from the defaults, in which the global gamma is
    // on.
    globalEnabled(true);
    ASSERT_TRUE(UiTestKit::toggle(page->m_gamma_global_enable));
    globalEnabled(false);
    EXPECT_EQ(seen, std::vector<int>{1});
    // Read from disk straight after the toggle: the template page stores the record within the
    // action, with no separate save step.
    EXPECT_FALSE(Template_Read(DefaultFile()).ripParam_CMYK().gamma_global_enable());
    ASSERT_TRUE(UiTestKit::toggle(page->m_gamma_global_enable));
    globalEnabled(true);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_TRUE(Template_Read(DefaultFile()).ripParam_CMYK().gamma_global_enable());
}

TEST_F(SubPages, EachSliderMovedStoresAllControls)
{
    RipParam_CMYK_Control* page = OpenCmyk();
    ASSERT_NE(page, nullptr);
    std::vector<int>& seen = Actions(page);
    // The record as the owner must have stored it: every control, enabled or not.
    const auto stored = [page] {
        // The file is compared with what the controls hold now, so the check needs no expected
        // numbers and can be repeated after each move.
        const SRipParam_CMYK cmyk = Template_Read(DefaultFile()).ripParam_CMYK();
        const SColorChannelsControl& channels = cmyk.colorChannelsControl();
        EXPECT_EQ(cmyk.gamma_global_enable(), page->m_gamma_global_enable->GetCheck());
        // The sliders work in double and the record in float, so the slider's value is narrowed in
        // the same way before comparing.
        EXPECT_FLOAT_EQ(cmyk.gamma_global(), static_cast<float>(page->m_gamma_global->actual_value()));
        // The list may be shorter than four when a file is loaded, but a record read from the
        // controls must name all four colours.
        ASSERT_EQ(channels.gammas().size(), 4u);
        EXPECT_FLOAT_EQ(channels.gamma_c(), static_cast<float>(page->m_gamma_c->actual_value()));
        EXPECT_FLOAT_EQ(channels.gamma_m(), static_cast<float>(page->m_gamma_m->actual_value()));
        EXPECT_FLOAT_EQ(channels.gamma_y(), static_cast<float>(page->m_gamma_y->actual_value()));
        EXPECT_FLOAT_EQ(channels.gamma_k(), static_cast<float>(page->m_gamma_k->actual_value()));
        EXPECT_FLOAT_EQ(channels.brightness(), static_cast<float>(page->m_brightness->actual_value()));
        EXPECT_FLOAT_EQ(channels.contrast(), static_cast<float>(page->m_contrast->actual_value()));
        EXPECT_FLOAT_EQ(channels.saturation(), static_cast<float>(page->m_saturation->actual_value()));
        EXPECT_FLOAT_EQ(channels.removeBlack(), static_cast<float>(page->m_removeBlack->actual_value()));
    };
    // The global gamma has to be moved first, while the switch is still ticked; the toggle below
    // disables its slider.
    ASSERT_TRUE(subPage_moveRight(page->m_gamma_global));
    EXPECT_EQ(seen.size(), 1u);
    stored();
    ASSERT_TRUE(UiTestKit::toggle(page->m_gamma_global_enable));
    // The toggle raised an action of its own, which must not be counted with the first slider's.
    seen.clear();
    for (SliderBar_Custom* slider : {page->m_gamma_c, page->m_gamma_m, page->m_gamma_y, page->m_gamma_k, page->m_brightness,
                                     page->m_contrast, page->m_saturation, page->m_removeBlack})
    {
        ASSERT_TRUE(subPage_moveRight(slider));
        // One move has to give exactly one action, otherwise the working copy would be written
        // several times for a single change.
        EXPECT_EQ(seen.size(), 1u);
        seen.clear();
        // Checked after each slider, so a move that stored its value under another field, or upset
        // one stored before, fails at that slider.
        stored();
    }
    // The global gamma, disabled now, is kept as it was moved.
    EXPECT_GT(Template_Read(DefaultFile()).ripParam_CMYK().gamma_global(), 9.0f);
}

TEST_F(SubPages, SlidersStoreTheirValueRangeNotTheShownNumber)
{
    RipParam_CMYK_Control* page = OpenCmyk();
    ASSERT_NE(page, nullptr);
    // Brightness and black removal are given as shown, in percent, and gamma in its own unit.
    // Shown -100 is thus the actual value -1.0, and shown 50 is 0.5, while gamma 2.5 is 2.5 in
    // both.
    const struct
    {
        double brightness;
        double removeBlack;
        double gamma;
    } cases[] = {{-100, 0, 2.5}, {0, 50, 2.5}, {100, 100, 2.5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.brightness);
        // Set by code (no event), then stored with the move of another slider.
        page->m_brightness->actual_value(c.brightness / 100.0);
        page->m_removeBlack->actual_value(c.removeBlack / 100.0);
        page->m_gamma_global->actual_value(c.gamma);
        ASSERT_DOUBLE_EQ(page->m_brightness->shown_value(), c.brightness);
        ASSERT_DOUBLE_EQ(page->m_removeBlack->shown_value(), c.removeBlack);
        ASSERT_NEAR(page->m_gamma_global->shown_value(), c.gamma, 1e-9);
        // The previous round left the contrast at its right end. Putting it back to 0 makes the
        // next click there a real change again.
        page->m_contrast->actual_value(0.0);
        // This move stores the whole record, and so carries the three values set by code above
        // into the file.
        ASSERT_TRUE(subPage_moveRight(page->m_contrast));
        const SRipParam_CMYK cmyk = Template_Read(DefaultFile()).ripParam_CMYK();
        // For the first case the file must hold -1.0 and not the shown -100.
        EXPECT_FLOAT_EQ(cmyk.colorChannelsControl().brightness(), static_cast<float>(c.brightness / 100.0));
        EXPECT_FLOAT_EQ(cmyk.colorChannelsControl().removeBlack(), static_cast<float>(c.removeBlack / 100.0));
        EXPECT_FLOAT_EQ(cmyk.gamma_global(), 2.5f);
        // The right end of the contrast track is the actual value 1.0, shown as 100 if it is
        // scaled like brightness.
        EXPECT_FLOAT_EQ(cmyk.colorChannelsControl().contrast(), 1.0f);
    }
}

TEST_F(SubPages, AShortGammaListShowsOneForTheMissingColours)
{
    Serialize_RipColorTemplate colorTemplate;
    // Entries are added in the order C, M, Y, K, so these two give C 2.0 and M 3.5 and leave Y and
    // K without one.
    colorTemplate.ripParam_CMYK().colorChannelsControl().gamma_add(2.0f);
    colorTemplate.ripParam_CMYK().colorChannelsControl().gamma_add(3.5f);
    // Has to be written before the page is opened, because the page takes its values from the
    // working copy at that point.
    Template_Write(colorTemplate, DefaultFile());
    RipParam_CMYK_Control* page = OpenCmyk();
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->m_gamma_c->actual_value(), 2.0, 1e-9);
    EXPECT_NEAR(page->m_gamma_m->actual_value(), 3.5, 1e-9);
    // A colour missing from the list shows the neutral gamma 1.0 and not 0.
    EXPECT_NEAR(page->m_gamma_y->actual_value(), 1.0, 1e-9);
    EXPECT_NEAR(page->m_gamma_k->actual_value(), 1.0, 1e-9);
}

TEST_F(SubPages, SpotChannelReadsBackWhatItShowsAndKeepsWhatItDoesNot)
{
    {
        SCOPED_TRACE("never loaded");
        RipParam_SpotColor_Control* page = OpenSpot(nullptr);
        SSpotColorChannelControl read;
        // Set beforehand to show that the read replaces the record as a whole: the 9 must give way
        // to the page's own -1.
        read.spotColorIndex(9);
        ASSERT_TRUE(page->UI_2_DataParam(read));
        EXPECT_EQ(read.spotColorIndex(), -1);
        EXPECT_EQ(read.blackThreshold(), 0);
        EXPECT_EQ(read.whiteThreshold(), 0);
        EXPECT_EQ(read.produceType(), ESpotColor_ProduceType::None);
        // Four edges come back even though no list was ever given to the page.
        EXPECT_EQ(read.Decrease_list(), (std::vector<int32_t>{0, 0, 0, 0}));
        // Each block takes its page out of the window, so the next one starts with its own page
        // alone.
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("produce type 3, decrease, edges 1 2 3 4; left edited");
        const SSpotColorChannelControl loaded = subPage_channel();
        RipParam_SpotColor_Control* page = OpenSpot(&loaded);
        // The selected index equals the number of the enum value, here positive, which is 3. The
        // item order checked below is therefore part of the contract: moving an item would change
        // the type read back.
        EXPECT_EQ(page->m_produceType->GetCurSel(), 3);
        std::vector<std::wstring> produceTypes;
        for (int i = 0; i < page->m_produceType->GetCount(); ++i)
            produceTypes.push_back(page->m_produceType->GetItemText(i).str());
        EXPECT_EQ(produceTypes, (std::vector<std::wstring>{L"None", L"allarea", L"color100", L"positive", L"negative", L"spotcolor"}));
        // The six types are numbered 0 to 5. For 7 the text falls back to None, although the combo
        // box does not select its None item for it, as the last block checks.
        EXPECT_EQ(Enum_2_String::from_ESpotColor_ProduceType(static_cast<ESpotColor_ProduceType>(7)), L"None");
        EXPECT_EQ(page->m_de_increase->GetCount(), 2);
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_de_increase), L"decrease");
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(page->m_left), L"1");
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(page->m_top), L"2");
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(page->m_right), L"3");
        EXPECT_EQ(EditUI_Custom::EditUI_2_str(page->m_bottom), L"4");
        SSpotColorChannelControl read;
        ASSERT_TRUE(page->UI_2_DataParam(read));
        EXPECT_EQ(read.Decrease_list(), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_TRUE(read.isDecrease());
        // Mend: the fields the page does not show come back as loaded.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_left, L"12"));
        // The same record is read into again, so the checks below show the page's state after the
        // edit and only the left edge may differ.
        ASSERT_TRUE(page->UI_2_DataParam(read));
        EXPECT_EQ(read.name(), L"W1");
        EXPECT_EQ(read.spotColorIndex(), 3);
        EXPECT_EQ(read.blackThreshold(), 50);
        EXPECT_EQ(read.whiteThreshold(), 7);
        EXPECT_TRUE(read.isWhiteSpecialProcess());
        EXPECT_EQ(read.produceType(), ESpotColor_ProduceType::positive);
        EXPECT_EQ(read.Decrease_list(), (std::vector<int32_t>{12, 2, 3, 4}));
        // A text that is no number reads as the edit helper reads it.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_bottom, L"abc"));
        ASSERT_TRUE(page->UI_2_DataParam(read));
        // The expected value comes from the helper itself, so this fixes that the page and the
        // helper agree and not which number the text gives.
        EXPECT_EQ(read.de_increase_Bottom(), EditUI_Custom::EditUI_2_int32(page->m_bottom));
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("increase; produce type outside the list");
        SSpotColorChannelControl loaded;
        loaded.isDecrease(false);
        loaded.produceType(static_cast<ESpotColor_ProduceType>(7));
        RipParam_SpotColor_Control* page = OpenSpot(&loaded);
        EXPECT_EQ(DUI_Helper::comboBox_2_str_itemText(page->m_de_increase), L"increase");
        // No item matches 7, so nothing is selected.
        EXPECT_EQ(page->m_produceType->GetCurSel(), -1);
        SSpotColorChannelControl read;
        ASSERT_TRUE(page->UI_2_DataParam(read));
        EXPECT_FALSE(read.isDecrease());
        // With nothing selected the type reads as None. The 7 is not handed back, unlike the
        // loaded fields that have no control on the page.
        EXPECT_EQ(read.produceType(), ESpotColor_ProduceType::None);
        m_host.root()->Remove(page);
    }
}

TEST_F(SubPages, SpotChannelRaisesActionOneOnlyForAChange)
{
    Serialize_RipColorTemplate colorTemplate;
    colorTemplate.SpotColorChannelControl_list({subPage_channel()}, false);
    // The channel has to be on disk before the page opens, as the tabs are built from the working
    // copy.
    Template_Write(colorTemplate, DefaultFile());
    m_template = Open();
    // Item 0 is the CMYK tab, so the first spot-colour channel is item 1.
    ASSERT_TRUE(UiTestKit::click(m_template->tabItems()[1].second));
    auto* page = dynamic_cast<RipParam_SpotColor_Control*>(m_template->currentPage());
    ASSERT_NE(page, nullptr);
    std::vector<int>& seen = Actions(page);
    // A write would bring the working copy back.
    fs::remove(DefaultFile());

    // Mend: each edit left with the text it showed raises nothing and writes nothing.
    for (EditUI_Custom* edit : {page->m_left, page->m_top, page->m_right, page->m_bottom})
        ASSERT_TRUE(UiTestKit::typeAndLeave(edit, EditUI_Custom::EditUI_2_str(edit)));
    // Leaving an edit is not enough to raise the action: its text must differ from the loaded one.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(fs::exists(DefaultFile()));
    // Typed, not left: nothing yet.
    ASSERT_TRUE(UiTestKit::typeAndReturn(page->m_top, L"20"));
    // Return does not commit a text; the action waits until the edit loses the focus.
    EXPECT_TRUE(seen.empty());
    // Loading by code puts 2 back over the typed 20 and raises nothing. It also means that leaving
    // the top edit later is no change, so the next step sees one action only.
    page->DataParam(subPage_channel());
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(fs::exists(DefaultFile()));

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_right, L"30"));
    EXPECT_EQ(seen, std::vector<int>{1});
    // Item 5 is spotcolor, as the list order above fixes. A pick in either combo box raises the
    // action at once, without leaving it.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_produceType, 5));
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    ASSERT_TRUE(UiTestKit::pickItem(page->m_de_increase, L"increase"));
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
    // at() throws on an empty list, which fails the test cleanly where plain indexing would read
    // past the end.
    const SSpotColorChannelControl stored = Template_Read(DefaultFile()).SpotColorChannelControl_list().at(0);
    EXPECT_EQ(stored.de_increase_Right(), 30);
    EXPECT_EQ(stored.produceType(), ESpotColor_ProduceType::spotcolor);
    EXPECT_FALSE(stored.isDecrease());
    // Index and threshold have no control here and must survive the way through the page and the
    // template page's store.
    EXPECT_EQ(stored.spotColorIndex(), 3);
    EXPECT_EQ(stored.blackThreshold(), 50);
}

TEST_F(SubPages, TreesAndShots)
{
    // Builds a fresh page for the paint manager it is given, so the cleared tree does not inherit
    // anything from the ticked one.
    const auto cmyk = [](DuiLib::CPaintManagerUI& pm) { return new RipParam_CMYK_Control(&pm); };
    EXPECT_UI_TREE_GOLDEN("RipParam_CMYK_Control_ticked", cmyk);
    // The extra step runs on the page once it is made, and the tree is compared with the switch
    // already cleared.
    EXPECT_UI_TREE_GOLDEN("RipParam_CMYK_Control_cleared", cmyk, [](DuiLib::CControlUI* control) {
        ASSERT_TRUE(UiTestKit::toggle(dynamic_cast<RipParam_CMYK_Control*>(control)->m_gamma_global_enable));
    });
    EXPECT_UI_TREE_GOLDEN("RipParam_SpotColor_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new RipParam_SpotColor_Control(&pm);
        page->DataParam(subPage_channel());
        return page;
    });
    // Lives to the end of the test and so covers all the shots; the trees above are taken without
    // it.
    const UiTestKit::WordsShown words;
    auto* page = new RipParam_CMYK_Control(m_host.pmp());
    m_host.add(page);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "RipParam_CMYK_Control", "ticked");
    ASSERT_TRUE(UiTestKit::toggle(page->m_gamma_global_enable));
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "RipParam_CMYK_Control", "cleared");
    // Taken out first, so that the last shot shows the spot-colour page alone.
    m_host.root()->Remove(page);
    const SSpotColorChannelControl channel = subPage_channel();
    OpenSpot(&channel);
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "RipParam_SpotColor_Control");
}
