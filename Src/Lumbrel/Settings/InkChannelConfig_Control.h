#pragma once
// The ink channel page: per ink channel configuration which key (colour and colour number) each head
// prints. Every head starts with its own key; the operator permutes the keys among the heads of a
// configuration, and Set writes the resulting key of every unit to the settings.
#include <QWidget>

#include <tuple>
#include <utility>
#include <vector>

#include "CSerialize_CartUnit.h"
#include "Info_InkChannelConfig.h"
#include "Info_InkChannelConfig_Line.h"

class QComboBox;
class QLabel;
class QPushButton;

// One ink channel configuration: a group box with, per head, its unit names above its key choice.
class InkChannelConfig_Line_Control : public QWidget
{
    Q_OBJECT

public:
    explicit InkChannelConfig_Line_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkChannelConfig_Line_Control() override;

    bool Initialize(int index);
    bool Initizlie_InkChannelKey();
    bool Initialize_Control();
    bool Initialize_Layout();
    static std::wstring InkChannelKey_2_WString(const SCartUnit& key);
    // (unit id, chosen key) for every unit of every head; false ("failure") when a key is chosen by no
    // head.
    bool LineInkMapInfo_Generate(std::vector<std::pair<int, SCartUnit>>& out);

    // Per head: head index, unit-name label, key selection box.
    const std::vector<std::tuple<int, QLabel*, QComboBox*>>& headControlList() const { return m_headControlList; }

private:
    int m_index = -1;
    Info_InkChannelConfig_Line::SDisplayData m_displayData;
    std::vector<SCartUnit> m_inkChannelKeyList;
    std::vector<std::tuple<int, QLabel*, QComboBox*>> m_headControlList;
};

class InkChannelConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit InkChannelConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkChannelConfig_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    bool InkChannelMapInfo_Generate(std::vector<std::pair<int, SCartUnit>>& out);
    bool Update_ColorMap_2_ConfigFile();
    void UnInitialize();

    const std::vector<InkChannelConfig_Line_Control*>& lineList() const { return m_lineList; }
    QPushButton* set_Button() const { return m_button_Set; }

public slots:
    bool m_button_Set_clicked();

private:
    Info_InkChannelConfig::SDisplayData m_displayData;
    std::vector<InkChannelConfig_Line_Control*> m_lineList;
    QPushButton* m_button_Set = nullptr;
};
