#pragma once
// The cell of a page that is not part of this front end yet: a framed caption with the page's class
// name, so that the container around it keeps its shape and the gap is plain to see.
#include <QFrame>
#include <QString>

class SettingsPlaceholder : public QFrame
{
    Q_OBJECT

public:
    SettingsPlaceholder(const QString& pageName, QWidget* parent);
    const QString& pageName() const { return m_pageName; }

private:
    QString m_pageName;
};
