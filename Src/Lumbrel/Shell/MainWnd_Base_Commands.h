#pragma once
// What the main windows' command files share: making a command's action and the pages that are not
// part of this front end yet.
#include <QAction>
#include <QString>

#include "MainWnd_Base.h"

template <typename Class, typename Result>
QAction* MainWnd_Base::Command_Make(const char* name, const QString& text, const char* icon, Result (Class::*slot)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (icon != nullptr)
        action->setIcon(QIcon(QPixmap(QString::fromLatin1(icon))));
    // The slot may be a variant's own: the window is that variant.
    connect(action, &QAction::triggered, static_cast<Class*>(this), slot);
    return action;
}

// The pages other parts of the front end will provide; until then a window that names the page
// (MainWnd_Base_PendingPages.cpp, the one place to replace them).
namespace MainWnd_Base_PendingPages
{
QWidget* About_Control_Make(QWidget* parent);
QWidget* InkTrayPositionControl_Make(QWidget* parent);
QWidget* Waveform2Mif_Epson_Make(QWidget* parent);
QWidget* PaperProperty_Ve82_Control_Make(QWidget* parent);
QWidget* Tolvar_RipFileMerge_Control_Make(QWidget* parent);
// The ink-quantity window with the job's RIP file handed to it.
QWidget* InkQuantityMainControl_Make(QWidget* parent, const std::wstring& jobFile);
// The settings import and export page's static transfers; false when nothing was done.
bool Setting_Current_2_File(QWidget* parent);
bool Setting_File_2_Current(QWidget* parent);
} // namespace MainWnd_Base_PendingPages
