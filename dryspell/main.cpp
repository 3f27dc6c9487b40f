/*
 * Hands the dry-spell program to the terminal runner, whose result becomes the exit status.
 */
#include "dryspell/dryspell.h"
#include "platform/real_platform.h"

int main() { return numora::RunOnTerminal(numora::RunDrySpells, "ZEV-DS"); }
