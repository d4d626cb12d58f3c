#pragma once
// The clean types the Qt cleaning pages offer (2 and 3, in this order), as combo items: the type's
// display name, the type as int user data.
class QComboBox;

namespace PwcCleanType_Items
{
void Fill(QComboBox* box);
} // namespace PwcCleanType_Items
