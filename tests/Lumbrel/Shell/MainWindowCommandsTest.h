#pragma once
// What the main-window command tests share: both windows on the settings tier over the holding
// queue, the commands' actions found by their member names, a menu's entries in order, and the tool
// windows a command opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Osmiral.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace mainwindowcommands
{
enum class EVariant
{
    App,
    Window,
};

inline std::string Variant_Name(const ::testing::TestParamInfo<EVariant>& info)
{
    return info.param == EVariant::App ? "MainApp" : "MainWindow";
}

class CCommandsTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<EVariant>>
{
protected:
    void TearDown() override
    {
        m_window.reset();
        MainWnd_Base::HotParamBar_Maker_Set(nullptr);
        CWindowTierTest::TearDown();
    }

    MainWnd_Base* make(EVariant variant)
    {
        m_window.reset();
        if (variant == EVariant::App)
            m_window = std::make_unique<Tolvar_MainApp>();
        else
            m_window = std::make_unique<Tolvar_MainWindow>();
        // A window smaller than the screen, so that centring shows.
        m_window->setWindowState(Qt::WindowNoState);
        m_window->setGeometry(100, 80, 1000, 700);
        return m_window.get();
    }
    MainWnd_Base* make() { return make(GetParam()); }
    Tolvar_MainApp* makeApp() { return static_cast<Tolvar_MainApp*>(make(EVariant::App)); }

    QAction* action(const char* name) const { return m_window->findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* menu(const char* name) const { return m_window->findChild<QMenu*>(QString::fromLatin1(name)); }
};

// The entries of a menu: each action's object name (a sub-menu its menu's, a separator "-").
inline std::vector<std::string> Menu_Entries(QMenu* menu)
{
    std::vector<std::string> entries;
    for (QAction* a : menu->actions())
    {
        if (a->isSeparator())
            entries.emplace_back("-");
        else if (a->menu() != nullptr)
            entries.push_back(a->menu()->objectName().toStdString());
        else
            entries.push_back(a->objectName().toStdString());
    }
    return entries;
}

// The top-level widgets that the window parents, made after the mark.
class CWindowsMark
{
public:
    explicit CWindowsMark(QWidget* parent) : m_parent(parent)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            m_before.push_back(w);
    }
    std::vector<QWidget*> Opened() const
    {
        std::vector<QWidget*> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
        {
            if (w->parentWidget() != m_parent || !w->isVisible())
                continue;
            bool old = false;
            for (const QPointer<QWidget>& b : m_before)
                old = old || b.data() == w;
            if (!old)
                opened.push_back(w);
        }
        return opened;
    }

private:
    QWidget* m_parent;
    std::vector<QPointer<QWidget>> m_before;
};

// Where a page of that size stands when centred on the window (integer halves taken separately).
inline QPoint Centred_Pos(const QWidget* window, const QSize& page)
{
    const QRect g = window->geometry();
    return {g.width() / 2 + g.x() - page.width() / 2, g.height() / 2 + g.y() - page.height() / 2};
}

// Closes the page and waits until it is gone (it deletes itself on close).
inline bool Close_AndWaitGone(QWidget* page)
{
    QPointer<QWidget> held(page);
    page->close();
    return UiTestKit::waitUntil([&held] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return held.isNull();
    });
}
} // namespace mainwindowcommands
