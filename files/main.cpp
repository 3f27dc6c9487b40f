/*
 * Starts the file manager on the terminal; RunOnTerminal's result becomes the exit code.
 */
#include "files/file_manager.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunFileManager, "ZEV-FLS"); }
