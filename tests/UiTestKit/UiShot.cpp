/*
 * Saves pictures of windows, controls and pop-ups as PNG files and returns the path written. The
 * overloads differ in how they get the pixels; all end in Shot_Write, which checks names, text
 * mode and size before touching the disk. A failure is recorded without ending the test, and the
 * caller gets an empty string. The text mode is read when the shot is taken, so a WordsShown must
 * still be alive then, not just while the page is built.
 */
#include "UiShot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "CC_LocalString.h"
#include "UiTestKit.h"

namespace
{
// An empty name passes, which lets a state be left out; the caller tests the page for emptiness
// itself. Rejecting "/" and "." keeps the file inside the shot folder. The cast is needed because
// isalnum is undefined for negative char values.
bool ShotName_Plain(const std::string& name)
{
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
            return false;
    return true;
}

std::string Shot_Write(const UiTestKit::RenderedImage& image, const std::string& page, const std::string& state)
{
    if (page.empty() || !ShotName_Plain(page) || !ShotName_Plain(state))
    {
        ADD_FAILURE() << "shot: \"" << page << "\", \"" << state << "\" is not a plain page and state name";
        return {};
    }
    // A shot is for a reviewer's eyes: texts shown as their ids ("S195") say nothing to one. Tree checks
    // by id and the shot of a page want pages built apart, the shot's with the operator's words.
    if (CSerialize_LocalString::IdText_Get())
    {
        ADD_FAILURE() << "shot " << page << ": the page shows its texts as ids; build it inside a WordsShown";
        return {};
    }
    if (image.width <= 0 || image.height <= 0)
    {
        ADD_FAILURE() << "shot " << page << ": nothing was painted";
        return {};
    }
    const std::filesystem::path folder = UiTestKit::shotFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Page "main" with state "hover" gives main_hover.png, without a state main.png. Page "a_b"
    // alone and page "a" with state "b" share one file name.
    const std::filesystem::path path = folder / (page + (state.empty() ? "" : "_" + state) + ".png");
    if (error || !image.savePng(path.string()))
    {
        ADD_FAILURE() << "shot: cannot write " << path.string() << " " << error.message();
        return {};
    }
    return path.string();
}
} // namespace

// The earlier mode is saved before the body changes it, so nested guards each restore what they
// found.
UiTestKit::WordsShown::WordsShown() : m_idText(CSerialize_LocalString::IdText_Get())
{
    CSerialize_LocalString::IdText_Set(false);
}

UiTestKit::WordsShown::~WordsShown()
{
    CSerialize_LocalString::IdText_Set(m_idText);
}

std::string UiTestKit::shotFolder()
{
    // Test binaries run from <build>/tests/ in a temporary start folder; the shots go beside the build.
    std::error_code error;
    // For /b/tests/kit the result is /b/ui-shots/kit: one folder per test binary, whatever the
    // working folder is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return (exe.parent_path().parent_path() / "ui-shots" / exe.filename()).string();
}

std::string UiTestKit::shot(HWND window, const std::string& page, const std::string& state)
{
    pump();
    return Shot_Write(render(window), page, state);
}

std::string UiTestKit::shot(DuiLib::CControlUI* control, const std::string& page, const std::string& state)
{
    pump();
    return Shot_Write(render(control), page, state);
}

std::string UiTestKit::shot(const RenderedImage& picture, const std::string& page, const std::string& state)
{
    // No pump() here: the picture is already rendered, so pending events could not change it.
    return Shot_Write(picture, page, state);
}

std::string UiTestKit::shotPopup(const std::string& page, const std::string& state)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
    {
        ADD_FAILURE() << "shot " << page << ": no pop-up is open";
        return {};
    }
    const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    RenderedImage picture;
    // Sizes come from the grabbed image, not the widget, as a scaled display can give more pixels.
    // Pixel (x, y) lands at index y * width + x.
    picture.width = image.width();
    picture.height = image.height();
    picture.argb.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.argb.push_back(image.pixel(x, y));
    return Shot_Write(picture, page, state);
}
