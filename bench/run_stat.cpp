// Runs a program to its end and adds one line to a file: the processor
// time it used, in microseconds, and its peak resident memory, in KiB, as
// the system counted them for it alone. GNU time gives the first only to
// the hundredth of a second, too coarse for a window's start.
// A terminate signal is passed on to the program, so that whoever started
// this can end the program as if it had started it itself.
//   vamcalc_run_stat OUT PROGRAM [ARGUMENT...]
// POSIX only, like the benchmark that runs it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

volatile pid_t child = 0;

void PassOn(int signal) {
  if (child > 0) {
    kill(child, signal);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: vamcalc_run_stat OUT PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  std::signal(SIGTERM, PassOn);
  const pid_t started = fork();
  if (started < 0) {
    std::perror("vamcalc_run_stat: fork");
    return 1;
  }
  if (started == 0) {
    execv(argv[2], argv + 2);
    std::perror("vamcalc_run_stat: exec");
    _exit(127);
  }
  child = started;
  int status = 0;
  rusage usage{};
  while (wait4(started, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("vamcalc_run_stat: wait");
      return 1;
    }
  }
  std::FILE* out = std::fopen(argv[1], "a");
  if (out == nullptr) {
    std::perror("vamcalc_run_stat: open");
    return 1;
  }
  const long micros =
      (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
      usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::fprintf(out, "%ld %ld\n", micros, usage.ru_maxrss);
  return std::fclose(out) == 0 ? 0 : 1;
}
