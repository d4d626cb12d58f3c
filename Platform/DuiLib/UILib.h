#pragma once
// The whole public API of the UI layer.
#include "WinTypes.h"
#include "UIBase.h"
#include "UIControl.h"
#include "UIContainer.h"
#include "UIControls.h"
#include "UIManager.h"
#include "UIRender.h"
#include "UIWindow.h"
#include "UIServices.h"
