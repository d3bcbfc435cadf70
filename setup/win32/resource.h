// Control numbers of SETUP's dialogs. The dialogs and the icon are named
// resources ("DLG_WELCOME", "DLG_INSTALLTO", "DLG_INSTALLFILES", "Setup").
#pragma once

#define IDC_DIRECTORY_EDIT 101
#define IDC_DESCRIPTION 102
#define IDC_PROGRESS_BOX 201
#define IDC_TEXT_FIRST 901
#define IDC_TEXT_SECOND 902
#define IDC_SOURCE_PATH 1001
#define IDC_DESTINATION_PATH 1002
