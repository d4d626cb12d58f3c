#pragma once
// The advanced settings container: the feather, ink-stripe and UV lamp pages (the last only on a
// machine whose main board reports a UV unit) and the advanced page's own settings, in a two-column
// grid. It keeps no settings of its own.
#include <QWidget>

class AdvancedSettingControl : public QWidget
{
    Q_OBJECT

public:
    explicit AdvancedSettingControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AdvancedSettingControl() override;

private:
    bool Initialize_Control();
};
