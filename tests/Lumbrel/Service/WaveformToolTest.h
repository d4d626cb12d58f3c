#pragma once
// What the waveform tool tests share: custom waveform files in the settings folder, a sample
// waveform, the message boxes the pages show, and the later table's texts the pages' ids stand for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"

namespace waveformtest
{
// Two default segments, the second with other counts, two control signals and every common word set.
inline Serialize_Waveform_Epson WaveformToolTest_Sample()
{
    Serialize_Waveform_Epson waveform;
    waveform.WaveformCommon({25.0f, 50, 0x11u, 0x22u, 0x33u, 0x1Au}, false);
    waveform.SegmentData_Add();
    SWaveform_Segment second = Serialize_Waveform_Epson::Segment_Default();
    second.lines[0].pointCount = 8;
    waveform.SegmentData_Add(second);
    waveform.VecCh7Param() = {{0, 1}, {40, 20}};
    return waveform;
}

// Writes the waveform as the custom waveform of that name; its full path.
inline std::wstring WaveformToolTest_Write(const std::wstring& name, const Serialize_Waveform_Epson& waveform)
{
    std::wstring path;
    std::wstring text;
    EXPECT_TRUE(Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(name, path, text));
    std::filesystem::create_directories(FileHelper::fs_path(path).parent_path());
    EXPECT_TRUE(waveform.Serialize(path));
    return path;
}

inline Serialize_Waveform_Epson WaveformToolTest_Read(const std::wstring& path)
{
    Serialize_Waveform_Epson waveform;
    EXPECT_TRUE(waveform.Deserialize(path));
    return waveform;
}

// A marker in the error log; the text after it is what a step logged.
inline std::string WaveformToolTest_Mark()
{
    static int serial = 0;
    const std::string mark = "waveform-tool-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

// Acts in the modal dialog of that type once its loop runs, then closes it (rejected) unless the
// action ended it.
template <typename TDialog> void WaveformToolTest_InDialog(std::function<void(TDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible())
            dialog->close();
    });
}

inline std::wstring WaveformToolTest_Text(int earlier)
{
    return LumbrelText::Text(earlier).toStdWString();
}
} // namespace waveformtest
