#pragma once
// The Epson waveform tool window: the segment table with its editing and download, a progress bar
// that follows the download's progress messages on the bus, and a curve view of the waveform the
// table edits, redrawn for the table's selection.
#include <QByteArray>
#include <QWidget>

#include <cstdint>

enum class EBrannochId : int32_t;
class QProgressBar;
class WaveCurveControl;
class WaveSegListControl;

class Tolvar_Waveform_Control : public QWidget
{
    Q_OBJECT

public:
    Tolvar_Waveform_Control();
    explicit Tolvar_Waveform_Control(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    // The bus callback goes first, then the children.
    ~Tolvar_Waveform_Control() override;

    WaveSegListControl* SegList_Get() const { return m_waveSegList; }
    QProgressBar* ProgressBar_Get() const { return m_progressBar; }
    WaveCurveControl* Curve_Get() const { return m_waveCurve; }

    // Runs on the posting thread: copies the payload and signals the window.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

signals:
    void Signal_Brannoch(int messageIdType_int, QByteArray qb);

public slots:
    void On_Brannoch(int messageIdType_int, const QByteArray& qb);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool UnInitialize();

    WaveSegListControl* m_waveSegList = nullptr;
    QProgressBar* m_progressBar = nullptr;
    WaveCurveControl* m_waveCurve = nullptr;
    bool m_registered = false;
};
