#pragma once
// The seeded machine under the Qt host's main window, for the stack-tier tests that print the sample
// job: the start folder seeded as scripts/run seeds run/, the stack on the emulated printer, the app
// window shown and the printer ready; the sample job added through the add-job action's file dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "BottomStatus_Control.h"
#include "CEmuPrinter.h"
#include "EFallowmere.h"
#include "FallowmereControl.h"
#include "FileHelper.h"
#include "Info_BottomStatus.h"
#include "JobInformation.h"
#include "LumbrelTestSupport.h"
#include "MainWnd_Base.h"
#include "Osmiral.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "PrintPreview_Control.h"
#include "Tolvar_MainApp.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace MainWindowSeededJob
{
constexpr int64_t Wait_ms = 600000;

inline std::wstring FileOf(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    return job && job->JobInformation_Get() ? job->JobInformation_Get()->JobFileFullPath() : std::wstring();
}

inline std::shared_ptr<JobInformation> InfoOf(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(element.get());
    return job ? job->JobInformation_Get() : nullptr;
}

// What the status panel shows for the status (the element's progress while printing).
inline QString StatusText(EFallowmere status, const std::shared_ptr<PrintElement_Base>& element)
{
    std::wstring text;
    EXPECT_TRUE(Info_BottomStatus::Fallowmere_String(status, element, text));
    return QString::fromStdWString(text);
}

// The window's preview panel drawn at 480 x 240 (and shot under the state's name) shows the sample's
// bars: pure cyan, the C bar (red taken out of white), covers more than a fiftieth of it.
inline bool PreviewBars_Shown(MainWnd_Base& window, const std::string& state)
{
    PrintPreview_Control* shown = window.Preview_Get();
    if (!shown)
        return false;
    shown->resize(480, 240);
    const UiTestKit::RenderedImage image = LumbrelTest::Render(shown);
    const auto cyan = std::count_if(image.argb.begin(), image.argb.end(),
                                    [](uint32_t argb) { return (argb & 0xFFFFFFu) == 0x00FFFFu; });
    LumbrelTest::Shot(shown, "MainWindowSeeded", state);
    return cyan > int64_t(image.argb.size() / 50);
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        m_window.reset();
        m_machine.reset();
        pipeline::Seeded_Remove(m_folder);
    }

    // The seeded stack up, the window shown, the printer ready.
    bool Up()
    {
        std::string error;
        if (!pipeline::Seeded_Make(SEED_START_FOLDER, m_folder, error))
        {
            ADD_FAILURE() << error;
            return false;
        }
        m_machine = std::make_unique<UiTestKit::UiMachine>(m_folder, UiTestKit::UiMachine::ETier::Stack);
        if (!m_machine->stackUp())
        {
            ADD_FAILURE() << "the stack did not come up";
            return false;
        }
        CEmuPrinter& emu = CEmuPrinter::Instance();
        emu.BulkSink_CountOnly_Set(true);
        emu.PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
        m_window = std::make_unique<Tolvar_MainApp>();
        m_window->show();
        if (!UiTestKit::waitUntil(pipeline::Printer_Idle, Wait_ms))
        {
            ADD_FAILURE() << "the printer never became ready";
            return false;
        }
        return true;
    }

    std::filesystem::path Sample() const
    {
        return FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / pipeline::kSampleFile;
    }

    // The file added as the operator adds it, with its copies; null (a failure added) when it is not
    // on the list.
    std::shared_ptr<PrintElement_Base> Add(const std::filesystem::path& file, const SCopyConfig& copy)
    {
        // Through the one conversion of a path that takes names outside ASCII.
        const std::wstring path = FileHelper::wide_path_get(file);
        UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({path}));
        m_window->Action_AddJob()->trigger();
        std::shared_ptr<PrintElement_Base> job;
        if (!UiTestKit::waitUntil([&] {
                for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
                    if (FileOf(element) == path)
                        job = element;
                return job != nullptr;
            }))
        {
            ADD_FAILURE() << "the job is not on the list";
            return nullptr;
        }
        EXPECT_TRUE(InfoOf(job)->CopyConfig(copy));
        return job;
    }

    QLabel* StatusLabel() const { return m_window->BottomStatus_Get()->FallowmereControl_Get()->Status_Label(); }

    std::string m_folder;
    std::unique_ptr<UiTestKit::UiMachine> m_machine;
    std::unique_ptr<MainWnd_Base> m_window;
};
} // namespace MainWindowSeededJob
