/*
 * Runs the wheel program on the terminal and returns its result.
 */
#include "platform/real_platform.h"
#include "wheel/wheel.h"

int main() { return numora::RunOnTerminal(numora::RunWheel, "ZEV-WHL"); }
