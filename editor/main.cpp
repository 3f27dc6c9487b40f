/*
 * Hands RunEditor to RunOnTerminal, whose result becomes the exit code.
 */
#include "editor/editor.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunEditor, "ZEV-EDIT"); }
