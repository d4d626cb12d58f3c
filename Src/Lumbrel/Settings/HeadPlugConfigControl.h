#pragma once
// The head plug page: per head board whether it is in use, which plug positions are in use and which
// head sits at each. Set checks every board (each head exactly once), stores the whole list and asks
// for a printer restart; nothing goes to a board.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "Serialize_HeadDataChannel.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// One head board of the head plug page.
class HeadPlugConfigControl_Board : public QWidget
{
    Q_OBJECT

public:
    explicit HeadPlugConfigControl_Board(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadPlugConfigControl_Board() override;

    // Takes record index of the head plug list; false ("failure") for an index outside it or a plug
    // position naming a head its board does not offer.
    bool Initialize(int index);
    // The board's record with the operator's choices; false ("failure") unless every head option is
    // chosen exactly once.
    bool SHeadPlugSelect_Get(SHeadPlugSelect& out);

    QCheckBox* enable_CheckBox() const { return m_enable_CheckBox; }
    QWidget* plug_Widget() const { return m_plug_Widget; }
    const std::vector<std::pair<QCheckBox*, QComboBox*>>& plugControlList() const { return m_plugControlList; }

public slots:
    bool m_enable_CheckBox_toggled();

private:
    bool Initialize_Control();
    bool Head_Control_Create(const std::string& head, QComboBox*& box);

    int m_index = -1;
    SHeadPlugSelect m_headPlugSelect;
    std::vector<std::pair<QCheckBox*, QComboBox*>> m_plugControlList;
    QCheckBox* m_enable_CheckBox = nullptr;
    QWidget* m_plug_Widget = nullptr;
};

class HeadPlugConfigControl : public QWidget
{
    Q_OBJECT

public:
    explicit HeadPlugConfigControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadPlugConfigControl() override;

    bool Initialize();
    bool Update_Config_UI_2_File();

    const std::vector<HeadPlugConfigControl_Board*>& boardList() const { return m_boardList; }
    QPushButton* set_Button() const { return m_button_Set; }

public slots:
    bool button_Set_clicked();

private:
    bool Initialize_Control();

    std::vector<HeadPlugConfigControl_Board*> m_boardList;
    QPushButton* m_button_Set = nullptr;
};
