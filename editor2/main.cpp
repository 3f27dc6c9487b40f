/*
 * Runs the editor on the terminal; its result becomes the exit code.
 */
#include "editor2/draw_editor.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunDrawEditor, "ZEV-EDT2"); }
