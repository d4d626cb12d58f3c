#pragma once
// Prepares a print on a flatbed with a height axis: drives carriage and table to a measuring point,
// starts the configured height-measuring procedure, and turns the measured media height and the wanted
// print height into a new Z print origin (moved to and announced, not stored).
#include <QDialog>

#include <cstdint>
#include <future>
#include <optional>

class QDoubleSpinBox;
class QPushButton;

class MeasureHeightControl : public QDialog
{
    Q_OBJECT
public:
    // What a move to the measuring point needs, taken on the UI thread when the move is asked for.
    struct SDestination
    {
        double x = 0.0;
        double y = 0.0;
        double xOffset = 0.0;
        double yOffset = 0.0;
    };

    explicit MeasureHeightControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Waits for a move to the destination that is still under way (closing does not stop it).
    ~MeasureHeightControl() override;

    void AcceptButton_Visible_Set(bool visible);
    // Moves X, then Y, to the destination (current unit) and waits for both; false, logged, when a
    // target cannot be formed, a position cannot be read or a profile is missing (the failing axis and
    // those after it do not move).
    static bool Move2Destination(const SDestination& destination);
    // True while the worker of the last move to the destination has not ended.
    bool Move_IsRunning() const;
    // Half away from zero, as a 32-bit integer; empty for a value that is not finite or out of range.
    static std::optional<int32_t> Round_Away(double value);

    QDoubleSpinBox* XOffset() const { return m_xOffset; }
    QDoubleSpinBox* YOffset() const { return m_yOffset; }
    QDoubleSpinBox* XDestination() const { return m_xDestination; }
    QDoubleSpinBox* YDestination() const { return m_yDestination; }
    QDoubleSpinBox* MediaHeight() const { return m_mediaHeight; }
    QDoubleSpinBox* PrintHeight() const { return m_printHeight; }
    QPushButton* MoveButton() const { return m_move; }
    QPushButton* MeasureButton() const { return m_measure; }
    QPushButton* AcceptButton() const { return m_accept; }
    QPushButton* ApplyButton() const { return m_apply; }

signals:
    void ZOrigin_pulse_Changed(int32_t zOrigin_pulse);

public slots:
    void xOffset_Control_valueChanged(double value);
    void yOffset_Control_valueChanged(double value);
    void button_Move2Destination_clicked();
    void button_MeasureHeight_clicked();
    void printHeight_Control_valueChanged(double value);
    bool button_Apply_clicked();

private:
    QDoubleSpinBox* m_xOffset = nullptr;
    QDoubleSpinBox* m_yOffset = nullptr;
    QDoubleSpinBox* m_xDestination = nullptr;
    QDoubleSpinBox* m_yDestination = nullptr;
    QDoubleSpinBox* m_mediaHeight = nullptr;
    QDoubleSpinBox* m_printHeight = nullptr;
    QPushButton* m_move = nullptr;
    QPushButton* m_measure = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_apply = nullptr;
    // The worker of the move to the destination: one at a time, waited for by the destructor.
    std::future<bool> m_moveWorker;
};
