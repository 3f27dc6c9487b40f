/*
 * Blocks four terminating signals for the calling thread and later restores the mask it found, so
 * an inner hold does not release an outer one.
 */
#include "platform/write_gate.h"

#include <pthread.h>

#include <initializer_list>

namespace numora {

SignalsHeld::SignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace numora
