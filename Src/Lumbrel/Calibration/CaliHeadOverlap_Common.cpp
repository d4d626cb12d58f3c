#include "CaliHeadOverlap_Common.h"

#include <QKeyEvent>
#include <QWidget>

#include "CCustomBoostLog.h"
#include "CDPTool.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

namespace CaliHeadOverlap_Common
{
static_assert(RevealKey == Qt::Key_H);

bool Overlaps_Printable()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    if (!GC_Helper::OverlapNozzles_Check(group))
    {
        CDPTool::Report_Mismatch_RowPosition();
        return false;
    }
    return true;
}

void RevealChord(const QKeyEvent* event, QWidget* page, QWidget* hidden)
{
    const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((event->modifiers() & chord) != chord)
        return;
    if (event->key() == RevealKey)
    {
        if (hidden)
            hidden->setVisible(true);
    }
    else
        page->setFocus();
}
} // namespace CaliHeadOverlap_Common
