#include "QCustom_Container_File.h"

QCustom_Container_File::QCustom_Container_File(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

QCustom_Container_File::~QCustom_Container_File() = default;
