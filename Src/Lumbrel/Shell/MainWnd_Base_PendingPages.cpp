// The pages the main windows open that this front end does not have yet: each is a window naming the
// page, so that the command visibly reaches its place. Replace a maker here when its page comes.
#include <QRect>

#include "MainWnd_Base_Commands.h"
#include "SettingsPlaceholder.h"

namespace
{
constexpr int MainWnd_Base_PendingPage_Width = 400;
constexpr int MainWnd_Base_PendingPage_Height = 200;

QWidget* MainWnd_Base_PendingPage(const char* name, QWidget* parent)
{
    auto* page = new SettingsPlaceholder(QString::fromLatin1(name), parent);
    page->setWindowTitle(QString::fromLatin1(name));
    page->resize(MainWnd_Base_PendingPage_Width, MainWnd_Base_PendingPage_Height);
    return page;
}

// The transfers' page as a window of its own, modal as its file dialog would be.
void MainWnd_Base_PendingTransfer(QWidget* parent)
{
    QWidget* page = MainWnd_Base_PendingPage("SettingImportExport_Control", parent);
    page->setWindowFlag(Qt::Dialog);
    page->setWindowModality(Qt::ApplicationModal);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}
} // namespace

namespace MainWnd_Base_PendingPages
{
QWidget* About_Control_Make(QWidget* parent)
{
    return MainWnd_Base_PendingPage("About_Control", parent);
}

QWidget* InkTrayPositionControl_Make(QWidget* parent)
{
    return MainWnd_Base_PendingPage("InkTrayPositionControl", parent);
}

QWidget* Waveform2Mif_Epson_Make(QWidget* parent)
{
    return MainWnd_Base_PendingPage("Waveform2Mif_Epson", parent);
}

QWidget* PaperProperty_Ve82_Control_Make(QWidget* parent)
{
    return MainWnd_Base_PendingPage("PaperProperty_Ve82_Control", parent);
}

QWidget* Tolvar_RipFileMerge_Control_Make(QWidget* parent)
{
    return MainWnd_Base_PendingPage("Tolvar_RipFileMerge_Control", parent);
}

QWidget* InkQuantityMainControl_Make(QWidget* parent, const std::wstring& jobFile)
{
    QWidget* page = MainWnd_Base_PendingPage("InkQuantityMainControl", parent);
    // Kept where the page's JobFileFullPath_Set will take it.
    page->setProperty("JobFileFullPath", QString::fromStdWString(jobFile));
    return page;
}

bool Setting_Current_2_File(QWidget* parent)
{
    MainWnd_Base_PendingTransfer(parent);
    return false;
}

bool Setting_File_2_Current(QWidget* parent)
{
    MainWnd_Base_PendingTransfer(parent);
    return false;
}
} // namespace MainWnd_Base_PendingPages
