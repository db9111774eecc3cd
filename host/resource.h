#pragma once
// Resources of the program file.
#define IDI_APP_ICON 101
