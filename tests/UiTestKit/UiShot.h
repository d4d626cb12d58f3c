#pragma once
// Screenshots for review: a window or a control as it paints now, written to
// <build>/ui-shots/<test binary>/<page>[_<state>].png. Nothing compares them with stored pictures;
// scripts/ui-shots draws the contact sheets and lists what changed since the run before. Tests that
// take shots carry "Shot" in their names, so that the script finds them.
#include <string>

#include "UILib.h"
#include "UiTestKit.h"

namespace UiTestKit
{
// While it lives, pages built show the operator's words instead of their texts' ids (which tree checks
// by id turn on); a shot fails when ids are on. Build the page for a shot inside one.
class WordsShown
{
public:
    WordsShown();
    ~WordsShown();
    WordsShown(const WordsShown&) = delete;
    WordsShown& operator=(const WordsShown&) = delete;

private:
    bool m_idText;
};

// The folder the shots of this test binary go to.
std::string shotFolder();
// Writes the shot and returns its path; empty (and a test failure) when page or state is not a
// plain name (letters, digits, '-', '_'; page not empty) or the picture cannot be written.
std::string shot(HWND window, const std::string& page, const std::string& state = "");
std::string shot(DuiLib::CControlUI* control, const std::string& page, const std::string& state = "");
// A picture made otherwise (composed of several states, say).
std::string shot(const RenderedImage& picture, const std::string& page, const std::string& state = "");
// The pop-up menu open now (taken inside a menu answer of the modal answerer); empty (and a test
// failure) when none is open.
std::string shotPopup(const std::string& page, const std::string& state = "");
} // namespace UiTestKit
