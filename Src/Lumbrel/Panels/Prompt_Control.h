#pragma once
// The frameless window over the main window that says what the printer waits for: a list of prompt
// ids (1 no media, 2 no print-start signal), each with its fixed text, shown one after the other. It
// closes itself when the last id goes. Each prompt takes a line of its own.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

class QByteArray;
class QGridLayout;
class QLabel;

class Prompt_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Prompt_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Prompt_Control() override;

    // A listed id changes nothing; a new one goes to the end and the text follows. True.
    bool Msg_Add(int32_t id);
    // Removes the id; the window closes when none remains. An id not listed changes nothing. True.
    bool Msg_Remove(int32_t id);

    const std::vector<int32_t>& Msg_list() const { return m_ids; }
    QLabel* Text_Label() const { return m_text_Label; }
    // The main window's part: the media (26) and print-start (25) signal messages add and remove the
    // prompts, the window made over mainWindow on the first prompt (kept in prompt, which empties
    // when the window goes). Other ids, or a payload without its byte, change nothing.
    static void Brannoch_Handle(QPointer<Prompt_Control>& prompt, QWidget* mainWindow, int id,
                                const QByteArray& payload);

    // The text an id stands for; empty for an id without one.
    static std::wstring Msg_Text(int32_t id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Initialize_Font();
    void Refresh();

    std::vector<int32_t> m_ids;
    QLabel* m_text_Label = nullptr;
    QGridLayout* m_grid = nullptr;
};
