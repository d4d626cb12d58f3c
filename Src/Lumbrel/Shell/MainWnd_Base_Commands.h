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

