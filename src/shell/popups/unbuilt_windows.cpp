// The show operations whose windows are not built yet. Each moves to its window's file.

#include "shell/popup_manager.h"
