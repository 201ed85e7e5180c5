/*
 * Once VZ_TRACE is set at the first call, prints a mark to standard error with the wall-clock time
 * and this thread's user plus system CPU time, both in microseconds.
 */
#pragma once
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
inline void TraceMark(const char* what) {
  static const bool on = std::getenv("VZ_TRACE") != nullptr;
  if (!on) return;
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  rusage u;
  getrusage(RUSAGE_THREAD, &u);
  std::fprintf(stderr, "TRACE %lld %ld %s\n", (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000,
               (long)(u.ru_utime.tv_sec * 1000000 + u.ru_utime.tv_usec + u.ru_stime.tv_sec * 1000000 + u.ru_stime.tv_usec), what);
}
