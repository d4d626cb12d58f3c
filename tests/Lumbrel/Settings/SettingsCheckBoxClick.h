#pragma once
// A user's click on a check box's indicator: a box stretched by its grid takes no click at its centre
// when that lies beyond its text.
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

inline void SettingsCheckBoxClick(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::KeyboardModifiers(), indicator.center());
}
