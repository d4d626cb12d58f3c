#include "LumbrelHost_TestPrint.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "BottomStatus_Control.h"
#include "CCustomBoostLog.h"
#include "EFallowmere.h"
#include "FallowmereControl.h"
#include "FileHelper.h"
#include "JobInformation.h"
#include "MainWnd_Base.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PrintElement_Job.h"
#include "PrintJobListControl.h"

namespace
{
constexpr int LumbrelHost_TestPrint_Period_ms = 100;
constexpr int LumbrelHost_TestPrint_YCopies = 20;

// One line per tool-bar action: its name, whether it is enabled, and its button's rectangle on the
// screen (for a click through the X server).
std::string LumbrelHost_TestPrint_Action(const char* name, QAction* action)
{
    std::string line = std::string(name) + " " + (action && action->isEnabled() ? "1" : "0");
    QWidget* button = nullptr;
    if (action != nullptr)
        for (QWidget* widget : action->associatedWidgets())
            if (qobject_cast<QToolBar*>(widget->parentWidget()) != nullptr && widget->isVisible())
                button = widget;
    if (button == nullptr)
        return line + " -1 -1 0 0\n";
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    return line + " " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " " + std::to_string(button->width()) +
           " " + std::to_string(button->height()) + "\n";
}
} // namespace

// The sample job on the list with twenty Y copies, as the add action and the job's copy page leave it,
// chosen; then, every 100 ms, <folder>/state.txt (written beside and renamed): the printer status,
// whether head protection runs (a pause has ended), the job's progress, the status label's text and its
// rectangle on the screen, and the tool bar's Print, Pause, Resume and Cancel.
void LumbrelHost_TestPrint_Start(MainWnd_Base* window)
{
    const char* folder = std::getenv("LUMBREL_HOST_TEST_PRINT");
    if (folder == nullptr || *folder == '\0' || window == nullptr)
        return;
    const std::filesystem::path sample = FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "sample.prn";
    std::shared_ptr<PrintElement_Base> job;
    if (!window->JobList_Get()->PrintElement_Add(FileHelper::wide_path_get(sample), job) || !job)
    {
        KLOG(Error) << "failure: the test job " << sample.string() << " is not on the list";
        return;
    }
    const auto* element = dynamic_cast<const PrintElement_Job*>(job.get());
    if (element == nullptr || !element->JobInformation_Get() ||
        !element->JobInformation_Get()->CopyConfig(SCopyConfig{.xCopyCount = 1, .yCopyCount = LumbrelHost_TestPrint_YCopies}))
    {
        KLOG(Error) << "failure: the test job's copies are not set";
        return;
    }
    auto* timer = new QTimer(window);
    const std::filesystem::path state = std::filesystem::path(folder) / "state.txt";
    QObject::connect(timer, &QTimer::timeout, window, [window, job, state] {
        QLabel* label = window->BottomStatus_Get()->FallowmereControl_Get()->Status_Label();
        const QPoint at = label->mapToGlobal(QPoint(0, 0));
        const std::filesystem::path next = state.string() + ".new";
        {
            std::ofstream out(next);
            out << "printer " << EnumHelper::Enum2String_Eng(PS_Helper::Fallowmere_Get()) << "\n"
                << "headprotect " << (PWC_Helper::HeadProtect_IsRunning() ? 1 : 0) << "\n"
                << "progress " << job->print_progress() << "\n"
                << "label " << at.x() << " " << at.y() << " " << label->width() << " " << label->height() << " "
                << label->text().toStdString() << "\n"
                << LumbrelHost_TestPrint_Action("print", window->Action_PrintJob())
                << LumbrelHost_TestPrint_Action("pause", window->Action_Pause())
                << LumbrelHost_TestPrint_Action("resume", window->Action_Resume())
                << LumbrelHost_TestPrint_Action("cancel", window->Action_Cancel());
        }
        std::error_code error;
        std::filesystem::rename(next, state, error);
    });
    timer->start(LumbrelHost_TestPrint_Period_ms);
}
