#pragma once
// The other-settings container of the configuration tool: the print-parameter page, the two combined
// settings pages and, when purge entries are configured, the purge configuration page, in a two-column
// grid. It keeps no settings of its own.
#include <QWidget>

class OtherSettingControl : public QWidget
{
    Q_OBJECT

public:
    explicit OtherSettingControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OtherSettingControl() override;

private:
    bool Initialize();
    bool Initialize_Layout();
};
