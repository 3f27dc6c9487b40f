/*
 * Runs the main menu; the runner's result becomes the exit status.
 */
#include "menu/main_menu.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunMainMenu, "ZEVMNU2"); }
