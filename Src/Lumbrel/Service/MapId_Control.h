#pragma once
// The map-id editor: one row per print unit of the settings store's unit-id to map-id table, each
// change of a map id stored (and the file saved) at once.
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QSpinBox;

class MapId_Control : public QWidget
{
    Q_OBJECT

public:
    explicit MapId_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MapId_Control() override = default;

public slots:
    bool mapId_Control_valueChanged();

private:
    struct SRow
    {
        QLabel* label = nullptr;
        QSpinBox* mapId_Control = nullptr;
        int32_t unitId = 0;
    };

    bool Initialize_Control();

    std::vector<SRow> m_rows;
};
