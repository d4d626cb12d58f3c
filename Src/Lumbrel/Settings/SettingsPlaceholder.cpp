#include "SettingsPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsPlaceholder::SettingsPlaceholder(const QString& pageName, QWidget* parent)
    : QFrame(parent), m_pageName(pageName)
{
    setObjectName(pageName);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* label = new QLabel(pageName, this);
    label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    setMinimumSize(240, 60);
}
