#pragma once
// A click on a page's Set button that answers the one message box it shows; the box's text.
#include <QPushButton>
#include <QTest>

#include <string>

#include "UiTestKit.h"

inline std::wstring SettingsSetClick(QPushButton* button)
{
    std::wstring text;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& modal) {
        text = modal.record().text;
        modal.close(IDOK);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return text;
}
