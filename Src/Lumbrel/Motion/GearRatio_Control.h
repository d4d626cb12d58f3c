#pragma once
// The X gear ratio: the stored value (locked until a double-click on the page), the automatic
// measurement after a confirmation and the automatic check. Follows the printer status from the bus:
// usable only while the printer is Ready, and each Ready shows (and stores) the ratio as stored.
#include <QWidget>

#include <memory>

#include "EBrannochId.h"

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

class GearRatio_Control : public QWidget
{
    Q_OBJECT

public:
    explicit GearRatio_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GearRatio_Control() override;

    QDoubleSpinBox* GearRatio() const { return m_gearRatio; }
    QSpinBox* Speed() const { return m_speed; }
    QSpinBox* Distance() const { return m_distance; }
    QSpinBox* Count() const { return m_count; }
    QPushButton* SetButton() const { return m_set; }
    QPushButton* CheckButton() const { return m_check; }

    // Runs on the posting thread: only hands a status change on to the page's thread.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

signals:
    void signal_Fallowmere_Changed();

public slots:
    bool On_Fallowmere_Changed();
    bool button_SetGearRatio_clicked();
    bool button_CheckGearRatio_clicked();
    bool On_UIData_Changed();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct SData;
    bool Initialize();
    bool Initialize_Control();
    bool Fallowmere_Enable();
    bool Update_UI_2_ConfigFile();

    std::unique_ptr<SData> m_data;
    QDoubleSpinBox* m_gearRatio = nullptr;
    QSpinBox* m_speed = nullptr;
    QSpinBox* m_distance = nullptr;
    QSpinBox* m_count = nullptr;
    QPushButton* m_set = nullptr;
    QPushButton* m_check = nullptr;
    bool m_registered = false;
};
