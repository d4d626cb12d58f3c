#pragma once
// The preview image of one job over a fixed background picture, fitted with the proportions of the
// printed area (only the region when the job has one). While the job prints, the part not yet printed
// is covered with a dotted grid and the progress is written large across the panel.
#include <QWidget>

#include <memory>
#include <mutex>
#include <string>

class PrintElement_Base;
struct SRegionConfig;
class PrintJobPanel_Relay;
namespace boost::signals2
{
class scoped_connection;
}

class PrintPreview_Control : public QWidget
{
    Q_OBJECT
public:
    explicit PrintPreview_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintPreview_Control() override;

public slots:
    // Shows another job (empty: none); true.
    bool PrintElement_Set(std::shared_ptr<PrintElement_Base> element);
    void printElement_DataChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Values_Refresh();
    void PreviewImage_Draw(class QPainter& painter);
    void ProgressText_Draw(class QPainter& painter);

    std::recursive_mutex m_lock;
    std::shared_ptr<PrintElement_Base> m_element;
    std::unique_ptr<PrintJobPanel_Relay> m_relay;
    std::unique_ptr<boost::signals2::scoped_connection> m_elementConnection;
    // Copied from the job at every paint.
    std::wstring m_previewPath;
    int m_status = 0;
    std::unique_ptr<SRegionConfig> m_region;
    float m_width_mm = 0.0F;
    float m_height_mm = 0.0F;
    float m_progress = 0.0F;
};
