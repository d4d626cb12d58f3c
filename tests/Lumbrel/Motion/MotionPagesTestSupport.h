#pragma once
// What the motion page tests share: the texts as ids for a test's time, settings files read as they
// lie on disk, and a mouse click where a user clicks a widget.
#include <QCheckBox>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../Settings/SettingsCheckBoxClick.h"
#include "CC_LocalString.h"
#include "UiMachine.h"

namespace MotionPagesTest
{
// The texts of the string table as "S<id>" while it lives.
class IdTexts
{
public:
    IdTexts() { CSerialize_LocalString::IdText_Set(true); }
    ~IdTexts() { CSerialize_LocalString::IdText_Set(false); }
    IdTexts(const IdTexts&) = delete;
    IdTexts& operator=(const IdTexts&) = delete;
};

// A settings file of the start folder as it lies on disk (empty when absent).
inline std::string SettingsFile(const std::string& name)
{
    std::ifstream in(std::filesystem::path(UiTestKit::UiMachine::settingsFolder()) / name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void Click(QWidget* widget)
{
    // A check box on its indicator: its text may end before the centre of a box its grid stretched.
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        SettingsCheckBoxClick(box);
    else
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
} // namespace MotionPagesTest
