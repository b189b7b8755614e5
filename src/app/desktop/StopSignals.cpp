/*
 * After Install, SIGINT and SIGTERM only write a sig_atomic_t, which a handler may do; Requested
 * polls it and nothing clears it.
 */
#include "app/desktop/StopSignals.h"

#include <csignal>

namespace drift {

namespace {
volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnStop(int) { g_stop = 1; }
}  // namespace

void StopSignals::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnStop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool StopSignals::Requested() { return g_stop != 0; }

}  // namespace drift
